// The Options page's controls: the preference boxes in two columns, the lists of
// start page, chime, daylight saving, horoscope, mini calendar, distance,
// twilight and picture pack, the statistics and clock-face groups, the calendar
// font group with its sample, the picture thumbnails, the alarm clock group and
// "Save Settings".
#include "app/OptionsPage.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "calendar/CalendarRange.h"
#include "organiser/AlarmClockGroup.h"
#include "ui/components/fxComboBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>

using namespace PageBuild;

namespace {
// A check box that shows a setting made elsewhere: a click or the space bar leaves
// it as it is, while the program still sets it.
class TShowOnlyCheckBoxFilter : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const int key = static_cast<QKeyEvent *>(event)->key();
      return key == Qt::Key_Space || key == Qt::Key_Select;
    }
    default:
      return QObject::eventFilter(watched, event);
    }
  }
};

void ShowOnly(QCheckBox *box) {
  box->installEventFilter(new TShowOnlyCheckBoxFilter(box));
  box->setFocusPolicy(Qt::NoFocus);
}

QComboBox *List(QWidget *page, const char *name, const char *hint,
                std::initializer_list<const char *> items, int left, int top, int width) {
  auto *list = Place<QComboBox>(page, name, left, top, width, 22);
  list->setToolTip(QString::fromLatin1(hint));
  for (const char *item : items)
    list->addItem(QString::fromLatin1(item));
  return list;
}
} // namespace

TOptionsPage::TOptionsPage(TForm1 &form)
    : Form(form),
      FAlarmClock(std::make_unique<TAlarmClockGroup>(form, form.AlarmSlots, form.AlarmPanel)) {}
TOptionsPage::~TOptionsPage() = default;

void TOptionsPage::BuildOptionsPage() {
  QWidget *page = Form.PreferencesTabSheet;

  struct Box {
    QCheckBox *TOptionsPage::*box;
    const char *name, *caption;
  };
  static const Box boxes[] = {
      // General settings
      {&TOptionsPage::CheckBox1, "CheckBox1", "Hide Desk Icons"},
      {&TOptionsPage::CheckBox2, "CheckBox2", "Prompt On Restart"},
      {&TOptionsPage::CheckBox4, "CheckBox4", "Run at Startup"},
      {&TOptionsPage::CheckBox3, "CheckBox3", "Show at Startup"},
      {&TOptionsPage::CheckBox5, "CheckBox5", "Full Screen I. Explorer"},
      {&TOptionsPage::CheckBox6, "CheckBox6", "One Click To Open"},
      {&TOptionsPage::CheckBox10, "CheckBox10", "Auto-Centre View"},
      {&TOptionsPage::CheckBox11, "CheckBox11", "View Brightness Controls"},
      {&TOptionsPage::OnTopCheckBox, "OnTopCheckBox", "Always On Top"},
      {&TOptionsPage::AutoBackCheckBox, "AutoBackCheckBox", "Automatic Backups"},
      {&TOptionsPage::SynchCheckBox, "SynchCheckBox", "Synchronize PC Clock"},
      {&TOptionsPage::UserImageCheckBox, "UserImageCheckBox", "User Calendar Image"},
      // Display
      {&TOptionsPage::Hour24CheckBox, "Hour24CheckBox", "24 Hour Clock"},
      {&TOptionsPage::SunMonCheckBox, "SunMonCheckBox", "Week Start: Sunday"},
      {&TOptionsPage::CheckBox16, "CheckBox16", "Show Saints"},
      {&TOptionsPage::CheckBox17, "CheckBox17", "Show Quotations"},
      {&TOptionsPage::CheckBox13, "CheckBox13", "Disable Sundial"},
      {&TOptionsPage::CheckBox14, "CheckBox14", "Use Enlarged Sundial"},
      {&TOptionsPage::CheckBox15, "CheckBox15", "Countdown Solar Event"},
      {&TOptionsPage::CheckBox21, "CheckBox21", "Enable Night/Day Icon"},
      {&TOptionsPage::CheckBox22, "CheckBox22", "AD 1752 Changeover"},
      {&TOptionsPage::DMS_CheckBox, "DMS_CheckBox", "Degrees\u00B0 Minutes'"},
      {&TOptionsPage::OutLook_Checkbox, "OutLook_Checkbox", "Outlook Calendar Access"},
      {&TOptionsPage::CheckBox20, "CheckBox20", "Real-Time Astronomy"},
  };
  // The two columns' longest captions fit their width a point smaller.
  QFont boxFont = page->font();
  boxFont.setPointSizeF(8);
  int i = 0;
  for (const Box &b : boxes) {
    auto *box = Place<QCheckBox>(page, b.name, 4 + (i / 12) * 162, 2 + (i % 12) * 17, 160, 17);
    box->setFont(boxFont);
    box->setText(QString::fromUtf8(b.caption));
    this->*b.box = box;
    ++i;
  }
  // The user's own calendar picture is chosen through its thumbnail, which sets
  // this box; a tick by hand would store nothing.
  ShowOnly(UserImageCheckBox);
  UserImageCheckBox->setToolTip(
      QStringLiteral("Click the Calendar Image picture on this page to choose your own picture"));
  // Set only by the start-up; the page never shows it.
  CheckBox19 = Place<QCheckBox>(page, "CheckBox19", 4, 2, 160, 17);
  CheckBox19->setText(QStringLiteral("Hide Title Bar"));
  CheckBox19->hide();

  PageSelector = List(page, "PageSelector", "Start QZ With ...",
                      {"Calendar", "Moon Phases", "Events", "Astronomy", "On This Day", "Location",
                       "Sundial", "Clocks", "Conversions", "Reports", "Event Editor", "Contacts",
                       "Mini-View", "RSS", "Planets", "Options", "Nature Pack", "Help", "About"},
                      4, 210, 158);
  ChimeComboBox = List(page, "ChimeComboBox", "Chime Selection",
                       {"Chime", "Cuckoo", "None", "User Sound", "Random Chime"}, 166, 210, 104);
  // "New" and the test button ("T") end before the colour sample's column.
  SoundButton = Place<QPushButton>(page, "SoundButton", 272, 210, 34, 22);
  SoundButton->setText(QStringLiteral("New"));
  DaylightCombo = List(page, "DaylightCombo", "Daylight Savings ...",
                       {"Automatic", "Manual", "None"}, 4, 234, 158);
  HoroscopeList = List(page, "HoroscopeList", "Horoscope ...",
                       {"Capricorn", "Aquarius", "Pisces", "Aries", "Taurus", "Gemini", "Cancer",
                        "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius"},
                       166, 234, 160);
  MiniCalendarBox =
      List(page, "MiniCalendarBox", "Mini Calendar ...",
           {"Moon Phases", "Previous Month", "Next Two Months", "Daily Diary", "Weekly Diary"}, 4,
           258, 158);
  ComboBox6 = List(page, "ComboBox6", "Change Nature Pack", {"Nature 1", "Nature 2", "Nature 3"},
                   166, 258, 160);
  DistanceBox = List(page, "DistanceBox", "Distance Type ...",
                     {"Miles", "Kilometres", "Earth Radii", "Astronomical Units"}, 4, 282, 158);
  TwilightBox = List(page, "TwilightBox", "Twilight Type ...",
                     {"Civil", "Nautical", "Astronomical"}, 166, 282, 160);

  // Calendar Stats
  CurrentdateButton1 = Place<QRadioButton>(page, "CurrentdateButton1", 4, 308, 100, 18);
  CurrentdateButton1->setText(QStringLiteral("From Today"));
  CurrentDateButton2 = Place<QRadioButton>(page, "CurrentDateButton2", 4, 330, 20, 18);
  DateTimePicker2 = Place<QDateEdit>(page, "DateTimePicker2", 24, 328, 100, 22);
  DateTimePicker2->setDateRange(CalendarFirstDate(), CalendarLastDate());
  DateTimePicker2->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  auto *stats = new QButtonGroup(page);
  stats->addButton(CurrentdateButton1);
  stats->addButton(CurrentDateButton2);

  // Clock Faces
  ComboBox8 = Place<QComboBox>(page, "ComboBox8", 130, 306, 96, 22);
  ComboBox8->setToolTip(QStringLiteral("Clock Colour"));
  ComboBox20 = Place<QComboBox>(page, "ComboBox20", 230, 306, 96, 22);
  ComboBox20->setToolTip(QStringLiteral("Hands Colour"));
  CheckBox12 = Place<QCheckBox>(page, "CheckBox12", 130, 330, 96, 18);
  CheckBox12->setText(QStringLiteral("Show Digits"));
  CheckBox18 = Place<QCheckBox>(page, "CheckBox18", 230, 330, 96, 18);
  CheckBox18->setText(QStringLiteral("White Text"));

  // The alarm clock group makes its own controls here, in the page's order.
  FAlarmClock->BuildAlarmControls(page);

  // Calendar fonts and the sample of the current look.
  Label(page, "CalendarFontLabel", QStringLiteral("Calendar Font ..."), 332, 2, 192, 16);
  fxFontBox = Place<TfxFontNameComboBox>(page, "fxFontBox", 332, 18, 192, 21);
  fxFontBox->setToolTip(QStringLiteral("Select Calendar Font"));
  SetUpCalendarFontBox(fxFontBox);
  fxFontBox->OnChange = [this](TfxCustomComboBox *) { fxFontBoxChange(); };
  ComboBox1 = Place<QComboBox>(page, "ComboBox1", 332, 42, 192, 22);
  Label(page, "FontSizeLabel", QStringLiteral("Font Size"), 332, 68, 56, 16);
  // The up-down is only its arrows, beside the edit that shows the size.
  Edit1 = Place<QLineEdit>(page, "Edit1", 388, 66, 26, 22);
  Edit1->setText(QStringLiteral("9"));
  UpDown4 = Place<QSpinBox>(page, "UpDown4", 414, 66, 18, 22);
  UpDown4->setRange(9, 15);
  UpDown4->setValue(9);
  UpDown4->setToolTip(QStringLiteral("Change Font Size"));
  Button3 = Place<QPushButton>(page, "Button3", 434, 66, 90, 22);
  Button3->setText(QStringLiteral("Save Scheme"));
  ComboBox3 = Place<QComboBox>(page, "ComboBox3", 332, 90, 192, 22);
  ComboBox3->setToolTip(QStringLiteral("Select Calendar Font"));
  Shape7 = Panel(page, "Shape7", 332, 116, 192, 18);
  Label70 = Label(Shape7, "Label70", QString(), 2, 1, 188, 16);
  Shape2 = Panel(page, "Shape2", 332, 134, 192, 92);
  BuildPreferencesSample(Shape2);
  Shape8 = Panel(page, "Shape8", 332, 226, 192, 18);
  Label71 = Label(Shape8, "Label71", QString(), 2, 1, 188, 16);

  // The four page pictures: calendar, moon phases, events, astronomy.
  ThumbNail0 = Image(page, "ThumbNail0", 332, 250, 46, 36);
  ThumbNail1 = Image(page, "ThumbNail1", 380, 250, 46, 36);
  Thumbnail2 = Image(page, "Thumbnail2", 428, 250, 46, 36);
  Thumbnail3 = Image(page, "Thumbnail3", 476, 250, 46, 36);

  BitBtnApply = Place<QPushButton>(page, "BitBtnApply", 424, 396, 100, 26);
  BitBtnApply->setText(QStringLiteral("Save Settings"));
  BitBtnApply->setToolTip(QStringLiteral("Save Preferences"));
  SaveStatusLabel = Label(page, "SaveStatusLabel", QString(), 332, 376, 192, 16);
  SaveStatusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

namespace {
// A heading or day label of the sample month: "Label<number>", right-aligned in
// a 25 by 13 cell at 7 points.
QLabel *SampleLabel(QWidget *sample, int number, int left, int top, bool bold) {
  const QByteArray name = "Label" + QByteArray::number(number);
  QLabel *label = Label(sample, name.constData(), QString(), left, top, 25, 13);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont font = label->font();
  font.setPointSize(7);
  font.setBold(bold);
  label->setFont(font);
  return label;
}
} // namespace

void TOptionsPage::BuildPreferencesSample(QWidget *sample) {
  // A small copy of the day view's month in the colour-scheme sample.
  const int headings[7] = {282, 288, 294, 300, 306, 312, 322};
  const int firstRows[7] = {283, 289, 295, 301, 307, 313, 323};
  for (int c = 0; c < 7; ++c)
    SampleHeadings[c] = SampleLabel(sample, headings[c], 2 + 27 * c, 0, true);
  for (int i = 0; i < 42; ++i) {
    const int r = i / 7, c = i % 7;
    const int number = r < 5 ? firstRows[c] + r : 334 + c;
    SampleCells[i] = SampleLabel(sample, number, 2 + 27 * c, 13 + 13 * r, false);
  }
}
