// The main window's creation: from an empty window with its pages to the end of
// the preference reading, in the order the program has always followed, with the
// run-log checkpoints that tell how far a start got.
#include "app/HelpPage.h"
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "astronomy/PlanetsPage.h"
#include "calendar/CalendarPage.h"
#include "globe/SundialPage.h"
#include "organiser/DiaryStore.h"
#include "organiser/EventsPage.h"
#include "printing/ReportsPage.h"
#include "worldtime/LocationPage.h"

#include "app/AppError.h"
#include "app/AstroLibrary.h"
#include "app/CreationSteps.h"
#include "app/FileOperations.h"
#include "app/GuardedSlot.h"
#include "app/Logs.h"
#include "app/Registry.h"
#include "app/SettingsCatalogue.h"
#include "app/StrayTemporaries.h"
#include "calendar/CalendarArithmetic.h"
#include "calendar/FormatDateTime.h"
#include "calendar/MiniViewPage.h"
#include "calendar/OnThisDayFiles.h"
#include "calendar/OnThisDayPage.h"
#include "globe/GlobeLoading.h"
#include "organiser/Contacts.h"
#include "organiser/EventScheme.h"
#include "organiser/OutLookTools.h"
#include "platform/AtomicFile.h"
#include "platform/BulkWriter.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "platform/KeyStore.h"
#include "platform/OSVersion.h"
#include "platform/OversizedFiles.h"
#include "platform/PathResolver.h"
#include "platform/ProcessEnd.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsFile.h"
#include "platform/ShippedFonts.h"
#include "platform/UserCopy.h"
#include "tools/SystemServices.h"
#include "tools/ToolMenus.h"
#include "worldtime/CompareLocations.h"

#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

namespace {

TDateTime Now() {
  const QDateTime now = HomeNow();
  return EncodeDateTime(now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                        now.time().minute(), now.time().second(), now.time().msec());
}

// The program's icon: the shipped picture when there is one, else a drawn moon.
QIcon ProgramIcon(const QString &programFolder) {
  const QString shipped = ResolvePath(programFolder + QStringLiteral("Veltrano.png"));
  if (QFileInfo(shipped).isFile())
    return QIcon(shipped);
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 128));
  painter.drawEllipse(1, 1, 30, 30);
  painter.setBrush(QColor(255, 255, 224));
  painter.drawEllipse(8, 6, 18, 18);
  return QIcon(pixmap);
}

} // namespace

void TForm1::FormCreate() {
  try {
    CreationBasicState();
    CreationGlobeFolderQuotes();
    CreationPicturesWindowLibrary();
    CreationFilesPreferences();
    CreationLocations();
    CreationUpgradeDataFirstTick();
    CreationFirstView();
  } catch (const EProcessEnded &) {
    throw; // a test's stand-in for the end of the process
  } catch (const EAppError &error) {
    // A window left half made is of no use: every error of the creation ends the
    // program through the application's handler.
    AppException(error.Message());
  } catch (const std::exception &error) {
    AppException(QString::fromLocal8Bit(error.what()));
  }
  StartingUp = false;
  WindowMade = true;
  if (!ShuttingDown)
    StartPendingPictures();
  // The main timer runs from here on; its first tick ran inside the creation.
  if (!ShuttingDown)
    Timer1->start();
}

QImage TForm1::LoadRequiredPicture(const QString &relativeName) {
  const QString file = ProgramFolder + relativeName;
  FileError(file);
  QImageReader reader(ResolvePath(file));
  // The program's pictures are never larger than a screen; a huge header is not one.
  reader.setAllocationLimit(64);
  QImage picture = reader.read();
  if (picture.isNull())
    throw EAppError(QStringLiteral("Unable to read the picture %1").arg(file));
  return picture;
}

QImage TForm1::LoadShownPicture(const QString &relativeName, QSize fallbackSize) {
  const QString file = ProgramFolder + relativeName;
  FileError(file);
  QImageReader reader(ResolvePath(file));
  reader.setAllocationLimit(64);
  const QSize headerSize = reader.size();
  QImage picture = reader.read();
  if (!picture.isNull())
    return picture;
  const QString shown = QDir::toNativeSeparators(ResolvePath(file));
  std::fprintf(stderr, "Picture %s not shown: %s\n", qPrintable(shown),
               qPrintable(reader.errorString()));
  AppendLogLine(ErrorLogPath(ProgramFolder), QStringLiteral("Damaged picture: ") +
                                                 LogDateTimeText(CurrentClock().Now()) +
                                                 QStringLiteral(", ") + shown);
  // A header may claim any size; only a plausible one is kept.
  const bool plausible = headerSize.isValid() && headerSize.width() <= 4096 &&
                         headerSize.height() <= 4096 && !headerSize.isEmpty();
  QImage empty(plausible ? headerSize : fallbackSize, QImage::Format_ARGB32_Premultiplied);
  empty.fill(Qt::transparent);
  return empty;
}

void TForm1::ShowPicture(QLabel *image, const QImage &picture) {
  if (image)
    image->setPixmap(QPixmap::fromImage(picture));
}

// Phase A: basic state.
void TForm1::CreationBasicState() {
  StartingUp = true;
  RssLoaded = false;
  const QDateTime now = HomeNow();
  Planets().SetMoment(now.date(), now.time());
  // The separators and formats are fixed for the whole process here; the user's
  // locale gives only the day and month names.
  const TFormatSettings &formats = ProgramFormatSettings();
  // The diary tables start empty.
  for (QString &note : Diary().Diary2010Year)
    note.clear();
  Calendar().ShowMonthNames(formats.LongMonthNames);
  Location().FillDaylightRuleNames();
  // The globes' captions.
  Location().ClearGlobeReadout();
  for (QImage &work : EventWorkPictures) {
    work = QImage(Events().PictureSize(), QImage::Format_RGB888);
    work.fill(QColor(128, 128, 128));
  }
  ApplyEventsImageBrightness();
  ApplyMoonPhaseImageBrightness();
  ApplySunAndMoonImageBrightness();
  // The run log, when the registry switches it on for this start.
  int status = 0;
  QString crcw;
  RegRead(QString::fromLatin1(RegistryKeys::WindowsPrograms), QStringLiteral("CRCW"), status, crcw);
  RunLogEnabled = status == 0 && crcw == QStringLiteral("1");
  if (RunLogEnabled)
    AppendRunLog(0);
  QString outlookPath;
  OutlookFound = OutlookExePath(outlookPath);
  Reports().PrepareReportPrinter();
  AppendRunLog(18768);
  // The shared state's start values.
  GridRebuildPending = true;
  CalendarMode = 0;
  MiniView().ClearSelectedCell();
  Reports().PlaceLongReportButtons();
  Sundial().ClearCompass();
  // The Location and Sundial pages' parsing sets are constants of their code.
}

// Phase B: globe, program folder, quotations file.
void TForm1::CreationGlobeFolderQuotes() {
  // The program folder is known first: the globes look for their files there.
  // It is made, or brought up to date from the shipped one, before any file of
  // it is checked: only a file missing from both ends the start.
  // The key store's problems (unreadable, damaged, not writable, a full disk)
  // are told once each, after the event that met them.
  SetKeyStoreProblemHandler([form = QPointer<TForm1>(this)](const QString &text) {
    QMetaObject::invokeMethod(form.data(), GuardSlot([form, text] {
                                if (form && !form->ShuttingDown)
                                  MessageDlg(text, TMsgKind::Warning, TMsgButtons::Ok);
                              }),
                              Qt::QueuedConnection);
  });
  QStringList unwritten;
  TUserCopyResult copied;
  ProgramFolder = PrepareProgramFolder(&unwritten, &copied);
  UnwrittenProgramFiles = unwritten;
  ProgramFolderWasFilled = copied.WasFilled;
  FlushPendingRunLog();
  RestoreMissingMainSettings(copied);
  SetAsideOversizedStartFiles();
  const QString refused = RefusedProgramPath();
  if (!refused.isEmpty())
    MessageDlg(QStringLiteral("The program folder named in the settings store, %1, already holds "
                              "other files and is not a Veltrano folder, so nothing was copied "
                              "there.\r\rVeltrano runs on %2 instead.")
                   .arg(QDir::toNativeSeparators(refused), QDir::toNativeSeparators(ProgramFolder)),
               TMsgKind::Warning, TMsgButtons::Ok);
  if (!unwritten.isEmpty())
    MessageDlg(Creation::UnwrittenFilesMessage(unwritten), TMsgKind::Warning, TMsgButtons::Ok);
  const QString folder = ProgramFolder;
  Sundial().SetGlobeFolder(folder);
  Location().SetGlobeFolder(folder);
  ConnectGlobePages();
  // The globe's environment and its layers.
  LoadGlobeEnvironment(QStringLiteral("tglobe.env"));
  for (const char *layer : Creation::kGlobeLayerFiles)
    FileError(folder + QString::fromLatin1(layer));
  QStringList layers;
  for (const char *layer : Creation::kGlobeLayerFiles)
    layers << folder + QString::fromLatin1(layer);
  // The Sundial globe takes its marker's layer and every layer file; the Location
  // globe the first two files.
  Sundial().AddGlobeLayers(layers);
  Location().AddGlobeLayers(layers.mid(0, 2));
  SundialBrightness = 128;
  DeskClockOpen = false;
  ShowCount = 0;
  ScreenSaverOn = true;
  // The program folder, then the quotations in it.
  ProgramFolder = ComputeProgramFolder();
  QDir::setCurrent(ProgramFolder);
  // A save killed halfway leaves its temporary file; the old file is whole.
  SweepWrittenFolders(ProgramFolder);
  FileError(ProgramFolder + QStringLiteral("Data\\QUOTES.DAT"));
  QuotesFile.setFileName(ResolvePath(ProgramFolder + QStringLiteral("Data\\QUOTES.DAT")));
  CaptionClock = false;
  NewsletterOnly = false;
  ShowingToday = true;
  // The busy cursor is the toolkit's own; the pickers get their formats.
  Calendar().SetDatePickerFormat(QStringLiteral("dd MMMM yyyy"));
  AppendRunLog(18946);
  // A Linux desktop has no hidden application window to keep off the task bar.
  PageChangeStamp = Now();
  OnThisDay().ShowQuoteEditor(false);
  // The colour lists.
  QStringList colourNames;
  for (const char *name : Creation::kColourNames)
    colourNames << QString::fromLatin1(name);
  Options().ShowClockColourNames(colourNames);
  Reports().SetColourNames(colourNames);
  Reports().ShowReportColour(4);
  SundialStamp = Now();
  WindowHidden = false;
  GlobeRedrawPending = false;
  NewsCheckedOnce = false;
  Reports().EnableReportSpan(false);
  ComparedFavourite = 5;
  Home().Update([](THomeLocation &h) { h.HomeUkFlag = 0; });
  EventsSortByName = true;
  CompareFormPending = FileOpsFormPending = DeskClockFormPending = true;
  AtomicFormPending = true;
  NewCityFormPending = ReplaceFormPending = EventFormPending = true;
  ZoomFormPending = TipsFormPending = true;
  Reports().ShowReportMonths(0, 11);
  AppendRunLog(19009);
}

// Phase C: pictures, window, menus, icon, library, date.
void TForm1::CreationPicturesWindowLibrary() {
  // The event-category pictures.
  for (int n = 0; n < 20; ++n)
    CategoryPictures[n] = LoadShownPicture(Creation::CategoryPictureFile(n));
  AppendRunLog(19093);
  // The moon pictures.
  for (QImage &work : MoonWorkPictures) {
    work = QImage(103, 103, QImage::Format_RGB888);
    work.fill(Qt::black);
  }
  for (std::size_t i = 0; i < Creation::kMoonPictureFiles.size(); ++i) {
    MoonWorkPictures[i] =
        LoadShownPicture(QString::fromLatin1(Creation::kMoonPictureFiles[i]), QSize(103, 103))
            .convertToFormat(QImage::Format_RGB888);
    AppendRunLog(19103 + 10 * static_cast<int>(i));
  }
  // The compare-locations window.
  if (!Form4)
    Form4 = new TForm4(this);
  CompareFormPending = false;
  ShuttingDown = false;
  StartCount = 0;
  StartTime = Now();
  // The screen's size.
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    PlaceFrame(Creation::CreationWindowPosition(screen->geometry().size(), TaskbarOffset));
  resize(536, 454);
  // A Linux window manager keeps its window menu to itself; the main menu's
  // commands stay on the tray menu.
  // What the system offers: menus, fonts folder, shortcuts.
  const int code = OSVersionCode();
  ToolMenus().ShowItemsOfSystem(code);
  // The four date pickers keep the range they were made with.
  // The date of the last backup.
  LastBackupText = Creation::LastBackupTextFrom(WindowsDirectory(ProgramFolder) +
                                                QStringLiteral("QZ2003 BACKUP\\DATA.INI"));
  Help().ShowStatusLine(LastBackupText);
  AppendRunLog(19786);
  // The display's colour depth.
  int depth = 0, width = 0, height = 0;
  GetResolution(depth, width, height);
  if (depth > 0 && depth < 16 && !ChangeDisplayMode(width, height, 32))
    ChangeDisplayMode(width, height, 16);
  AppendRunLog(19799);
  // The application's handler is in place (start-up installs AppException).
  ApplicationHelpFile = ProgramFolder + QStringLiteral("QZMANUAL.HLP");
  ConversionPrecision = 8;
  ShortcutEntryCount = 0;
  AddTrayIcon();
  AppendRunLog(19835);
  LoadAstronomyLibrary();
  AppendRunLog(19842);
  // The tab bar of this toolkit has one row and scrolls.
  // Today, and a PC date before 2000 refused.
  const QDate today = HomeToday();
  if (today.year() < 2000) {
    AppendRunLog(19880);
    ShuttingDown = true;
    StopTimers();
    MessageDlg(QStringLiteral("Your PC System date is before 2000 AD! \rPlease change your system "
                              "date to the correct year!\r\rVeltrano will now close down."),
               TMsgKind::Error, TMsgButtons::Ok);
    // Freeing the library is a tear-down duty of the process end.
    CurrentProcessEnd().End(1);
  }
  AppendRunLog(19891);
  ShowTodayInDateControls(today);
  ColourTarget = 0;
  AppendRunLog(19976);
}

void TForm1::ShowTodayInDateControls(const QDate &today) {
  ShownYear = today.year();
  ShownMonth = today.month();
  ShownDay = today.day();
  Calendar().ShowMonthAndYear(today);
  OnThisDayStem = Creation::OnThisDayStem(today.year(), today.month(), today.day());
  OnThisDay().SetDateQuietly(today);
  MiniView().SetDateQuietly(today);
  Events().ShowYear(today.year());
}

void TCalendarPage::ShowMonthNames(const std::array<QString, 12> &names) {
  for (int m = 0; m < 12; ++m)
    MonthItems[m]->setText(names[static_cast<std::size_t>(m)]);
}

void TCalendarPage::SetDatePickerFormat(const QString &format) {
  DateTimePicker1->setDisplayFormat(format);
}

void TCalendarPage::ShowMonthAndYear(const QDate &date) {
  UpDown10->setValue(date.month());
  UpDown7->setValue(date.year());
  LeapImage->setVisible(CalIsLeapYear(date.year()));
}

void TForm1::AddTrayIcon() {
  const QIcon icon = ProgramIcon(ProgramFolder);
  setWindowIcon(icon);
  QApplication::setWindowIcon(icon);
  TrayTip = QStringLiteral("2008");
  InstallMainTrayIcon(icon);
}

void TForm1::LoadAstronomyLibrary() {
  AstroLibLoaded = false;
  // Part of the program, not of the user's data: always the one beside the
  // executable, so that a rebuilt library is the one used.
  const QString library = ShippedFolder() + QString::fromLatin1(kAstroLibraryFile);
  FileError(library);
  AstroLibLoaded = AstroLibHandle().Load(ResolvePath(library));
  if (!AstroLibLoaded) {
    // A library file that is there but will not load is as good as missing: every
    // sun and moon text depends on it, so the start ends with the missing-file
    // report rather than running on without it.
    ShuttingDown = true;
    StopTimers();
    MessageDlg(MissingFileMessage(library), TMsgKind::Error, TMsgButtons::Ok);
    AppendLogLine(ErrorLogPath(ProgramFolder), MissingFileLogLine(CurrentClock().Now(), library));
    CurrentProcessEnd().End(1);
  }
  CurrentProcessEnd().AddTearDown([] { AstroLibHandle().Free(); });
}

// Phase D: files, preferences, first start.
void TForm1::CreationFilesPreferences() {
  // The settings files and sounds the program needs.
  for (const char *file : Creation::kRequiredFiles)
    FileError(ProgramFolder + QString::fromLatin1(file));
  const bool countUnknown =
      ReplaceDamagedSettingsFiles() || MainSettingsWereMissing || StartCountUnreadable();
  PreferencesLinkStage();
  // The buttons' pictures come with the appearance's image lists.
  GiveButtonImages();
  // The fonts the program needs.
  for (const char *font : Creation::kRequiredFonts)
    CheckRequiredFont(QString::fromLatin1(font));
  RegisterWindowsFonts();
  // The font boxes were filled before the shipped fonts were registered.
  Options().RefreshFontList();
  Reports().RefreshReportFontList();
  Options().FillPlainFontList();
  // The first start's tasks, then the start count. A count lost with a damaged
  // or missing settings file is no first start: its tasks would overwrite the
  // user's files (the On This Day texts, the factory backup) and its messages
  // would be wrong.
  if (countUnknown && StartCount < 2)
    StartCount = 2;
  const int storedCount = StartCount;
  // A count of 0 in a folder the program filled before comes from settings put
  // back to their first values (the factory restore, the user's own reset): the
  // first start's box and count follow, but nothing the user may have changed
  // since the real first start is written over.
  const bool reset = storedCount == 0 && ProgramFolderWasFilled;
  if (storedCount == 0)
    FirstStartTasks(reset);
  else if (FileOps::FactoryBackupUnfinished(ProgramFolder))
    FileOps::MakeFactoryBackup(ProgramFolder, ShippedFolder());
  StartCount = storedCount + 1;
  if ((storedCount == 0 && !reset) || OnThisDaySplitUnfinished(ProgramFolder))
    OnThisDay().SplitOnThisDay();
  // The stored options, the start page and the pictures.
  ApplyStoredOptions();
  ApplyStartPage();
  PreferencesPictureStage();
}

namespace {
// The program's own copy of a file of the program folder: the shipped file, else
// the factory copy the first start kept ("Backups\\" + the file, the settings
// files of the folder itself under "Backups\\INI\\").
QString OwnCopyOf(const QString &programFolder, const QString &file) {
  const QString shipped = ResolvePath(ShippedFolder() + file);
  if (QFileInfo(shipped).isFile())
    return shipped;
  return ResolvePath(programFolder + QStringLiteral("Backups\\") +
                     (file.contains(QLatin1Char('\\')) ? file : QStringLiteral("INI\\") + file));
}

// Puts the settings file source whole in path's place; false when it cannot be
// read whole, is larger than any settings file, or cannot be written.
bool PutSettingsCopy(const QString &source, const QString &path) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly) || in.size() > TSettingsFile::kMaxFileSize)
    return false;
  const QByteArray bytes = in.readAll();
  return in.error() == QFileDevice::NoError && WriteFileAtomically(path, bytes);
}

// Why a settings file cannot be read as one, or empty when it can.
QString SettingsFileDamage(const QString &path, bool needsStartCount) {
  const QFileInfo info(path);
  if (!info.isFile())
    return QStringLiteral("it is not a file");
  if (info.size() > TSettingsFile::kMaxFileSize)
    return QStringLiteral("it is larger than any settings file (%1 bytes)").arg(info.size());
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    return QStringLiteral("it cannot be read: %1").arg(f.errorString());
  f.close();
  if (needsStartCount) {
    const TSettingsFile settings(path);
    if (!settings.ValueExists(QStringLiteral("Settings"), QStringLiteral("Times QZ Used: ")))
      return QStringLiteral("its content is damaged");
  }
  return QString();
}

} // namespace

void TForm1::RestoreMissingMainSettings(const TUserCopyResult &copied) {
  MainSettingsWereMissing = false;
  if (!copied.WasFilled)
    return;
  const QString file = QString::fromLatin1(SettingsFiles::QZ600);
  const QString path = ResolvePath(ProgramFolder + file);
  // The update of the copy has already put the shipped file back; otherwise the
  // shipped file, else the factory copy the first start kept, goes in its place.
  if (!copied.Copied.contains(file, Qt::CaseInsensitive)) {
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
      return;
    // None to put back: the check of the settings files ends the start with its message.
    if (!PutSettingsCopy(OwnCopyOf(ProgramFolder, file), path))
      return;
  }
  MainSettingsWereMissing = true;
  const QString shown = QDir::toNativeSeparators(path);
  AppendLogLine(ErrorLogPath(ProgramFolder), QStringLiteral("Missing settings file: ") +
                                                 LogDateTimeText(CurrentClock().Now()) +
                                                 QStringLiteral(", ") + shown);
  SettingsResetNotices << QStringLiteral(
                              "The settings file %1 was missing.\r\rThe program's own copy was put "
                              "in its place, so these settings are back to their first values. "
                              "No other file was changed: your On This Day texts, events, diaries, "
                              "contacts and locations are as you left them.")
                              .arg(shown);
}

namespace {
constexpr qint64 kMegabyte = 1024 * 1024;
// The files of the program folder that a start reads whole, each with a size far
// above any real one (the shipped ones are a few kilobytes; a user's own lists
// may grow, the map layers most).
struct TStartFileLimit {
  const char *File;
  qint64 MaxBytes;
};
constexpr TStartFileLimit kStartFileLimits[] = {
    {"tglobe.env", 4 * kMegabyte},
    {"TIMESERVER.TXT", kMegabyte},
    {"Data\\TimeZones.TXT", kMegabyte},
    {"Data\\Memorised Locations.TXT", 4 * kMegabyte},
    {"Data\\User Defined.TXT", 4 * kMegabyte},
    {"Data\\Place Zones.TXT", 4 * kMegabyte},
    {"Data\\UK.TXT", 4 * kMegabyte},
    {"Data\\Europe.TXT", 4 * kMegabyte},
    {"Data\\North America.TXT", 4 * kMegabyte},
    {"Data\\South America.TXT", 4 * kMegabyte},
    {"Data\\Africa.TXT", 4 * kMegabyte},
    {"Data\\Middle East.TXT", 4 * kMegabyte},
    {"Data\\Asia.TXT", 4 * kMegabyte},
    {"Data\\Australasia.TXT", 4 * kMegabyte},
    {"Data\\Caribbean.TXT", 4 * kMegabyte},
    {"Data\\CONTACTS.TXT", std::max(8 * kMegabyte, kContactsFileMaxBytes)},
    {"Data\\Scheme601.TXT", std::max(4 * kMegabyte, kSchemeFileMaxBytes)},
    {"Data\\Scheme602.TXT", std::max(4 * kMegabyte, kSchemeFileMaxBytes)},
    {"Data\\Scheme603.TXT", std::max(4 * kMegabyte, kSchemeFileMaxBytes)},
    {"Data\\Scheme604.TXT", std::max(4 * kMegabyte, kSchemeFileMaxBytes)},
    {"Data\\Scheme605.TXT", std::max(4 * kMegabyte, kSchemeFileMaxBytes)},
    {"Data\\Scheme606.TXT", std::max(4 * kMegabyte, kSchemeFileMaxBytes)},
    {"Data\\Scheme607.TXT", std::max(4 * kMegabyte, kSchemeFileMaxBytes)},
    {"Data\\Scheme608.TXT", std::max(4 * kMegabyte, kSchemeFileMaxBytes)},
    {"Data\\Scheme609.TXT", std::max(4 * kMegabyte, kSchemeFileMaxBytes)},
    {"Data\\Scheme610.TXT", std::max(4 * kMegabyte, kSchemeFileMaxBytes)},
};
} // namespace

void TForm1::SetAsideOversizedStartFiles() {
  QStringList lines;
  std::vector<TStartFileLimit> limits(std::begin(kStartFileLimits), std::end(kStartFileLimits));
  for (const char *layer : Creation::kGlobeLayerFiles)
    limits.push_back({layer, 64 * kMegabyte});
  for (const TStartFileLimit &limit : limits) {
    const QString file = QString::fromLatin1(limit.File);
    const QString path = ResolvePath(ProgramFolder + file);
    // The factory backup keeps only the data files.
    const QString replacement = file.startsWith(QStringLiteral("Data\\"))
                                    ? OwnCopyOf(ProgramFolder, file)
                                    : ResolvePath(ShippedFolder() + file);
    const std::optional<TOversizedFile> aside =
        SetAsideIfOversized(path, limit.MaxBytes, replacement);
    if (!aside)
      continue;
    lines << OversizedFileLine(*aside);
    AppendLogLine(ErrorLogPath(ProgramFolder),
                  QStringLiteral("Oversized file: ") + LogDateTimeText(CurrentClock().Now()) +
                      QStringLiteral(", ") + QDir::toNativeSeparators(aside->Path));
  }
  if (!lines.isEmpty())
    MessageDlg(QStringLiteral("Veltrano found files far larger than any of their kind, which would "
                              "have held the start up for a long time:\r\r") +
                   lines.join(QStringLiteral("\r")) +
                   QStringLiteral("\r\rEach was kept whole beside its place."),
               TMsgKind::Warning, TMsgButtons::Ok);
}

bool TForm1::StartCountUnreadable() {
  const QString path = ResolvePath(ProgramFolder + QString::fromLatin1(SettingsFiles::QZ600));
  const TSettingsFile settings(path);
  const QString section = QStringLiteral("Settings"), key = QStringLiteral("Times QZ Used: ");
  if (!settings.ValueExists(section, key))
    return false; // a file without its count was set aside as damaged
  const QString text = settings.ReadString(section, key, QString()).trimmed();
  bool number = false;
  const int count = text.toInt(&number);
  if (number && count >= 0)
    return false;
  SettingsResetNotices << QStringLiteral(
                              "The start count in %1 could not be read (\"%2\"), so Veltrano "
                              "counts on as after its first starts. Every other setting was kept.")
                              .arg(QDir::toNativeSeparators(path), text);
  return true;
}

bool TForm1::ReplaceDamagedSettingsFiles() {
  bool countUnknown = false;
  for (const char *name : Creation::kRequiredFiles) {
    const QString file = QString::fromLatin1(name);
    if (!file.endsWith(QStringLiteral(".INI"), Qt::CaseInsensitive))
      continue;
    const bool mainFile = file == QLatin1String(SettingsFiles::QZ600);
    const QString path = ResolvePath(ProgramFolder + file);
    const QString damage = SettingsFileDamage(path, mainFile);
    if (damage.isEmpty())
      continue;
    if (mainFile)
      countUnknown = true;
    const QString shown = QDir::toNativeSeparators(path);
    const QString aside = UnusedAsideName(path);
    // A folder moves aside as a whole; a file that cannot be read still can.
    const bool movedAside = QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()
                                ? QDir().rename(path, aside)
                                : QFile::rename(path, aside);
    // The copy is written whole, so a full disk leaves no half a settings file.
    const bool replaced = movedAside && PutSettingsCopy(OwnCopyOf(ProgramFolder, file), path);
    AppendLogLine(ErrorLogPath(ProgramFolder), QStringLiteral("Damaged settings file: ") +
                                                   LogDateTimeText(CurrentClock().Now()) +
                                                   QStringLiteral(", ") + shown +
                                                   QStringLiteral(": ") + damage);
    if (replaced)
      SettingsResetNotices
          << QStringLiteral("The settings file %1 could not be used: %2.\r\rIt was kept as %3 "
                            "and the program's own copy was put in its place, so these settings "
                            "are back to their first values. No other file was changed.")
                 .arg(shown, damage, QDir::toNativeSeparators(aside));
    else
      SettingsResetNotices
          << QStringLiteral("The settings file %1 could not be used: %2.\r\rIt could not be "
                            "replaced either, so the program runs on the first values of these "
                            "settings and cannot save them until the file is mended or removed.")
                 .arg(shown, damage);
  }
  return countUnknown;
}

void TForm1::CheckRequiredFont(const QString &fontFile) {
  const QString folder =
      OSVersionCode() > 3 ? QStringLiteral("FONTS\\") : QStringLiteral("SYSTEM\\");
  const QString path = WindowsDirectory(ProgramFolder) + folder + fontFile;
  if (QFileInfo(ResolvePath(path)).isFile())
    return;
  ShuttingDown = true;
  StopTimers();
  MessageDlg(QStringLiteral("Veltrano fonts missing! \r\r") + path +
                 QStringLiteral("\r\rPlease re-install Veltrano."),
             TMsgKind::Error, TMsgButtons::Ok);
  AppendLogLine(ErrorLogPath(ProgramFolder), QStringLiteral("Last Program Termination: ") +
                                                 LogDateTimeText(CurrentClock().Now()) +
                                                 QStringLiteral(", ") + path);
  CurrentProcessEnd().End(1);
}

void TForm1::RegisterWindowsFonts() {
  RegisterShippedFonts(ResolvePath(WindowsDirectory(ProgramFolder) + QStringLiteral("FONTS\\")));
}

void TForm1::FirstStartTasks(bool afterReset) {
  // The entries below reach the key store in one save, together or not at all.
  TKeyStoreBatch entries;
  const int code = OSVersionCode();
  // The desktop shortcuts.
  if (code > 3)
    GenerateXPShortcuts(1);
  else
    Generate98Shortcuts(1);
  // Where the program folder is.
  int status = 0;
  const QString key = QString::fromLatin1(RegistryKeys::Veltrano);
  if (!ProgramPathIsSet())
    RegWriteMachineString(key, QStringLiteral("Path"), ProgramPathValue(ProgramFolder), status);
  RegWriteMachineString(key, QStringLiteral("Product"), QStringLiteral("2008"), status);
  RegWriteMachineString(key, QStringLiteral("Version"), QStringLiteral("v1.02"), status);
  RegWriteMachineString(key, QStringLiteral("Build"), QStringLiteral("1"), status);
  RegWriteMachineString(key, QStringLiteral("Date"), QStringLiteral("15th September 2008"), status);
  // The font list.
  Options().FillPlainFontList();
  Options().ComboBox3Change();
  Options().ShowSchemeFontName(CalendarSchemeTable[kCurrentScheme].FontName);
  // The uninstall entry.
  const QString uninstall =
      QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Veltrano");
  RegWriteMachineString(uninstall, QStringLiteral("DisplayName"), QStringLiteral("Veltrano 2005"),
                        status);
  RegWriteMachineString(uninstall, QStringLiteral("UninstallString"),
                        WindowsDirectory(ProgramFolder) + QStringLiteral("QZINSTALL.EXE"), status);
  // The factory backup that the start-up's restores copy back, taken from the
  // shipped folder. After a reset the one the real first start made stays.
  if (!afterReset || !TBulkWriter::Complete(FileOps::FactoryBackupMarker(ProgramFolder)))
    FileOps::MakeFactoryBackup(ProgramFolder, ShippedFolder());
}

void TForm1::ApplyStoredOptions() {
  // "Manual" has always meant the same as "Automatic".
  if (HomeLocation.DaylightType == 1)
    Home().Update([](THomeLocation &h) { h.DaylightType = 0; });
  const QString caption = HideDesktopIcons ? QStringLiteral("Show Desktop Icons")
                                           : QStringLiteral("Hide Desktop Icons");
  ToolMenus().ShowHideDesktopIconsCaption(caption);
  Options().ShowStoredOptions();
}

void TForm1::ApplyStartPage() {
  if (StartPage == 9)
    StartPage = 0;
  // A page number outside the page control starts on the Calendar page.
  if (StartPage < 0 || StartPage >= PageCount)
    StartPage = 0;
  Options().ShowStartPage(StartPage);
  PageControl1->setCurrentIndex(StartPage);
}
