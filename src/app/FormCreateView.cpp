// The main window's creation after the preferences: the home and favourite
// locations, the upgrade tasks, the data files with the first tick, and the first
// view with the messages of the first starts and the backup of every 21st start.
#include "app/AboutPage.h"
#include "app/HelpPage.h"
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "app/PagesOnFirstVisit.h"
#include "astronomy/AstronomyPage.h"
#include "astronomy/MoonPage.h"
#include "astronomy/PlanetsPage.h"
#include "calendar/CalendarPage.h"
#include "calendar/OnThisDayPage.h"
#include "globe/SundialPage.h"
#include "organiser/AlarmClockGroup.h"
#include "organiser/ContactsPage.h"
#include "organiser/DiaryStore.h"
#include "organiser/EventsPage.h"
#include "printing/ReportsPage.h"
#include "worldtime/LocationPage.h"

#include "app/ControlHandles.h"
#include "app/CreationSteps.h"
#include "app/Registry.h"
#include "app/SettingsCatalogue.h"
#include "calendar/DateTime.h"
#include "calendar/FormatDateTime.h"
#include "platform/AtomicFile.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "platform/OSVersion.h"
#include "platform/PathResolver.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsFile.h"
#include "platform/Sound.h"
#include "tools/SystemServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace SK = SettingsKeys;

namespace {

const QString kVersion = QStringLiteral("v1.02");
const QString kBuild = QStringLiteral("1");
const QString kReleaseDate = QStringLiteral("15th September 2008");

QString NowText(const QString &pattern) {
  return FormatDateTime(pattern, QDateTimeToDateTime(HomeNow()));
}

} // namespace

// The run-log checkpoint of a step of the locations-to-first-view stages: rising
// from 21533 at the zone list to 23769 when the creation ends, so that the last
// number in the log names the step that did not finish.
static int CreationCheckpoint(int step) {
  return 21533 + (step - 50) * (23769 - 21533) / (89 - 50);
}

// Phase E: locations.
void TForm1::CreationLocations() {
  // The zone list, the favourites and the home with its daylight saving.
  AppendRunLog(CreationCheckpoint(50));
  LoadLocations();
  // Until the home was known, the start's moment and today were the PC's; at home
  // it may be another hour or another date.
  StartTime = QDateTimeToDateTime(HomeNow());
  if (const QDate today = HomeToday(); today != QDate(ShownYear, ShownMonth, ShownDay))
    ShowTodayInDateControls(today);
  AppendRunLog(CreationCheckpoint(57));
  ShowHomeTexts();
  AppendRunLog(CreationCheckpoint(58));
  PreferencesOptionsStage();
  // The scheme names once more, now from QZ600.INI; then the window to the front.
  AppendRunLog(CreationCheckpoint(59));
  ReadSchemeNamesAgain();
  BringWindowToFront();
  if (AlwaysOnTop) {
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    Options().SwitchOnAlwaysOnTop();
  }
}

void TForm1::ShowHomeTexts() {
  // The location line of the Calendar page shows the place and its zone; the
  // real-time texts take it over while they are on.
  if (ForceRefresh || !RealTimeAstronomy)
    Calendar().ShowHomeLine(HomeLocation.HomeLocationZoneText);
  Astronomy().SetLineCaption(TAstronomyPage::TLine::HomeCaption, HomeLocation.HomeLocationText);
  Moon().ShowHomeCaption(HomeLocation.HomeLocationText);
  Planets().ShowHomeCaption(HomeLocation.HomeLocationText);
  ShowDaylightSavingClocks(HomeLocation.HomeDstActive);
  if (!Planets().ManualPickersShown())
    Planets().ShowMomentLine(NowText(QStringLiteral("dddd, d mmmm yyyy")) + QStringLiteral(" at ") +
                             NowText(Settings().Use24HourClock() ? QStringLiteral("hh:nn")
                                                                 : QStringLiteral("h:nn am/pm")));
}

void TForm1::ReadSchemeNamesAgain() {
  // The names in QZ600.INI decide; each keeps the name from SCHEMES.INI when it
  // has none of its own there.
  const TSettingsFile names(SettingsFilePath(ProgramFolder, SettingsFiles::QZ600));
  const int count = std::clamp(SchemeCount, 0, 10);
  while (SchemeNames.size() < count)
    SchemeNames.append(QString());
  for (int n = 1; n <= count; ++n)
    ReadSetting(names, SchemeNameKey(SettingsFiles::QZ600, n), &SchemeNames[n - 1]);
}

void TForm1::BringWindowToFront() {
  // Top-most and back again only changes the window order: raising does that.
  if (isVisible())
    raise();
}

namespace {
// Ends a wait when the window system shows the watched window.
class TExposeWait : public QObject {
public:
  TExposeWait(QWindow *window, QEventLoop &wait) : QObject(window), Wait(wait) {
    window->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Expose)
      QTimer::singleShot(0, &Wait, &QEventLoop::quit);
    return false;
  }

private:
  QEventLoop &Wait;
};
} // namespace

void TForm1::PaintBeforeStartBox() {
  QWindow *window = windowHandle();
  if (!isVisible() || !window)
    return;
  if (!window->isExposed()) {
    // A window system that never shows the window does not hold the start up.
    QEventLoop wait;
    const TExposeWait exposed(window, wait);
    QTimer::singleShot(1000, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
  }
  // Drawn now and put on the screen at once, before the box's loop starts.
  if (window->isExposed())
    repaint();
}

void TForm1::ShowSettingsResetNotices() {
  if (SettingsResetNotices.isEmpty() || ShuttingDown)
    return;
  // The settings were put right behind the user's back: the window comes up
  // for the news even when the start would leave it in the tray.
  Details1Click();
  PaintBeforeStartBox();
  const QStringList notices = std::exchange(SettingsResetNotices, QStringList());
  for (const QString &notice : notices)
    MessageDlg(notice, TMsgKind::Warning, TMsgButtons::Ok);
}

// Phase F: upgrade tasks, data files, first tick.
void TForm1::CreationUpgradeDataFirstTick() {
  AppendRunLog(CreationCheckpoint(60));
  UpgradeRan = UpgradeStage;
  if (UpgradeRan)
    RunUpgradeTasks();
  AppendRunLog(CreationCheckpoint(61));
  OnThisDay().OpenQuotesFile();
  // The home country is line 2 of the home record, which the locations keep.
  AppendRunLog(CreationCheckpoint(62));
  LastShownDate = QDateTimeToDateTime(HomeNow());
  Calendar().ShowPickerDateQuietly(HomeToday());
  AppendRunLog(CreationCheckpoint(63));
  ShowVersionTexts();
  // A scheme number outside 1..10 names no file: the first scheme stands in
  // rather than the start ending on a file name that was never set.
  AppendRunLog(CreationCheckpoint(64));
  LoadChosenEventScheme();
  // The first tick, then the window unless it starts in the tray.
  AppendRunLog(CreationCheckpoint(65));
  Timer1Timer();
  ShowAtStartUp();
  AppendRunLog(CreationCheckpoint(66));
  ApplyStartOptionBoxes();
  AppendRunLog(CreationCheckpoint(67));
  PreferencesDeskClockStage();
  // The diary years; the two extra marks frame the 2010 diary file.
  AppendRunLog(CreationCheckpoint(69));
  AppendRunLog(201002);
  // The picked date is today here.
  const QDate picked = Calendar().PickerDate();
  Diary().LoadDiaryStore(picked.isValid() ? picked.year() : ShownYear);
  AppendRunLog(201007);
}

void TForm1::RunUpgradeTasks() {
  // The installer goes to the Windows folder for later repairs; the shortcuts
  // are made again and the upgrade is marked done.
  const QString installer = ResolvePath(ProgramFolder + QStringLiteral("QZINSTALL.EXE"));
  const QString windows = WindowsDirectory(ProgramFolder);
  if (QFileInfo(installer).isFile()) {
    // The earlier copy stays until the new one is whole.
    QFile in(installer);
    if (in.open(QIODevice::ReadOnly)) {
      const QByteArray bytes = in.readAll();
      if (in.error() == QFileDevice::NoError)
        WriteFileAtomically(ResolvePath(windows + QStringLiteral("QZINSTALL.EXE")), bytes);
    }
  }
  if (OSVersionCode() > 3)
    GenerateXPShortcuts(0);
  else
    Generate98Shortcuts(0);
  UpgradeStage = false;
  WriteSettings(ProgramFolder, {{SK::UpgradeStage, &UpgradeStage}});
  // The old event schemes are converted once.
  bool copyData = false;
  ReadSettings(ProgramFolder, {{SK::CopyData, &copyData}});
  if (copyData) {
    copyData = false;
    WriteSettings(ProgramFolder, {{SK::CopyData, &copyData}});
    UpgradeEventSchemes();
  }
  // The uninstall entry. A registry failure here changes nothing for the running program.
  int status = 0;
  const QString uninstall =
      QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Veltrano");
  RegWriteMachineString(uninstall, QStringLiteral("DisplayName"), QStringLiteral("Veltrano 2008"),
                        status);
  RegWriteMachineString(uninstall, QStringLiteral("UninstallString"),
                        windows + QStringLiteral("QZINSTALL.EXE"), status);
  const QString key = QString::fromLatin1(RegistryKeys::Veltrano);
  if (!ProgramPathIsSet())
    RegWriteMachineString(key, QStringLiteral("Path"), ProgramPathValue(ProgramFolder), status);
  RegWriteMachineString(key, QStringLiteral("Product"), QStringLiteral("2008"), status);
  RegWriteMachineString(key, QStringLiteral("Version"), kVersion, status);
  RegWriteMachineString(key, QStringLiteral("Build"), kBuild, status);
  RegWriteMachineString(key, QStringLiteral("Date"), kReleaseDate, status);
}

QString TForm1::VersionText() const {
  return kVersion + QStringLiteral(" (Build ") + kBuild + QStringLiteral("), ") + kReleaseDate;
}

void TForm1::ShowVersionTexts() {
  const QString about =
      kVersion + QStringLiteral(" (Build ") + kBuild + QStringLiteral("), ") + kReleaseDate;
  const QString thanks = QStringLiteral("Thank you for choosing Veltrano.");
  About().ShowVersionTexts(about, thanks);
  Help().ShowVersionLines(kVersion + QStringLiteral(" (Build ") + kBuild + QStringLiteral("), ") +
                              OSVersionName(OSVersionCode()) + QStringLiteral(", ") + kReleaseDate,
                          thanks);
}

void TForm1::ApplyStartOptionBoxes() {
  Options().ShowStartChoices(NaturePack, ShowSaints, Settings().WeekStartsSunday(),
                             Settings().Use24HourClock());
  WriteSettings(ProgramFolder, {{SK::TimesQZUsed, &StartCount}});
}

// Phase G: the first view, the messages, the backup.
void TForm1::CreationFirstView() {
  AppendRunLog(CreationCheckpoint(70));
  ShowLowerCalendarPanel();
  // The first day view, its quotation, the contacts and the chosen report.
  AppendRunLog(CreationCheckpoint(71));
  DateTimePicker1Change();
  AppendRunLog(CreationCheckpoint(72));
  if (ShowQuotations)
    OnThisDay().ShowDayQuotation();
  AppendRunLog(CreationCheckpoint(73));
  ReadChosenContacts();
  AppendRunLog(CreationCheckpoint(74));
  RestoreChosenReport();
  // A year the diary does not cover leaves the diary views.
  AppendRunLog(CreationCheckpoint(75));
  if (!IsDiaryYear(HomeToday().year()) && (CalendarPanelMode == 3 || CalendarPanelMode == 4))
    Calendar().ShowMoonPhasesView();
  AppendRunLog(CreationCheckpoint(76));
  ShowNewVersionNotice();
  AppendRunLog(CreationCheckpoint(77));
  OnThisDay().LoadOnThisDayFile(ProgramFolder + QStringLiteral("On This Day\\") + OnThisDayStem);
  // The upgrade's message. From here on the window's clock runs: the ticks go on
  // inside the messages the start shows, the first start's among them.
  AppendRunLog(CreationCheckpoint(78));
  if (!ShuttingDown)
    Timer1->start();
  ShowSettingsResetNotices();
  if (UpgradeRan) {
    SetClientWidthForPage();
    BringWindowToFront();
    PaintBeforeStartBox();
    PlaySoundFile(ResolvePath(ProgramFolder + QStringLiteral("Sounds\\DRUM.WAV")));
    MessageDlg(QStringLiteral("Upgrade to Veltrano 2008, v1.02 successful.\rBuild 1, Monday 15th "
                              "September 2008."),
               TMsgKind::Information, TMsgButtons::Ok);
  }
  // A picture pack whose template is gone falls back to the first pack.
  AppendRunLog(CreationCheckpoint(79));
  const QString pack = QStringLiteral("Seasons_Nature_0%1\\").arg(NaturePack);
  if (!QFileInfo(ResolvePath(ProgramFolder + pack + QStringLiteral("Template.jpg"))).isFile()) {
    NaturePack = 1;
    Options().KeepFirstNaturePackOnly();
  }
  AppendRunLog(CreationCheckpoint(80));
  ShowStartCountMessages();
  // The desk clock opens minimised when it was open at the last exit.
  AppendRunLog(CreationCheckpoint(81));
  if (DeskClockOpened) {
    Image3Click();
    MinimiseDeskClock();
    DeskClockOpen = true;
  }
  // The start count on the About page and the first alarm slot on show.
  AppendRunLog(CreationCheckpoint(82));
  About().ShowStartCount(StartCount);
  Options().AlarmClock().Alarm1ButtonClick();
  // The pages not on show give back what they hold.
  AppendRunLog(CreationCheckpoint(83));
  for (int page = 0; page < PageControl1->count(); ++page)
    if (page != PageControl1->currentIndex())
      ReleaseControlHandle(PageControl1->widget(page));
  // The run log is for one start only; a registry failure here is silent.
  AppendRunLog(CreationCheckpoint(84));
  if (RunLogEnabled) {
    int status = 0;
    RegWriteMachineString(QString::fromLatin1(RegistryKeys::WindowsPrograms),
                          QStringLiteral("CRCW"), QStringLiteral("0"), status);
  }
  // The program folder becomes the current folder.
  AppendRunLog(CreationCheckpoint(85));
  ProgramFolder = ComputeProgramFolder();
  QDir::setCurrent(ResolvePath(ProgramFolder));
  AppendRunLog(CreationCheckpoint(86));
  ShowSundialGlobe();
  // The brightness sliders take the stored offsets.
  AppendRunLog(CreationCheckpoint(87));
  Events().SetBrightness(EventsBrightness);
  Moon().SetBrightness(MoonBrightness);
  Astronomy().SetBrightness(AstronomyBrightness);
  // Every 21st start backs the data up.
  AppendRunLog(CreationCheckpoint(88));
  if (StartCount % 21 == 0)
    BackupDataAtStartup();
  AppendRunLog(CreationCheckpoint(89));
  StartingUp = false;
}

void TForm1::ShowLowerCalendarPanel() {
  switch (CalendarPanelMode) {
  case 0:
    Calendar().ShowMoonPhasesView();
    break;
  case 1:
  case 2:
    Calendar().PressPanelButton(CalendarPanelMode);
    Options().ShowCalendarPanelMode(CalendarPanelMode);
    Calendar().CalcMiniCalendar();
    Calendar().ShowMiniCalendarsPanel();
    break;
  case 3:
    Calendar().PressPanelButton(3);
    Calendar().ToolButton55Click();
    break;
  case 4:
    Calendar().PressPanelButton(4);
    Calendar().ToolButton58Click();
    break;
  default:
    break;
  }
}

void TForm1::ReadChosenContacts() {
  // Personal, Business or All; any other stored filter reads nothing.
  const int filter = FavouriteContact;
  if (filter < 0 || filter > 2)
    return;
  // The file is read and checked with the start; a Contacts page still to be
  // made takes the filter, the list and the first contact when it is.
  WhenPageMade(*this, ContactsPage, [this, filter] { Contacts().CheckFilterButton(filter); });
  Contacts().ReadContacts();
  WhenPageMade(*this, ContactsPage, [this] { Contacts().ShowFirstContact(); });
}

void TForm1::RestoreChosenReport() {
  // 12 and the numbers outside 1..23 select nothing; 9 is "3 Month With View",
  // whose selector stores 9.
  const TReportRow *row = ReportByNumber(FavouriteReport);
  if (row)
    Reports().ChooseReport(*row);
}

void TForm1::ShowNewVersionNotice() {
  if (!Creation::NewerVersionAnnounced(LatestVersion, LatestBuild))
    return;
  const TSettingsFile news(ProgramFolder + QStringLiteral("news2008.ini"));
  const QString date = news.ReadString(QStringLiteral("Latest"), QStringLiteral("Date"), QString());
  const QString notice = QStringLiteral("New version of Veltrano ready for download - v") +
                         LatestVersion + QStringLiteral(" (Build ") + LatestBuild +
                         QStringLiteral("), ") + date;
  Help().ShowNewVersionNotice(notice);
}

void TForm1::SetClientWidthForPage() {
  resize(PageControl1->currentIndex() == QZOriginalPage ? 260 : 576, height());
}

void TForm1::ShowStartCountMessages() {
  const QString question = QStringLiteral("\r\rDo you wish to check your home location?");
  switch (StartCount) {
  case 1:
    SetClientWidthForPage();
    BringWindowToFront();
    PaintBeforeStartBox();
    PlaySoundFile(ResolvePath(ProgramFolder + QStringLiteral("Sounds\\DRUM.WAV")));
    MessageDlg(QStringLiteral("Veltrano 2008, v1.02 successfully installed!\rBuild 1, Monday 15th "
                              "September 2008."),
               TMsgKind::Information, TMsgButtons::Ok);
    break;
  case 2: {
    PaintBeforeStartBox();
    const bool zonesDiffer = PcZoneDiffersFromHome();
    const QString first =
        zonesDiffer
            ? QStringLiteral(
                  "Your computer's time zone does not match your selected home time zone!")
            : QStringLiteral("Remember to change your location to match your position on Earth!");
    if (MessageDlg(first + QStringLiteral("\rCurrent Location: ") + HomeLocation.HomeLocationText +
                       question,
                   TMsgKind::Confirmation, TMsgButtons::YesNo) == TMsgResult::Yes) {
      PageControl1->setCurrentIndex(LocationPage);
      Details1Click();
    }
    break;
  }
  case 5:
    PaintBeforeStartBox();
    if (MessageDlg(QStringLiteral("Remember to change your events list to match your "
                                  "country!\rVeltrano defaults to Great Britain for "
                                  "events.\r\rDo you wish to change your event scheme?"),
                   TMsgKind::Confirmation, TMsgButtons::YesNo) == TMsgResult::Yes) {
      PageControl1->setCurrentIndex(EventEditorPage);
      Details1Click();
    }
    break;
  default:
    break;
  }
}

void TForm1::ShowSundialGlobe() {
  Sundial().ShowGlobeAtStart(HomeLocation.HomeLongitude, HomeLocation.HomeLatitude);
  // The Location page's globe takes its saved projection.
  Location().ToolButton39Click();
  Sundial().ShowSavedRegion(RegionView);
}

void TOptionsPage::ShowStartChoices(int naturePack, bool showSaints, bool weekStartsSunday,
                                    bool use24HourClock) {
  ComboBox6->setCurrentIndex(naturePack - 1);
  CheckBox16->setChecked(showSaints);
  SunMonCheckBox->setChecked(weekStartsSunday);
  Hour24CheckBox->setChecked(use24HourClock);
}

void TOptionsPage::KeepFirstNaturePackOnly() {
  const QSignalBlocker block(ComboBox6);
  ComboBox6->clear();
  ComboBox6->addItem(QStringLiteral("Nature 1"));
  ComboBox6->setCurrentIndex(0);
}

void TOptionsPage::SwitchOnAlwaysOnTop() {
  OnTopCheckBox->setChecked(true);
}
