#include "calendar/OnThisDayFiles.h"

#include "calendar/CalendarArithmetic.h"
#include "platform/AtomicFile.h"
#include "platform/BulkWriter.h"
#include "platform/Cp1252.h"
#include "platform/PathResolver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

struct TMonthRange {
  int First; // the first day number of the month
  int Last;
  const char *Name;
  const char *Code;
};

constexpr TMonthRange kMonths[12] = {
    {1, 31, "January", "JAN"},    {32, 60, "February", "FEB"},   {61, 91, "March", "MAR"},
    {92, 121, "April", "APR"},    {122, 152, "May", "MAY"},      {153, 182, "June", "JUN"},
    {183, 213, "July", "JUL"},    {214, 244, "August", "AUG"},   {245, 274, "September", "SEP"},
    {275, 305, "October", "OCT"}, {306, 335, "November", "NOV"}, {336, 366, "December", "DEC"}};

const TMonthRange *RangeOf(int n) {
  for (const TMonthRange &m : kMonths)
    if (n >= m.First && n <= m.Last)
      return &m;
  return nullptr;
}

QString ThreeDigits(int n) {
  return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

constexpr int kLinesPerDay = 10;

} // namespace

int OnThisDayNumber(int day, int month, int year) {
  if (month < 1 || month > 12 || day < 1 || day > CalDaysInMonth(month, year))
    return 0;
  int n = CalDayOfYear(day, month, year);
  if (!CalIsLeapYear(year) && month >= 3)
    ++n;
  return n;
}

QString OnThisDayFolderName(int n) {
  const TMonthRange *m = RangeOf(n);
  if (!m)
    return QString();
  return ThreeDigits(m->First) + QStringLiteral(" - ") + ThreeDigits(m->Last) + QLatin1Char(' ') +
         QString::fromLatin1(m->Name);
}

QString OnThisDayMonthCode(int n) {
  const TMonthRange *m = RangeOf(n);
  return m ? QString::fromLatin1(m->Code) : QString();
}

QString OnThisDayRelativeBaseOfNumber(int n) {
  const TMonthRange *m = RangeOf(n);
  if (!m)
    return QString();
  const int dayOfMonth = n - m->First + 1;
  return QStringLiteral("On This Day\\") + OnThisDayFolderName(n) + QLatin1Char('\\') +
         ThreeDigits(n) + QString::fromLatin1(m->Code) +
         QStringLiteral("%1").arg(dayOfMonth, 2, 10, QLatin1Char('0'));
}

QString OnThisDayRelativeBase(int day, int month, int year) {
  return OnThisDayRelativeBaseOfNumber(OnThisDayNumber(day, month, year));
}

QString OnThisDaySplitMarker(const QString &programFolder) {
  return ResolvePath(programFolder + QStringLiteral("On This Day\\.veltrano-set"));
}

bool OnThisDaySplitUnfinished(const QString &programFolder) {
  return TBulkWriter::Unfinished(OnThisDaySplitMarker(programFolder));
}

QStringList OnThisDayDayLines(const QStringList &source, int n) {
  QStringList lines;
  if (n < 1 || n > 366)
    return lines;
  for (int i = 0; i < kLinesPerDay; ++i) {
    const qsizetype index = qsizetype(kLinesPerDay) * (n - 1) + i;
    lines << (index < source.size() ? source.at(index) : QString());
  }
  return lines;
}

namespace {
// A day file is the user's own unless it is missing, empty or the start of what
// the split writes there (a split cut short): texts kept from another machine,
// put back before a first start, must not be replaced by the shipped ones.
bool DayFileMayBeSplitOver(const QString &file, const QByteArray &bytes) {
  const QFileInfo info(file);
  if (!info.exists())
    return true;
  if (!info.isFile() || info.size() > bytes.size())
    return false;
  QFile day(file);
  if (!day.open(QIODevice::ReadOnly))
    return false;
  const QByteArray held = day.read(bytes.size() + 1);
  return day.error() == QFileDevice::NoError && bytes.startsWith(held);
}
} // namespace

int SplitOnThisDay(const QString &programFolder) {
  for (const TMonthRange &m : kMonths)
    QDir().mkpath(ResolvePath(programFolder + QStringLiteral("On This Day\\") +
                              OnThisDayFolderName(m.First)));
  // A missing or unreadable source reads as empty lines.
  QStringList source;
  ReadTextLines(ResolvePath(programFolder + QStringLiteral("Data\\OTHISDAY.TXT")), source);
  // 366 files written one sync at a time took most of a first start; the set is
  // synced once and marked complete, and a start that finds it unfinished splits
  // again.
  TBulkWriter set(OnThisDaySplitMarker(programFolder));
  set.Begin();
  for (int n = 1; n <= 366; ++n) {
    const QString file =
        ResolvePath(programFolder + OnThisDayRelativeBaseOfNumber(n) + QStringLiteral(".TXT"));
    const QByteArray bytes = TextFileBytesOfLines(OnThisDayDayLines(source, n));
    if (DayFileMayBeSplitOver(file, bytes))
      set.Write(file, bytes);
  }
  set.Commit();
  return set.Written();
}

QString OnThisDayBackupFile(const QString &fileBase) {
  return ResolvePath(fileBase + QStringLiteral(".BAK"));
}

QString OnThisDayDayFile(const QString &fileBase) {
  return ResolvePath(fileBase + QStringLiteral(".TXT"));
}

bool SaveOnThisDay(const QString &fileBase, const QStringList &lines, QString *why) {
  const auto fail = [why](const QString &reason) {
    if (why)
      *why = reason;
    return false;
  };
  const QString dayFile = OnThisDayDayFile(fileBase);
  const QString backup = OnThisDayBackupFile(fileBase);
  // The backup is a copy, not the day file renamed: should the write below fail,
  // the day file is still there.
  if (!QFileInfo::exists(backup) && QFileInfo::exists(dayFile)) {
    QFile day(dayFile);
    if (!day.open(QIODevice::ReadOnly))
      return fail(QStringLiteral("The day's file could not be read: ") + day.errorString());
    const QByteArray bytes = day.readAll();
    if (day.error() != QFileDevice::NoError)
      return fail(QStringLiteral("The day's file could not be read: ") + day.errorString());
    if (!WriteFileAtomically(backup, bytes))
      return fail(LastWriteReason());
  }
  return WriteTextLines(dayFile, lines) || fail(LastWriteReason());
}

TOnThisDayRestore RestoreOnThisDay(const QString &fileBase, QStringList &lines) {
  const QString backup = OnThisDayBackupFile(fileBase);
  if (!QFileInfo::exists(backup))
    return TOnThisDayRestore::NoBackup;
  // One rename replaces the day file, so there is no moment without one.
  std::error_code error;
  std::filesystem::rename(
      std::filesystem::path(QFile::encodeName(backup).constData()),
      std::filesystem::path(QFile::encodeName(OnThisDayDayFile(fileBase)).constData()), error);
  if (error)
    return TOnThisDayRestore::Failed;
  if (!ReadTextLines(OnThisDayDayFile(fileBase), lines))
    return TOnThisDayRestore::Failed;
  return TOnThisDayRestore::Restored;
}
