/*
 * Builds the diagnostics report text and the small file-system helpers around it.
 * DiagnosticsReportText writes the machine's facts as lines, copies each settings file through
 * SettingsBlock, lists each program folder through FolderListing and appends the error log. All of
 * it gathers in one TReport, whose Bytes give the file's encoding at the end. DriveSpace fills the
 * drive sizes the report prints, and CountFilesRecursive splits a wildcard pattern into folder and
 * name, then walks the tree through CountIn. Relative names are written with backslashes and go
 * through ResolvePath before the file system is touched.
 */
#include "app/DiagnosticsReport.h"

#include "platform/Cp1252.h"
#include "platform/PathResolver.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

#include <array>
#include <cmath>

namespace {

// The report as a text file: a line and CR LF, or a file copied whole. A
// report whose text Windows-1252 holds has the bytes it always had; one with
// any other character (a folder's name, a copied UTF-8 file) is UTF-8 whole.
class TReport {
public:
  // Appends the text and CR LF; with no argument it writes an empty line.
  void Line(const QString &text = QString()) {
    Text += text;
    Text += QLatin1String("\r\n");
  }
  // The copied file's bytes are decoded into the same text, so Bytes encodes them together with
  // the lines around them; no CR LF is added after them.
  void Raw(const QByteArray &bytes) { Text += DecodeTextFile(bytes); }
  QByteArray Bytes() const { return TextFileBytes(Text); }
  QString Text;
};

struct TSettingsBlock {
  const char *File;    // under the base folder
  const char *Missing; // the missing line
};

// Heading names are the files' names; a missing file is named in capitals.
constexpr std::array<TSettingsBlock, 15> kSettingsBlocks = {{
    {"QZ600.INI", ">>> QZ600.INI MISSING <<<"},
    {"QZ2002.INI", ">>> QZ2002.INI MISSING <<<"},
    {"QZ2003.INI", ">>> QZ2003.INI MISSING <<<"},
    {"QZ2003UP.INI", ">>> QZ2003UP.INI MISSING <<<"},
    {"QZ2004.INI", ">>> QZ2004.INI MISSING <<<"},
    {"QZ2005.INI", ">>> QZ2005.INI MISSING <<<"},
    {"QZ2006.INI", ">>> QZ2006.INI MISSING <<<"},
    {"Data\\User Defined.TXT", ">>> USER DEFINED.TXT MISSING <<<"},
    {"Data\\Memorised Locations.TXT", ">>> MEMORISED LOCATIONS.TXT MISSING <<<"},
    {"Data\\SCHEMES.INI", ">>> SCHEMES.INI MISSING <<<"},
    {"QZCLOCK.INI", ">>> QZCLOCK.INI MISSING <<<"},
    {"CONTRAST.INI", ">>> CONTRAST.INI MISSING <<<"},
    {"TIMESERVER.TXT", ">>> TIMESERVER.TXT MISSING <<<"},
    {"TIMEMEMO.INI", ">>> TIMEMEMO.INI MISSING <<<"},
    {"NEWS2008.INI", ">>> NEWS2008.INI MISSING <<<"},
}};

// Each month's folder is named by its days of the year in leap-year numbering (February ends at
// 60, December at 366); each is listed under "On This Day/".
constexpr std::array<const char *, 12> kOnThisDayMonths = {
    "001 - 031 January",   "032 - 060 February", "061 - 091 March",    "092 - 121 April",
    "122 - 152 May",       "153 - 182 June",     "183 - 213 July",     "214 - 244 August",
    "245 - 274 September", "275 - 305 October",  "306 - 335 November", "336 - 366 December"};

// A relative name of the report the way this system writes paths.
QString Native(const char *relative) {
  // Used only for headings: "Data\\SCHEMES.INI" becomes "Data/SCHEMES.INI"; the file itself is
  // found through ResolvePath.
  return QString::fromLatin1(relative).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// Two whole divisions round down: 1572863 bytes gives 1 MB.
qint64 Megabytes(qint64 bytes) {
  return bytes / 1024 / 1024;
}

// A missing file gets its capitalised line, underlined, then a blank line. A present file gets a
// heading with Base and the native name, a blank line and then its bytes whole. `first` leaves out
// the leading blank line in both cases; `noGapWhenPresent` leaves it out only when the file
// exists.
void SettingsBlock(TReport &report, const QString &base, const TSettingsBlock &block, bool first,
                   bool noGapWhenPresent) {
  const QString path = ResolvePath(base + QString::fromLatin1(block.File));
  const QFileInfo info(path);
  if (!info.isFile()) {
    if (!first)
      report.Line();
    const QString missing = QString::fromLatin1(block.Missing);
    report.Line(missing);
    // The underline is as long as the missing line: ">>> QZ600.INI MISSING <<<" has 25 characters,
    // so 25 '='.
    report.Line(QString(missing.size(), QLatin1Char('=')));
    report.Line();
    return;
  }
  // DiagnosticsReportText passes noGapWhenPresent for index 4 (QZ2004.INI), which then follows the
  // previous file's bytes directly.
  if (!first && !noGapWhenPresent)
    report.Line();
  report.Line(QStringLiteral(">>> ") + base + Native(block.File) + QStringLiteral(" <<<"));
  report.Line();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    report.Line(QStringLiteral("(this file cannot be read: ") + file.errorString() +
                QStringLiteral(")"));
    return;
  }
  // Nothing follows the copied bytes; the next block supplies its own blank line.
  report.Raw(file.readAll());
}

// The heading is Registered plus the relative name as given. A folder that does not exist gets the
// heading alone; one that cannot be read gets a note under it.
void FolderListing(TReport &report, const QString &registered, const QString &relative) {
  const QString heading = registered + relative;
  report.Line(heading);
  const QFileInfo folder(ResolvePath(heading));
  if (!folder.exists())
    return;
  QDir dir(folder.absoluteFilePath());
  if (!folder.isDir() || !folder.isReadable() || !dir.isReadable()) {
    report.Line(QStringLiteral("(this folder cannot be read)"));
    return;
  }
  // Listed by name, as the system's file manager shows a folder; sub-folders
  // are left out.
  const QFileInfoList entries =
      dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
  // Entries come in case-insensitive name order, one FolderListingLine each.
  for (const QFileInfo &entry : entries)
    report.Line(FolderListingLine(entry.lastModified(), entry.fileName(), entry.size()));
}

// `folder` must end in '/'. This folder's files come first, sorted by name, and each match
// overwrites lastPath, so it ends as the last match in walk order. Sub-folders come next, to depth
// 64: the root is depth 0, and folders 64 levels down still have their files counted.
void CountIn(const QString &folder, const QRegularExpression &match, int depth, int &count,
             QString &lastPath) {
  const QDir dir(folder);
  for (const QFileInfo &file :
       dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
    if (match.match(file.fileName()).hasMatch()) {
      lastPath = folder + file.fileName();
      ++count;
    }
  }
  // Deep enough for any real tree; a bound keeps a hostile tree from exhausting
  // the stack.
  if (depth >= 64)
    return;
  for (const QFileInfo &sub :
       dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
    // QDir::Hidden lists dot-names, so they are skipped here. Symbolic links are skipped too, so a
    // loop of links cannot recurse.
    if (sub.fileName().startsWith(QLatin1Char('.')) || sub.isSymLink())
      continue;
    CountIn(folder + sub.fileName() + QLatin1Char('/'), match, depth + 1, count, lastPath);
  }
}

} // namespace

// Both -1 on failure; DiagnosticsReportText prints such a drive as 0 MB and 0 MB.
bool DriveSpace(const QString &Root, qint64 &Free, qint64 &Total) {
  const QStorageInfo storage(Root);
  if (!QFileInfo(Root).isDir() || !storage.isValid() || !storage.isReady()) {
    Free = -1;
    Total = -1;
    return false;
  }
  Free = storage.bytesAvailable();
  Total = storage.bytesTotal();
  return true;
}

// "Data\\*.TXT" gives the folder "Data/" (resolved) and the name "*.TXT"; a pattern without a
// separator searches "./". A pattern ending in a separator has no name, so nothing is counted.
// Count and LastPath are not reset, so successive calls add up.
void CountFilesRecursive(const QString &Pattern, int &Count, QString &LastPath) {
  QString pattern = Pattern;
  pattern.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const qsizetype cut = pattern.lastIndexOf(QLatin1Char('/'));
  const QString last = pattern.mid(cut + 1);
  QString folder = cut >= 0 ? ResolvePath(pattern.left(cut + 1)) : QStringLiteral("./");
  // Restores the trailing '/' that CountIn's path building relies on.
  if (!folder.endsWith(QLatin1Char('/')))
    folder += QLatin1Char('/');
  if (last.isEmpty())
    return;
  // Anchored: "*.EXE" matches the whole name.
  const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(last),
                                 QRegularExpression::CaseInsensitiveOption);
  CountIn(folder, match, 0, Count, LastPath);
}

// rightJustified pads with leading spaces and does not truncate, so a name longer than 40
// characters pushes the rest of the line right.
QString FolderListingLine(const QDateTime &LastWrite, const QString &Name, qint64 Size) {
  return LastWrite.toString(QStringLiteral("dd/MM/yyyy hh:mm")) + Name.rightJustified(40) +
         QStringLiteral(" - ") + QString::number(Size);
}

// Base must end in a separator; the backslash name goes through ResolvePath.
QString DiagnosticsReportPath(const QString &Base) {
  return ResolvePath(Base + QStringLiteral("Diagnostics\\DIAGNOSE.TXT"));
}

// The sections, in order: facts, version lines, folders, "Path", drives, browser, devices, video,
// formats, the 15 settings blocks, three blank lines, the folder listings and the error log when
// it exists.
QByteArray DiagnosticsReportText(const TDiagnosticFacts &Facts, const QString &Base,
                                 const QString &Registered, const QString &PathValue) {
  TReport report;
  report.Line(Facts.SystemName);
  // TotalMemoryMB is already text, so it is joined as it is.
  report.Line(Facts.TotalMemoryMB + QStringLiteral(" MB"));
  report.Line();
  report.Line(QStringLiteral("v1.02"));
  report.Line(QStringLiteral("Build 1"));
  report.Line(QStringLiteral("15th September 2008"));
  report.Line();
  report.Line(Facts.WindowsFolder);
  report.Line(Facts.TempFolder);
  report.Line();
  report.Line(PathValue);
  report.Line();
  for (const TReportDrive &drive : Facts.Drives) {
    // A negative Total marks a drive whose space DriveSpace could not read.
    const bool read = drive.Total >= 0;
    report.Line(drive.Root + QStringLiteral(" Size: ") +
                QString::number(read ? Megabytes(drive.Total) : 0) + QStringLiteral(" MB") +
                QStringLiteral(", Free: ") + QString::number(read ? Megabytes(drive.Free) : 0) +
                QStringLiteral(" MB"));
  }
  report.Line();
  report.Line(Facts.BrowserVersion.isEmpty()
                  ? QStringLiteral("Internet Explorer not installed!")
                  : QStringLiteral("Internet Explorer %1 installed").arg(Facts.BrowserVersion));
  report.Line();
  report.Line(Facts.Mouse ? QStringLiteral("Mouse located.") : QStringLiteral("Mouse not found!"));
  report.Line(Facts.SoundCard ? QStringLiteral("Sound Card located.")
                              : QStringLiteral("Sound Card not found!"));
  report.Line(QStringLiteral("Default Printer: ") + Facts.DefaultPrinter);
  // 2 to the colour depth in full, as the general number format writes it
  // (4294967296 at 32 bits).
  report.Line(QStringLiteral("Video Mode: %1 bit, %2 x %3, %4")
                  .arg(Facts.BitsPerPixel)
                  .arg(Facts.ScreenWidth)
                  .arg(Facts.ScreenHeight)
                  .arg(QString::number(std::pow(2.0, Facts.BitsPerPixel), 'g', 15)));
  report.Line();
  // Pointers into Facts, which outlives the loop below.
  const std::array<std::pair<const char *, const QString *>, 10> formats = {{
      {"LanguageID        = ", &Facts.LanguageName},
      {"DateSeparator     = ", &Facts.DateSeparator},
      {"ShortDateFormat   = ", &Facts.ShortDateFormat},
      {"LongDateFormat    = ", &Facts.LongDateFormat},
      {"TimeSeparator     = ", &Facts.TimeSeparator},
      {"ShortTimeFormat   = ", &Facts.ShortTimeFormat},
      {"LongTimeFormat    = ", &Facts.LongTimeFormat},
      {"CurrencyString    = ", &Facts.CurrencyString},
      {"ThousandSeparator = ", &Facts.ThousandSeparator},
      {"DecimalSeparator  = ", &Facts.DecimalSeparator},
  }};
  for (const auto &[label, value] : formats)
    report.Line(QString::fromLatin1(label) + *value);
  report.Line();

  // Only the first block goes without a leading blank line; QZ2004.INI goes without one only when
  // it exists.
  for (size_t i = 0; i < kSettingsBlocks.size(); ++i)
    SettingsBlock(report, Base, kSettingsBlocks[i], i == 0, i == 4);
  report.Line();
  report.Line();
  report.Line();

  // The empty first entry lists Registered itself. The listings use Registered, while the settings
  // blocks and the log use Base.
  QStringList folders = {QString(),
                         QStringLiteral("Data"),
                         QStringLiteral("Backgrounds"),
                         QStringLiteral("Moons"),
                         QStringLiteral("Sounds"),
                         QStringLiteral("Backups"),
                         QStringLiteral("Backups/Data"),
                         QStringLiteral("Backups/INI"),
                         QStringLiteral("Seasons_Nature_01"),
                         QStringLiteral("Seasons_Nature_02"),
                         QStringLiteral("Seasons_Nature_03"),
                         QStringLiteral("On This Day")};
  for (const char *month : kOnThisDayMonths)
    folders << QStringLiteral("On This Day/") + QString::fromLatin1(month);
  // A blank line between listings, none before the first.
  for (qsizetype i = 0; i < folders.size(); ++i) {
    if (i > 0)
      report.Line();
    FolderListing(report, Registered, folders[i]);
  }

  // The log section appears only when the file exists. Its heading writes '/' while the path is
  // resolved from the backslash name.
  const QString log = ResolvePath(Base + QStringLiteral("Diagnostics\\QZERRLOG.TXT"));
  QFile errors(log);
  if (QFileInfo(log).isFile()) {
    report.Line();
    report.Line(QStringLiteral(">>> ") + Base + QStringLiteral("Diagnostics/QZERRLOG.TXT <<<"));
    report.Line();
    if (errors.open(QIODevice::ReadOnly))
      report.Raw(errors.readAll());
    else
      report.Line(QStringLiteral("(this file cannot be read: ") + errors.errorString() +
                  QStringLiteral(")"));
  }
  // The whole text is encoded in one go, so a single non-Windows-1252 character anywhere makes the
  // entire report UTF-8.
  return report.Bytes();
}
