#include "app/AboutPage.h"
#include "app/OptionsPage.h"
#include "app/PagesOnFirstVisit.h"
#include "app/TForm5.h"
#include "astronomy/MoonPage.h"
#include "calendar/CalendarPage.h"
#include "calendar/MiniViewPage.h"
#include "organiser/ContactsPage.h"
#include "organiser/EventEditorPage.h"
#include "organiser/NewEvent.h"
#include "platform/HelpViewer.h"
#include "support/CalendarPageControls.h"
#include "support/MiniViewControls.h"
#include "support/OptionsPageControls.h"
#include "support/OrganiserPageControls.h"
#include "support/PageControls.h"
#include "support/WindowFixture.h"
#include "timer/TimerFixture.h"
#include "tools/AUTORUN.h"
#include "ui/HelpWindow.h"
#include "ui/components/fxComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <utility>

using namespace CalendarControls;
using namespace OptionsControls;
using namespace ContactsControls;
using namespace EventEditorControls;

// Pictures of the pages and their windows in the states the window tests leave
// them in, for a person to look at; written into the folder
// VELTRANO_SCREENSHOT_DIR names. Not part of the test suite (the window tests
// check what these states hold): scripts/screenshots runs them.
namespace {

QString ShotFolder() {
  return qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR");
}

void Save(QWidget *widget, const QString &name) {
  EXPECT_TRUE(widget->grab().save(ShotFolder() + "/" + name)) << name.toStdString();
}

// The main window made on the tenth start, shown at the screen's corner.
class PageShots : public WindowFixture {
protected:
  void SetUp() override {
    if (ShotFolder().isEmpty())
      GTEST_SKIP() << "VELTRANO_SCREENSHOT_DIR not set";
    WindowFixture::SetUp();
    if (HasFatalFailure())
      return;
    NotTheFirstStart();
  }
  void CreateAndShow() {
    ASSERT_EQ(Create(), -1);
    // The test reads pages' controls without visiting them first.
    EnsureAllPagesBuilt(*Form);
    Form->move(0, 0);
    Form->show();
  }
  void ShowPage(int page, int ms = 50) {
    Form->PageControl1->setCurrentIndex(page);
    Settle(ms);
  }
  void ShowDate(const QDate &date) {
    DateTimePicker1(*Form)->setDate(date);
    Form->DateTimePicker1Change();
  }
};

// Types at the end of a box, as the keyboard does.
void Type(QPlainTextEdit *box, const QString &text) {
  QTextCursor cursor = box->textCursor();
  cursor.movePosition(QTextCursor::End);
  box->setTextCursor(cursor);
  box->insertPlainText(text);
}

} // namespace

// Every page, and the help window on two topics.
TEST_F(PageShots, EveryPageAndTheHelpWindow) {
  CreateAndShow();
  for (int page = 0; page < TForm1::PageCount; ++page) {
    ShowPage(page);
    Save(Form.get(), QString("page-%1.png").arg(page, 2, 10, QChar('0')));
  }
  THelpWindow window;
  window.ShowTopic(HelpFolder(Folder.Path()), "HDK3B9ACA1D");
  window.show();
  Settle();
  Save(&window, "help-calendar.png");
  window.ShowTopic(HelpFolder(Folder.Path()), "HDK3B9ACA1A");
  Settle();
  Save(&window, "help-contents.png");
}

// The pages whose buttons took pictures.
TEST_F(PageShots, PageButtonPictures) {
  CreateAndShow();
  for (const auto &[page, name] :
       {std::pair{TForm1::LocationPage, "location"}, std::pair{TForm1::ReportsPage, "reports"},
        std::pair{TForm1::ContactsPage, "contacts"}, std::pair{TForm1::RSSPage, "rss"},
        std::pair{TForm1::PreferencesPage, "options"}, std::pair{TForm1::HelpPage, "help"}}) {
    ShowPage(page);
    Save(Form.get(), QString("button-pictures-%1.png").arg(name));
  }
}

// The Moon Phases page with its phase list and full moons, and the Calendar
// page's phase panel, in January 2024 on a 12-hour clock.
TEST_F(PageShots, MoonPhases) {
  CreateAndShow();
  Form->Settings().SetUse24HourClock(false);
  ShowDate(QDate(2024, 1, 15));
  Form->MoonPhaseDisplayA();
  Form->UpdateMoonImage(1, 72.5, 30);
  Form->Moon().MoonPhaseDisplayB();
  ShowPage(TForm1::MoonPage);
  Save(Form.get(), "moon-phases-page.png");
  Form->Moon().MoonPhaseDisplayC();
  Settle(50);
  Save(Form.get(), "full-moons.png");
  ShowPage(TForm1::CalendarPage);
  Save(Form.get(), "calendar-page.png");
}

// The Contacts page with three contacts, one chosen, and its dialling view.
TEST_F(PageShots, Contacts) {
  CreateAndShow();
  ShowPage(TForm1::ContactsPage);
  AllBut(*Form)->click();
  const struct {
    const char *Title, *Surname, *First;
    bool Business;
    const char *Comment;
  } people[] = {{"Mr", "Smith", "John", false, ""},
                {"Ms", "Adams", "Ann", true, ""},
                {"Dr", "Brown", "Bob", false, "Met at the conference"}};
  for (const auto &person : people) {
    NewContactBut(*Form)->click();
    TitleEdit(*Form)->setText(person.Title);
    SurnameEdit(*Form)->setText(person.Surname);
    ChristianNameEdit(*Form)->setText(person.First);
    MemoEdit(*Form)->setPlainText(person.Comment);
    (person.Business ? Businessrad1(*Form) : PersonalRad1(*Form))->setChecked(true);
    NewContactBut(*Form)->click();
  }
  const QList<QListWidgetItem *> brown =
      ContactsListBox(*Form)->findItems("Brown, Bob", Qt::MatchExactly);
  ASSERT_EQ(brown.size(), 1);
  ContactsListBox(*Form)->setCurrentItem(brown[0]);
  Settle(50);
  Save(Form.get(), "contacts.png");
  Form->Contacts().Label62Click();
  Settle(50);
  Save(Form.get(), "contacts-dialling.png");
}

// The Mini-View, then with Julian dates after a press on a day.
TEST_F(PageShots, MiniView) {
  CreateAndShow();
  ShowPage(TForm1::QZOriginalPage);
  Save(Form.get(), "miniview.png");
  JulianToggle(*Form)->setChecked(true);
  Form->MiniView().ToolButton9Click();
  QLabel *day = MiniViewCell(*Form, 10);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3),
                    QPointF(day->mapToGlobal(QPoint(3, 3))), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(day, &press);
  Settle(50);
  Save(Form.get(), "miniview-julian.png");
}

// The Calendar page in the Daily and the Weekly Diary view, with entries typed.
TEST_F(PageShots, DailyAndWeeklyDiary) {
  CreateAndShow();
  ShowPage(TForm1::CalendarPage);
  ShowDate(QDate(2004, 2, 29));
  ToolButton55(*Form)->setChecked(true);
  Form->Calendar().ToolButton55Click();
  Type(TransMemo2(*Form), QString::fromUtf8("Leap day: call Anna about the garden party, 3 pm."));
  Settle(50);
  Save(Form.get(), "diary-daily.png");
  Form->Calendar().ToolButton53Click();
  ShowDate(QDate(2001, 12, 31));
  ToolButton58(*Form)->setChecked(true);
  Form->Calendar().ToolButton58Click();
  Type(Memo5(*Form), "New Year's Eve party");
  Type(Memo6(*Form), "Quiet day");
  Type(Memo8(*Form), QString::fromUtf8("Train to Leeds 07:12 \u2013 platform 4"));
  Type(Memo10(*Form), QString::fromUtf8("Pay the gas bill (\u20ac 48)"));
  Settle(50);
  Save(Form.get(), "diary-weekly.png");
}

// The Event Editor page with an event chosen, and the new-event dialog with and
// without its calendar.
TEST_F(PageShots, EventEditor) {
  CreateAndShow();
  ShowPage(TForm1::EventEditorPage);
  const QList<QListWidgetItem *> mothering =
      EventEditorListBox(*Form)->findItems("Mothering Sunday", Qt::MatchExactly);
  ASSERT_EQ(mothering.size(), 1);
  EventEditorListBox(*Form)->setCurrentItem(mothering[0]);
  Settle(50);
  Save(Form.get(), "event-editor.png");
  Form->EventEditor().NewEventButtonClick();
  TForm2 *dialog = Form->EventEditor().EventDialog();
  ASSERT_NE(dialog, nullptr);
  DialogEvent(dialog)->setText("Dentist");
  DialogEventDay(dialog)->setCurrentIndex(14);
  dialog->EventDayChange();
  DialogEventWeekDay(dialog)->setCurrentIndex(7);
  dialog->EventWeekDayChange();
  DialogEventMonth(dialog)->setCurrentIndex(2);
  DialogCategoryComboBox(dialog)->setCurrentIndex(9);
  Settle(50);
  Save(dialog, "event-dialog.png");
  dialog->CalendarButtonClick();
  Settle(50);
  Save(dialog, "event-dialog-calendar.png");
}

// The Options page, the file operations window, and the Calendar page and
// Mini-View after a colour scheme of its own was saved and loaded.
TEST_F(PageShots, OptionsAndColourSchemes) {
  CreateAndShow();
  TForm1 &f = *Form;
  ShowPage(TForm1::PreferencesPage);
  Save(Form.get(), "options-page.png");
  TForm5 *window = f.FileOperationsWindow();
  window->Choose(TFileOperation::BackupToHardDisk);
  window->show();
  Settle(50);
  Save(window, "file-operations.png");
  window->close();
  f.Options().Label71MouseDown(Qt::LeftButton);
  Settle(50);
  Save(Form.get(), "options-colour-grid.png");
  f.Options().SaveColourButton2Click();
  // Serif, 14 points, yellow on dark green over dark red.
  f.TopTextColour = 0x00FFFF;
  f.TopBackColour = 0x004000;
  f.BottomTextColour = 0xFFFFFF;
  f.BottomBackColour = 0x000080;
  fxFontBox(f)->SetFontName(QStringLiteral("DejaVu Serif"));
  UpDown4(f)->setValue(14);
  f.Options().Button3Click();
  f.TopTextColour = 0;
  f.TopBackColour = 0xFFFFFF;
  f.BottomTextColour = 0;
  f.BottomBackColour = 0xFFFFFF;
  ComboBox3(f)->setCurrentIndex(f.NextSchemeSlot == 1 ? 9 : f.NextSchemeSlot - 2);
  f.Options().ComboBox3Change();
  f.PageControl1->setCurrentIndex(TForm1::CalendarPage);
  f.DateTimePicker1Change();
  f.Calendar().Label489MouseDown(Qt::LeftButton);
  Settle(50);
  Save(Form.get(), "calendar-scheme-loaded.png");
  f.Calendar().SaveColourButtonClick();
  ShowPage(TForm1::QZOriginalPage);
  Save(Form.get(), "miniview-scheme-loaded.png");
  // The default look, then the Moon Phases page with its slider open.
  f.Options().BitBtnApplyMouseDown(Qt::RightButton);
  ShowPage(TForm1::PreferencesPage);
  Save(Form.get(), "options-default-look.png");
  CheckBox11(f)->setChecked(true);
  f.PageControl1->setCurrentIndex(TForm1::MoonPage);
  f.fxLabel16Click();
  PageControl<QSlider>(f, TForm1::MoonPage, "TrackBar3")->setValue(40);
  Settle(50);
  Save(Form.get(), "moon-brightness-40.png");
  // Three steps of the About picture's fade.
  ShowPage(TForm1::AboutPage, 20);
  f.About().SetFadeStepShown([&](int step) {
    if (step == 8 || step == 32 || step == 64)
      Save(Form.get(), QStringLiteral("about-fade-%1.png").arg(step));
  });
  f.About().FadeOut();
  f.About().SetFadeStepShown(nullptr);
  Settle(20);
  Save(Form.get(), "about-labels.png");
  // The program's Windows menu with its pictures.
  QMenu *windows = f.MainMenu1->findChild<QMenu *>(QStringLiteral("Windows1"));
  ASSERT_NE(windows, nullptr);
  windows->popup(QPoint(40, 40));
  Settle(100);
  EXPECT_TRUE(QGuiApplication::primaryScreen()
                  ->grabWindow(0, 0, 0, 400, 700)
                  .save(ShotFolder() + "/windows-menu.png"));
  windows->hide();
  for (const auto &[page, name] : {std::pair{TForm1::EventsPage, "events-scheme-label.png"},
                                   std::pair{TForm1::SunDialPage, "sundial-date.png"}}) {
    ShowPage(page);
    Save(Form.get(), name);
  }
}

// The Convert page with a temperature and a distance typed.
TEST_F(PageShots, Convert) {
  CreateAndShow();
  ShowPage(TForm1::ConversionPage);
  PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "TemperatureEdit")
      ->setText(QStringLiteral("100"));
  PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "DistanceEdit")
      ->setText(QStringLiteral("26.2"));
  Settle(50);
  Save(Form.get(), "convert-page.png");
}

// The start-up programs window with more entries than it shows at once, and the
// Options page with its buttons.
TEST_F(PageShots, StartUpPrograms) {
  const QByteArray dirs = qgetenv("XDG_CONFIG_DIRS");
  const QString system = Folder.DataHome() + "/xdg";
  qputenv("XDG_CONFIG_DIRS", system.toLocal8Bit());
  QDir().mkpath(system + "/autostart");
  for (int i = 0; i < 14; ++i) {
    QFile entry(system + QString("/autostart/app%1.desktop").arg(i, 2, 10, QChar('0')));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write(QString("[Desktop Entry]\nName=Program %1\nExec=/usr/bin/program%1 --start\n")
                    .arg(i)
                    .toUtf8());
  }
  CreateAndShow();
  ShowPage(TForm1::PreferencesPage);
  Save(Form.get(), "options-autorun.png");
  PageControl<QPushButton>(*Form, TForm1::PreferencesPage, "BitBtn24")->click();
  TNewAutoRunForm *window = Form->NewAutoRunForm;
  ASSERT_NE(window, nullptr);
  window->show();
  Settle(50);
  Save(window, "autorun-entries.png");
  window->close();
  Form.reset();
  qputenv("XDG_CONFIG_DIRS", dirs);
}

// The Calendar page with the shipped home (London) on three dates with the sun
// and moon lines kept in real time, and the Astronomy page after a minute.
class RealTimeShots : public TimerTest {
protected:
  void SetUp() override {
    if (ShotFolder().isEmpty())
      GTEST_SKIP() << "VELTRANO_SCREENSHOT_DIR not set";
    TimerTest::SetUp();
  }
};

TEST_F(RealTimeShots, SunAndMoonInRealTime) {
  const QDateTime start(QDate(2024, 3, 2), QTime(10, 0));
  CreateAt(start);
  Form->LoadLocations();
  Form->Settings().SetDistanceUnit(0);
  Form->Settings().SetUse24HourClock(false);
  Form->RealTimeAstronomy = true;
  Form->move(0, 0);
  Form->show();
  Form->ForceRefresh = true;
  TickAt(start);
  for (const QDate &date : {QDate(2024, 6, 21), QDate(2024, 12, 21), QDate(2025, 3, 29)}) {
    DateTimePicker1(*Form)->setDate(date);
    Form->DateTimePicker1Change();
    TickAt(10, 0, 1);
    Settle(50);
    Save(Form.get(), "calendar-" + date.toString(Qt::ISODate) + ".png");
  }
  Form->PageControl1->setCurrentIndex(TForm1::AstronomyPage);
  Form->ForceRefresh = true;
  TickAt(start.addSecs(60));
  Settle(50);
  Save(Form.get(), "astronomy.png");
}
