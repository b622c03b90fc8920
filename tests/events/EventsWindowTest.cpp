// The events on the main window: ReadEvents and EventDisplay2 write the day view's
// lines, the Events page rows and the Event Editor lists; the sort orders, the row
// jumps, the start-up's choice of scheme, a missing scheme and a failed write.
#include "app/AstroLibrary.h"
#include "app/PagesF.h"
#include "calendar/DateTexts.h"
#include "calendar/MiniViewPage.h"
#include "calendar/OnThisDayPage.h"
#include "organiser/EventsPage.h"
#include "organiser/Saints.h"
#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/HomeClock.h"
#include "platform/KeyStore.h"
#include "platform/PathResolver.h"
#include "platform/ProcessEnd.h"
#include "platform/ProgramFolder.h"
#include "printing/ReportsPage.h"
#include "support/CalendarPageControls.h"
#include "support/EventRowLabels.h"
#include "support/OrganiserPageControls.h"
#include "support/PageControls.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"
#include "worldtime/HomeZone.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <memory>

using namespace CalendarControls;
using namespace EventEditorControls;
using namespace EventsControls;

namespace {
// One entry as eleven field lines and the empty line after it.
QStringList Entry(const char *name, const char *day, const char *weekday, const char *month,
                  const char *active = "True", const char *computed = "False",
                  const char *category = "14", const char *oneOff = "False",
                  const char *year = "2002") {
  return {name, day, weekday, month, "0", "0", active, computed, category, oneOff, year, ""};
}

QString Day(int weekdayMon) {
  QString t;
  ShortDayNameMon(weekdayMon, t);
  return t;
}

QString Month(int month) {
  QString t;
  ShortMonthNameText(month, t);
  return t;
}

class EventsWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.IsValid());
    SetClock(&Clock);
    SetProcessEnd(&End);
    static bool loaded = AstroLibHandle().Load(qEnvironmentVariable("VELTRANO_BIN_DIR") +
                                               QStringLiteral("/LUNAR_DX_32B.so"));
    ASSERT_TRUE(loaded) << AstroLibHandle().ErrorString().toStdString();
    Form = std::make_unique<TForm1>();
    Form->ProgramFolder = Folder.Path();
    Form->Home().Update([](THomeLocation &h) { h.HomeLatitude = 51.5; });
    Form->Home().Update([](THomeLocation &h) { h.HomeTimeZone = 0; });
    Show(2024, 3, 31);
  }

  void TearDown() override {
    Form.reset();
    SetProcessEnd(nullptr);
    SetClock(nullptr);
  }

  void Show(int y, int m, int d) {
    Form->ShownYear = y;
    Form->ShownMonth = m;
    Form->ShownDay = d;
    const QSignalBlocker block(DateTimePicker1(*Form));
    DateTimePicker1(*Form)->setDate(QDate(y, m, d));
  }

  QString SchemePath(int slot = 1) const {
    return ResolvePath(Folder.Path() +
                       QStringLiteral("Data\\Scheme6%1.TXT").arg(slot, 2, 10, QLatin1Char('0')));
  }

  void WriteScheme(const QString &version, const QList<QStringList> &entries, int slot = 1) {
    QStringList lines = {version, QString::number(entries.size()), QString()};
    for (const QStringList &e : entries)
      lines << e;
    ASSERT_TRUE(WriteTextLines(SchemePath(slot), lines));
    Form->EventTable.SchemeFile =
        Folder.Path() + QStringLiteral("Data\\Scheme6%1.TXT").arg(slot, 2, 10, QLatin1Char('0'));
  }

  QStringList SchemeLines(int slot = 1) const {
    QStringList lines;
    ReadTextLines(SchemePath(slot), lines);
    return lines;
  }

  QString Text(const char *name) const {
    const QLabel *label = Form->findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
  }

  QStringList Items(const QListWidget *list) const {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
      items << list->item(i)->text();
    return items;
  }

  // The fixture scheme, in name order as the program stores it.
  void WriteFixtureScheme() {
    WriteScheme("7.00", {Entry("Christmas Day", "25", "7", "11", "True", "False", "14"),
                         Entry("Easter Sunday", "40", "7", "0", "True", "True", "15"),
                         Entry("Leap Day", "29", "7", "1", "True", "False", "0"),
                         Entry("Mothering Sunday", "35", "7", "0", "False", "True", "15"),
                         Entry("Palm Sunday", "36", "7", "0", "True", "True", "15"),
                         Entry("Spring Begins", "47", "7", "0", "True", "True", "1"),
                         Entry("Trip", "3", "7", "4", "True", "False", "17", "True", "2030"),
                         Entry("Undefined", "60", "7", "0", "True", "True", "3")});
  }

  TempProgramFolder Folder{{"Data/SCHEMES.INI", "Data/Scheme601.TXT", "Data/Scheme602.TXT"}};
  TFixedClock Clock{QDateTime(QDate(2024, 3, 31), QTime(10, 0, 0))};
  TScriptedDialogs Dialogs;
  TTestProcessEnd End;
  std::unique_ptr<TForm1> Form;
};
} // namespace

TEST_F(EventsWindowTest, ReadEventsAndEventDisplay2FillTheDayViewAndTheEventsPage) {
  WriteFixtureScheme();
  Form->ShowSaints = true;
  Form->ReadEvents(true);
  EXPECT_EQ(Form->ActiveEvents.ActiveCount, 7);
  EXPECT_EQ(Form->ActiveEvents.InactiveCount, 1);
  Form->EventDisplay2(Form->ForceRefresh, true, true, true);

  // 31 March 2024 is Easter Sunday; the next event is Christmas Day, 269 days on.
  const QString saint = SaintText(SaintIdOfDay(91, 2024));
  EXPECT_EQ(Text("Label374"),
            "Event - Easter Sunday: " + Day(6) + ", 31 " + Month(3) + ", 2024; Saint: " + saint);
  EXPECT_EQ(Text("Label71"), "Saint: " + saint);
  EXPECT_EQ(Text("Label279"),
            "Next event in 269 days >> Christmas Day: " + Day(2) + ", 25 " + Month(12) + ", 2024");
  EXPECT_EQ(Text("VtEventLabel368"), Text("Label279"));

  // The rows in date order: 29 February, the equinox, Palm Sunday, Easter Sunday,
  // Christmas Day; the entry without a date is an empty row; the one-off event of
  // 2030 comes last.
  EXPECT_EQ(Text("Label85"), "Leap Day: ");
  EXPECT_EQ(Text("Label127"), Day(3) + ",");
  EXPECT_EQ(Text("Label142"), "29 " + Month(2));
  EXPECT_TRUE(Text("Label86").startsWith("Spring Begins (")) << Text("Label86").toStdString();
  EXPECT_EQ(Text("Label143"), "20 " + Month(3));
  EXPECT_EQ(Text("Label87"), "Palm Sunday: ");
  EXPECT_EQ(Text("Label93"), "Easter Sunday: ");
  EXPECT_EQ(Text("Label130"), Day(6) + ",");
  EXPECT_EQ(Text("Label145"), "31 " + Month(3));
  EXPECT_EQ(Text("Label89"), "Christmas Day: ");
  for (const char *empty : {"Label90", "Label132", "Label147", "Label113", "Label465"})
    EXPECT_EQ(Text(empty), "") << empty;
  EXPECT_EQ(Text("Label466"), "Trip: ");
  EXPECT_EQ(Text("Label471"), "N/A,");
  EXPECT_EQ(Text("Label461"), ">> 2030");

  // The Event Editor lists: every stored event, ticked when active, computed ones
  // marked; the year's events with their dates in stored order.
  const QListWidget *editor = EventEditorListBox(*Form);
  ASSERT_EQ(editor->count(), 8);
  EXPECT_EQ(editor->item(3)->text(), "Mothering Sunday");
  EXPECT_EQ(editor->item(3)->checkState(), Qt::Unchecked);
  EXPECT_EQ(editor->item(0)->checkState(), Qt::Checked);
  EXPECT_TRUE(editor->item(1)->data(Qt::UserRole).toBool());
  EXPECT_FALSE(editor->item(0)->data(Qt::UserRole).toBool());
  // The stored name of the season entry; its built name is in the table only.
  EXPECT_EQ(editor->item(5)->text(), "Spring Begins");
  EXPECT_TRUE(Form->EventTable.Slots[6][efName].startsWith("Spring Begins ("));
  const QStringList year = Items(CopyEventListBox(*Form));
  ASSERT_EQ(year.size(), 5);
  EXPECT_EQ(year[0], "Christmas Day: " + Day(2) + " 25 " + Month(12) + ", 2024");
  EXPECT_EQ(year[2], "Leap Day: " + Day(3) + " 29 " + Month(2) + ", 2024");
}

TEST_F(EventsWindowTest, FillingTheEventsPageLeavesTheDayViewAlone) {
  WriteFixtureScheme();
  Form->ReadEvents(true);
  Label374(*Form)->setText("before");
  Form->EventDisplay2(Form->ForceRefresh, false, false, true);
  EXPECT_EQ(Text("Label374"), "before");
  // Not re-sorted: the rows are in stored order.
  EXPECT_EQ(Text("Label85"), "Christmas Day: ");
}

TEST_F(EventsWindowTest, SortOrdersOfTheEventEditorList) {
  WriteScheme("7.00", {Entry("Art", "5", "7", "4", "True", "False", "6"),
                       Entry("New Year", "1", "7", "0", "True", "False", "11"),
                       Entry("Trip", "3", "7", "4", "True", "False", "17", "True", "2030"),
                       Entry("Zoo", "5", "7", "4", "True", "False", "4")});
  Form->SortByDateButtonClick();
  EXPECT_FALSE(Form->EventsSortByName);
  const QString may = " 05 " + Month(5) + ", 2024";
  EXPECT_EQ(Items(CopyEventListBox(*Form)),
            QStringList({"New Year: " + Day(0) + " 01 " + Month(1) + ", 2024",
                         "Art: " + Day(6) + may, "Zoo: " + Day(6) + may}));
  Form->SortByNameButtonClick();
  EXPECT_TRUE(Form->EventsSortByName);
  const QStringList byName = Items(CopyEventListBox(*Form));
  EXPECT_EQ(byName, QStringList({"Art: " + Day(6) + may,
                                 "New Year: " + Day(0) + " 01 " + Month(1) + ", 2024",
                                 "Zoo: " + Day(6) + may}));
  // A later refresh keeps the order chosen last.
  Show(2024, 8, 1);
  Form->ApplyEventsRefreshRule();
  EXPECT_EQ(Items(CopyEventListBox(*Form)), byName);
  // The Events page rows stay in date order whatever the list's order.
  EXPECT_EQ(Text("Label85"), "New Year: ");
}

TEST_F(EventsWindowTest, RowJumpsToTheEventsDate) {
  WriteFixtureScheme();
  Form->EventDisplay2(Form->ForceRefresh, true, true, true);
  Form->PageControl1->setCurrentIndex(TForm1::EventsPage);
  // The one-off event of another year changes nothing.
  Form->Events().SelectWindow(50);
  EXPECT_EQ(DateTimePicker1(*Form)->date(), QDate(2024, 3, 31));
  EXPECT_EQ(Form->PageControl1->currentIndex(), TForm1::EventsPage);
  // Christmas Day.
  Form->Events().SelectWindow(5);
  EXPECT_EQ(DateTimePicker1(*Form)->date(), QDate(2024, 12, 25));
  EXPECT_EQ(UpDown10(*Form)->value(), 12);
  EXPECT_EQ(Form->PageControl1->currentIndex(), TForm1::CalendarPage);
  // A blank row leads to 31 December.
  Form->Events().SelectWindow(20);
  EXPECT_EQ(DateTimePicker1(*Form)->date(), QDate(2024, 12, 31));
}

TEST_F(EventsWindowTest, StartUpReadsTheChosenSchemeAndFallsBackToTheFirst) {
  WriteFixtureScheme();
  Form->EventTable.SchemeFile.clear();
  Form->SchemeChosen = 42;
  Form->LoadChosenEventScheme();
  EXPECT_EQ(Form->SchemeChosen, 1);
  EXPECT_TRUE(Form->EventTable.SchemeFile.endsWith("Data\\Scheme601.TXT"));
  EXPECT_EQ(Form->EventTable.Count, 8);
  EXPECT_EQ(EventEditorListBox(*Form)->count(), 8);
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(EventsWindowTest, MissingSchemeFileEndsTheProgram) {
  Form->EventTable.SchemeFile = Folder.Path() + "Data\\Scheme609.TXT";
  try {
    Form->ReadEvents(true);
    FAIL() << "the program went on without its scheme";
  } catch (const EProcessEnded &ended) {
    EXPECT_EQ(ended.Code, 1);
  }
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.contains("Scheme609.TXT"));
}

TEST_F(EventsWindowTest, BeforeASchemeIsChosenNothingIsRead) {
  Form->EventTable.SchemeFile.clear();
  EXPECT_NO_THROW(Form->EventDisplay2(Form->ForceRefresh, true, true, true));
  EXPECT_EQ(Form->ActiveEvents.ActiveCount, 0);
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(EventsWindowTest, WriteEventsToDiskStoresTheSeasonNamesAndReadsBack) {
  Form->Home().Update(
      [](THomeLocation &h) { h.HomeLatitude = -33.9; }); // south: the March equinox is autumn
  WriteScheme("7.00", {Entry("Spring Begins", "47", "7", "0", "True", "True", "1"),
                       Entry("Zoo", "5", "7", "4", "False", "False", "4")});
  Form->ReadEvents(true);
  EXPECT_TRUE(Form->EventTable.Slots[1][efName].startsWith("Autumn Begins ("));
  Form->EventTable.Slots[2][efActive] = "True";
  Form->WriteEventsToDisk();
  const QStringList lines = SchemeLines();
  ASSERT_EQ(lines.size(), 3 + 2 * 12);
  EXPECT_EQ(lines[0], "7.00");
  EXPECT_EQ(lines[3], "Spring Begins");
  EXPECT_EQ(lines[15 + efActive], "True");
  EXPECT_EQ(Form->ActiveEvents.ActiveCount, 2);
  // Read back: the table holds the built name again.
  EXPECT_TRUE(Form->EventTable.Slots[1][efName].startsWith("Autumn Begins ("));
}

// The seasons' times read as the home's clocks do: with the hour of summer time
// while it is in force (London 2024: summer begins at 20:51 GMT, 21:51 on the
// clocks), in standard time when daylight saving is off. The home is a place of
// the user's, so its own rule gives its clock, and each edit of that rule counts.
TEST_F(EventsWindowTest, SeasonTimesAreTheHomeClocksTime) {
  // The home's clock as the program sets it once the home is loaded, worked out
  // again on each change of the home, whatever the PC's zone.
  SetHomeClock([this](const QDateTime &utc) { return HomeUtcOffsets(Form->HomeLocation, utc); });
  QObject::connect(&Form->Home(), &THome::Changed, Form.get(), [] { RefreshHomeZoneMatch(); });
  Form->Home().Update([](THomeLocation &h) { h.DstStartRule = {0, 6, 3}; }); // last Sunday of March
  Form->Home().Update([](THomeLocation &h) {
    h.DstEndRule = {0, 6, 10};
  }); // last Sunday of October
  WriteScheme("7.00", {Entry("Spring Begins", "47", "7", "0", "True", "True", "1"),
                       Entry("Summer Begins", "48", "7", "0", "True", "True", "1"),
                       Entry("Autumn Begins", "49", "7", "0", "True", "True", "1"),
                       Entry("Winter Begins", "50", "7", "0", "True", "True", "1")});
  Show(2024, 6, 20);
  auto seasons = [this] {
    QStringList names;
    for (const auto &slot : Form->EventTable.Slots)
      if (slot[efName].contains(" Begins ("))
        names << slot[efName];
    names.sort();
    return names;
  };
  const struct {
    int DaylightType;
    QStringList Names;
  } cases[] = {
      {0,
       {"Autumn Begins (13:44)", "Spring Begins (3:06)", "Summer Begins (21:51)",
        "Winter Begins (9:20)"}},
      {2,
       {"Autumn Begins (12:44)", "Spring Begins (3:06)", "Summer Begins (20:51)",
        "Winter Begins (9:20)"}},
  };
  for (const auto &c : cases) {
    Form->Home().Update([&](THomeLocation &h) { h.DaylightType = c.DaylightType; });
    Form->ReadEvents(true);
    EXPECT_EQ(seasons(), c.Names) << "daylight type " << c.DaylightType;
  }
  // A home whose rule differs (the same zone, summer time from the end of July)
  // is not served the times worked out for the last one.
  Form->Home().Update([](THomeLocation &h) { h.DaylightType = 0; });
  Form->Home().Update([](THomeLocation &h) { h.DstStartRule = {0, 6, 7}; });
  Form->ReadEvents(true);
  EXPECT_EQ(seasons(), QStringList({"Autumn Begins (13:44)", "Spring Begins (3:06)",
                                    "Summer Begins (20:51)", "Winter Begins (9:20)"}));
}

TEST_F(EventsWindowTest, OldVersionIsConvertedAndRewritten) {
  WriteScheme("6.00", {Entry("US DST Begins (02:00, US)", "1", "6", "3"),
                       Entry("Passover", "53", "7", "0", "True", "True", "15")});
  Form->ReadEvents(true);
  const QStringList lines = SchemeLines();
  ASSERT_EQ(lines.size(), 27);
  EXPECT_EQ(lines[0], "7.00");
  EXPECT_EQ(QStringList({lines[4], lines[5], lines[6]}), QStringList({"2", "6", "2"}));
  EXPECT_EQ(lines[15], "Passover (Pesach Date 5784)");
  // The second Sunday of March 2024.
  EXPECT_EQ(Form->ActiveEvents.Records[1].Day, 10);
  Form->ReadEvents(true);
  EXPECT_EQ(SchemeLines(), lines);
}

TEST_F(EventsWindowTest, FailedWriteIsReportedAndTheEventsStay) {
  WriteFixtureScheme();
  Form->ReadEvents(true);
  Form->EventTable.SchemeFile = Folder.Path() + "No Such Folder\\Scheme601.TXT";
  Form->EventTable.Slots[4][efActive] = "True"; // Mothering Sunday
  Form->WriteEventsToDisk();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Error);
  EXPECT_TRUE(Dialogs.Shown[0].Text.contains("Scheme601.TXT"));
  EXPECT_EQ(Form->ActiveEvents.ActiveCount, 8);
  EXPECT_EQ(Form->EventTable.Slots[4][efActive], "True");
}

TEST_F(EventsWindowTest, RightClickResetsTheYear) {
  WriteFixtureScheme();
  Show(2031, 6, 15);
  UpDown5(*Form)->setValue(2031);
  Clock.Set(QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
  QMouseEvent left(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(EventsImage(*Form), &left);
  EXPECT_EQ(UpDown5(*Form)->value(), 2031);
  QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(EventsImage(*Form), &right);
  EXPECT_EQ(UpDown5(*Form)->value(), 2024);
  EXPECT_EQ(Form->ShownYear, 2024);
  EXPECT_EQ(Text("Label195"), "2024");
  EXPECT_EQ(DateTimePicker1(*Form)->date(), QDate(2024, 5, 1));
  EXPECT_EQ(Text("Label466"), "Trip: "); // the events of 2024 are listed
}

TEST_F(EventsWindowTest, BrightnessSlider) {
  TrackBar1(*Form)->setValue(-20);
  EXPECT_EQ(Text("fxLabel15"), "[-20]");
  EXPECT_EQ(Form->EventsBrightness, -20);
}

// The year arrows run the whole day-view refresh, which needs the window made by
// its creation on the full program folder.
class EventsCreatedWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.IsValid());
    ASSERT_TRUE(Folder.InstallForWindow());
    SavedCurrent = QDir::currentPath();
    SetClock(&Clock);
    SetProcessEnd(&End);
    Form = std::make_unique<TForm1>();
    ASSERT_NO_THROW(Form->FormCreate());
  }
  void TearDown() override {
    Form.reset();
    SetProcessEnd(nullptr);
    SetClock(nullptr);
    QDir::setCurrent(SavedCurrent);
  }
  QString Text(const char *name) const {
    const QLabel *label = Form->findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QString();
  }

  TempProgramFolder Folder;
  TFixedClock Clock{QDateTime(QDate(2008, 2, 29), QTime(10, 0, 0))};
  TScriptedDialogs Dialogs;
  TTestProcessEnd End;
  std::unique_ptr<TForm1> Form;
  QString SavedCurrent;
};

TEST_F(EventsCreatedWindowTest, YearArrowsKeepTheDayWithinTheMonth) {
  Form->SchemeChosen = 1;
  Form->LoadChosenEventScheme();
  {
    const QSignalBlocker block(DateTimePicker1(*Form));
    DateTimePicker1(*Form)->setDate(QDate(2008, 2, 29));
  }
  {
    const QSignalBlocker block(UpDown5(*Form));
    UpDown5(*Form)->setValue(2008);
  }
  try {
    UpDown5(*Form)->stepBy(1); // the up arrow
  } catch (const EProcessEnded &) {
    FAIL() << (Dialogs.Shown.isEmpty() ? std::string() : Dialogs.Shown.last().Text.toStdString());
  }
  EXPECT_EQ(DateTimePicker1(*Form)->date(), QDate(2009, 2, 28));
  EXPECT_EQ(Form->MiniView().PickedDate(), QDate(2009, 2, 28));
  EXPECT_EQ(Form->OnThisDay().PickedDate(), QDate(2009, 2, 28));
  EXPECT_EQ(PageControl<QSpinBox>(*Form, TForm1::ReportsPage, "UpDown12")->value(), 2009);
  EXPECT_EQ(Text("Label195"), "2009");
  EXPECT_EQ(Form->ShownYear, 2009);
  // The events of 2009 in the rows: the first shipped event of the year.
  bool easter = false;
  for (int k = 0; k < kMaxActiveEvents; ++k)
    if (EventRowLabel(*Form, k, 0)->text() == "Easter Sunday: ")
      easter = EventRowLabel(*Form, k, 2)->text() == "12 " + Month(4);
  EXPECT_TRUE(easter);
  // Setting the value from code is no user's change.
  UpDown5(*Form)->setValue(2020);
  EXPECT_EQ(DateTimePicker1(*Form)->date(), QDate(2009, 2, 28));
}

TEST_F(EventsWindowTest, UpgradeOfThePreviousGenerationsSchemes) {
  // Scheme 1 of version "3.00" is upgraded with the extra events; scheme 2 of
  // another version is left as it is, and so is its new counterpart.
  QStringList old = {"3.00", "2", ""};
  old << Entry("Zebra Day", "1", "7", "5") << Entry("US DST Ends (02:00, US)", "0", "6", "9");
  ASSERT_TRUE(WriteTextLines(Folder.FilePath("Data/Scheme301.txt"), old));
  ASSERT_TRUE(WriteTextLines(Folder.FilePath("Data/Scheme302.txt"), {"2.00", "0", ""}));
  QStringList extra;
  for (int i = 1; i <= 21; ++i)
    extra << Entry(
        QStringLiteral("Extra %1").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData(), "2", "7",
        "6", "False");
  ASSERT_TRUE(WriteTextLines(Folder.FilePath("Data/v6 Extra Events.TXT"), extra));
  const QByteArray before602 = [&] {
    QFile f(SchemePath(2));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();

  Form->UpgradeEventSchemes();

  const QStringList lines = SchemeLines(1);
  ASSERT_EQ(lines.size(), 3 + 23 * 12);
  EXPECT_EQ(lines[0], "7.00");
  EXPECT_EQ(lines[1], "23");
  EXPECT_EQ(lines[3], "Extra 01"); // sorted by name
  EXPECT_EQ(lines[3 + 21 * 12], "US DST Ends (02:00, US)");
  EXPECT_EQ(QStringList({lines[4 + 21 * 12], lines[5 + 21 * 12], lines[6 + 21 * 12]}),
            QStringList({"1", "6", "10"}));
  EXPECT_EQ(lines[3 + 22 * 12], "Zebra Day");
  QFile f(SchemePath(2));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before602);
}

TEST_F(EventsCreatedWindowTest, RowClicksRunTheDayViewRefresh) {
  const QStringList lines = {"7.00", "2",     "",   "Trip", "3",     "7", "4",       "0",    "0",
                             "True", "False", "17", "True", "2030",  "",  "Zoo Day", "5",    "7",
                             "4",    "0",     "0",  "True", "False", "4", "False",   "2002", ""};
  ASSERT_TRUE(WriteTextLines(ResolvePath(Folder.Path() + "Data\\Scheme601.TXT"), lines));
  Form->SchemeChosen = 1;
  Form->LoadChosenEventScheme();
  {
    const QSignalBlocker block(DateTimePicker1(*Form));
    DateTimePicker1(*Form)->setDate(QDate(2008, 3, 1));
  }
  Form->ApplyEventsRefreshRule();
  Form->PageControl1->setCurrentIndex(TForm1::EventsPage);
  ASSERT_EQ(Text("Label85"), "Zoo Day: ");
  ASSERT_EQ(Text("Label466"), "Trip: ");
  auto click = [this](const char *name) {
    QLabel *label = Form->findChild<QLabel *>(QString::fromLatin1(name));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &press);
  };
  // The one-off event of 2030 jumps nowhere, but the day view is refreshed.
  Label374(*Form)->setText("stale");
  click("Label461");
  EXPECT_EQ(DateTimePicker1(*Form)->date(), QDate(2008, 3, 1));
  EXPECT_EQ(Text("Label374"),
            "Event - N/A" +
                QString(Form->ShowSaints ? "; Saint: " + SaintText(SaintIdOfDay(61, 2008)) : ""));
  // Zoo Day's weekday label jumps to 5 May.
  click("Label127");
  EXPECT_EQ(DateTimePicker1(*Form)->date(), QDate(2008, 5, 5));
  EXPECT_EQ(Form->PageControl1->currentIndex(), TForm1::CalendarPage);
  EXPECT_TRUE(Text("Label374").startsWith("Event - Zoo Day: ")) << Text("Label374").toStdString();
}

TEST_F(EventsCreatedWindowTest, ADateChangeRefillsTheEventsPageRows) {
  for (int k = 0; k < kMaxActiveEvents; ++k)
    EventRowLabel(*Form, k, 2)->setText("stale");
  DateTimePicker1(*Form)->setDate(QDate(2009, 2, 10));
  Form->DateTimePicker1Change();
  bool easter = false, stale = false;
  for (int k = 0; k < kMaxActiveEvents; ++k) {
    stale = stale || EventRowLabel(*Form, k, 2)->text() == "stale";
    if (EventRowLabel(*Form, k, 0)->text() == "Easter Sunday: ")
      easter = EventRowLabel(*Form, k, 2)->text() == "12 " + Month(4);
  }
  EXPECT_FALSE(stale);
  EXPECT_TRUE(easter); // 2009's Easter, not that of the year before
  // The Event Editor's lists give each entry whole as its tip.
  for (const QListWidget *list : {CopyEventListBox(*Form), EventEditorListBox(*Form)}) {
    ASSERT_GT(list->count(), 0);
    for (int i = 0; i < list->count(); ++i)
      EXPECT_EQ(list->item(i)->toolTip(), list->item(i)->text());
  }
}

TEST_F(EventsWindowTest, TheShippedExtraEventsAreAppendedToAnUpgradedScheme) {
  QStringList old = {"3.00", "1", ""};
  old << Entry("Zebra Day", "1", "7", "5");
  ASSERT_TRUE(WriteTextLines(Folder.FilePath("Data/Scheme301.txt"), old));
  ASSERT_TRUE(QFile::copy(TempProgramFolder::ShippedData() + "/Data/v6 Extra Events.TXT",
                          Folder.FilePath("Data/v6 Extra Events.TXT")));
  Form->UpgradeEventSchemes();
  const QStringList lines = SchemeLines(1);
  ASSERT_EQ(lines.size(), 3 + 22 * 12);
  EXPECT_EQ(lines[1], "22");
  QStringList names;
  for (int k = 0; k < 22; ++k) {
    names << lines[3 + 12 * k];
    EXPECT_TRUE(lines[14 + 12 * k].isEmpty()) << k; // each entry ends in an empty line
  }
  EXPECT_TRUE(names.contains("Earth Day"));
  EXPECT_TRUE(names.contains("Human Rights Day"));
  EXPECT_EQ(names.removeDuplicates(), 0);
}
