/*
 * Converts diary text files to years of entries and back. There are two layouts: year files of 366
 * lines, and the ten-column legacy table whose lines interleave 2000..2009 slot by slot.
 * MakeDiaryEntry normalises every text that is stored or formatted, so an entry never spans two
 * lines. In TLegacyDiaryTable, Read fills only slots 1..366, so FillMirrorSlots must follow it,
 * and StoreLegacyEntry keeps both copies of a mirrored day equal. DiaryWeek, DiaryWindowEntry and
 * LegacyWeekPlace map a Monday-to-Sunday week onto the three loaded years or the legacy stores.
 * WriteDiaryFile skips files that would not change and keeps the last failure text for its thread.
 */
#include "organiser/DiaryFiles.h"

#include "calendar/CalendarArithmetic.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/PathResolver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

QString DiaryYearFileName(int year) {
  return QString::fromLatin1(kDiaryYearFolder) + QStringLiteral("DIARY_") + QString::number(year) +
         QStringLiteral(".TXT");
}

int DiaryYearLength(int year) {
  return CalIsLeapYear(year) ? 366 : 365;
}

DiaryEntry MakeDiaryEntry(const QString &text) {
  QString entry;
  entry.reserve(text.size());
  // Each break becomes one blank, so "a\r\nb\nc" gives "a b c".
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::ParagraphSeparator ||
        c == QChar::LineSeparator) {
      // A CR LF pair is one break and so one blank.
      if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
        ++i;
      entry += QLatin1Char(' ');
    } else {
      entry += c;
    }
  }
  // Cut between whole characters as the user sees them (an emoji, a flag, a
  // letter with its accent), as the box's limit counts them.
  return LeftCharacters(entry, kDiaryEntryLength);
}

DiaryYear ParseDiaryYear(const QByteArray &bytes) {
  DiaryYear days;
  const QStringList lines = TextFileLines(bytes, kDiarySlots);
  // The count is capped at 366 so a longer list never indexes past the array; slots with no line
  // keep the array's empty default.
  const qsizetype count = std::min<qsizetype>(lines.size(), kDiarySlots);
  for (qsizetype i = 0; i < count; ++i)
    days[static_cast<std::size_t>(i)] = LeftCharacters(lines.at(i), kDiaryEntryLength);
  return days;
}

QByteArray FormatDiaryYear(const DiaryYear &days) {
  QString text;
  for (const DiaryEntry &entry : days) {
    // Each entry is normalised again so a break left in an entry cannot shift the days after it;
    // all 366 lines are always written.
    text += MakeDiaryEntry(entry);
    text += QLatin1String("\r\n");
  }
  return TextFileBytes(text);
}

// --- TLegacyDiaryTable ---

DiaryEntry *TLegacyDiaryTable::Find(int year, int entry) {
  if (year < kLegacyDiaryFirstYear || year > kLegacyDiaryLastYear || entry < 1 ||
      entry > kLegacyDiaryEntries)
    return nullptr;
  return &Columns[static_cast<std::size_t>(year - kLegacyDiaryFirstYear)]
                 [static_cast<std::size_t>(entry - 1)];
}

DiaryEntry TLegacyDiaryTable::At(int year, int entry) const {
  // At reuses Find's bounds check through const_cast and only reads the entry.
  DiaryEntry *found = const_cast<TLegacyDiaryTable *>(this)->Find(year, entry);
  return found ? *found : DiaryEntry();
}

DiaryYear TLegacyDiaryTable::Year(int year) const {
  DiaryYear days;
  for (int slot = 1; slot <= kDiarySlots; ++slot)
    days[static_cast<std::size_t>(slot - 1)] = At(year, slot);
  return days;
}

void TLegacyDiaryTable::Clear() {
  for (auto &column : Columns)
    for (DiaryEntry &entry : column)
      entry.clear();
}

void TLegacyDiaryTable::Read(const QByteArray &bytes) {
  const QStringList lines = TextFileLines(bytes, kLegacyDiaryLines);
  const qsizetype count = std::min<qsizetype>(lines.size(), kLegacyDiaryLines);
  for (qsizetype i = 0; i < count; ++i) {
    const int slot = static_cast<int>(i / kLegacyDiaryYears) + 1;
    const int year = kLegacyDiaryFirstYear + static_cast<int>(i % kLegacyDiaryYears);
    *Find(year, slot) = LeftCharacters(lines.at(i), kDiaryEntryLength);
  }
}

QByteArray TLegacyDiaryTable::Format() const {
  QString text;
  text.reserve(2 * kLegacyDiaryLines);
  for (int slot = 1; slot <= kDiarySlots; ++slot)
    for (int year = kLegacyDiaryFirstYear; year <= kLegacyDiaryLastYear; ++year) {
      // 2009 has 365 days and no mirror in this file: its last line stays empty.
      if (year != kLegacyDiaryLastYear || slot <= DiaryYearLength(year))
        text += MakeDiaryEntry(At(year, slot));
      text += QLatin1String("\r\n");
    }
  return TextFileBytes(text);
}

void TLegacyDiaryTable::FillMirrorSlots() {
  // For 2000 (366 days), entries 367..373 take 2001's slots 1..7. For 2001 (365 days), entries
  // 366..372 take 2002's, and entry 373 is left as it was.
  for (int year = kLegacyDiaryFirstYear; year < kLegacyDiaryLastYear; ++year) {
    const int length = DiaryYearLength(year);
    for (int k = 1; k <= 7; ++k)
      *Find(year, length + k) = At(year + 1, k);
  }
  const int length = DiaryYearLength(kLegacyDiaryLastYear);
  // 2009 has 365 days, so its entries 366..373 are emptied.
  for (int entry = length + 1; entry <= kLegacyDiaryEntries; ++entry)
    Find(kLegacyDiaryLastYear, entry)->clear();
}

void TLegacyDiaryTable::StoreLegacyEntry(int year, int entry, const QString &text) {
  if (year < kLegacyDiaryFirstYear || year > kLegacyDiaryLastYear)
    return;
  const int length = DiaryYearLength(year);
  // A 366-day year accepts entries 1..373, a 365-day one 1..372, and 2009 only 1..365.
  if (entry < 1 || entry > length + 7 || (year == kLegacyDiaryLastYear && entry > length))
    return;
  const DiaryEntry stored = MakeDiaryEntry(text);
  *Find(year, entry) = stored;
  // Storing slot 2 of 2003 also writes entry 367 of 2002, which is 365 days plus 2.
  if (entry <= 7 && year > kLegacyDiaryFirstYear)
    *Find(year - 1, DiaryYearLength(year - 1) + entry) = stored;
  // Storing entry 367 of 2003 (365 days) also writes slot 2 of 2004.
  if (entry > length && year < kLegacyDiaryLastYear)
    *Find(year + 1, entry - length) = stored;
}

// --- The week ---

TDiaryWeek DiaryWeek(int year, int slot, int weekday) {
  const int length = DiaryYearLength(year);
  slot = std::clamp(slot, 1, kDiarySlots);
  weekday = std::clamp(weekday, 0, 6);
  const int previousLength = DiaryYearLength(year - 1);
  TDiaryWeek week;
  for (int k = 0; k < 7; ++k) {
    // For 2001, slot 3, weekday 4 (Friday): Monday is day -1, which becomes {-1, 365} because 2000
    // has 366 days; Wednesday is day 1, which becomes {0, 1}.
    const int day = slot - weekday + k;
    TDiaryWeekDay &d = week[static_cast<std::size_t>(k)];
    if (day < 1)
      d = {-1, day + previousLength};
    else if (day <= length)
      d = {0, day};
    else
      d = {1, day - length};
  }
  return week;
}

TDiaryPlace LegacyWeekPlace(int year, const TDiaryWeekDay &day) {
  const int dayYear = year + day.YearOffset;
  // Only picked years 2000..2010 have places; every day of a later picked year gets None.
  if (year < kLegacyDiaryFirstYear || year > 2010)
    return {};
  // Days of the picked year itself go to the 2010 store for 2010 and to the table's column
  // otherwise.
  if (day.YearOffset == 0)
    return year == 2010 ? TDiaryPlace{TDiaryStoreKind::Year2010, 2010, day.Slot}
                        : TDiaryPlace{TDiaryStoreKind::Legacy, year, day.Slot};
  if (day.YearOffset < 0)
    return dayYear >= kLegacyDiaryFirstYear
               ? TDiaryPlace{TDiaryStoreKind::Legacy, dayYear, day.Slot}
               : TDiaryPlace{};
  // The first days of the next year: the picked column's mirror slots, as long as
  // the next year is itself a column of the table.
  if (dayYear <= kLegacyDiaryLastYear)
    return {TDiaryStoreKind::Legacy, year, DiaryYearLength(year) + day.Slot};
  return {};
}

DiaryEntry *DiaryWindowEntry(TDiaryWindow &window, const TDiaryWeekDay &day) {
  if (day.Slot < 1 || day.Slot > kDiarySlots)
    return nullptr;
  // The year is chosen only by the sign of the offset; the slot was checked against 366, not
  // against that year's length.
  DiaryYear &year = day.YearOffset < 0   ? window.Previous
                    : day.YearOffset > 0 ? window.Next
                                         : window.Current;
  return &year[static_cast<std::size_t>(day.Slot - 1)];
}

namespace {
// Set by WriteDiaryFile and read and cleared by the two functions at the end; each thread sees
// only its own text.
thread_local QString gDiaryWriteFailure;

bool OnlyLineEnds(const QByteArray &bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n'; });
}

// True when the file at real already reads as bytes would.
bool AlreadyHolds(const QString &real, const QByteArray &bytes) {
  const QFileInfo info(real);
  // A missing path that is not even a dangling link counts as holding the bytes when they are only
  // line ends, because it reads as the same empty year.
  if (!info.exists() && !info.isSymLink())
    return OnlyLineEnds(bytes);
  // The sizes are compared before any reading, so a file of another length is rejected at once; a
  // folder at the path also fails.
  if (!info.isFile() || info.size() != bytes.size())
    return false;
  QFile file(real);
  return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}
} // namespace

bool WriteDiaryFile(const QString &path, const QByteArray &bytes) {
  const QString real = ResolvePath(path);
  if (AlreadyHolds(real, bytes))
    return true;
  // The folder is made first because the atomic write needs it to exist; mkpath also succeeds when
  // the folder is already there.
  if (!QDir().mkpath(QFileInfo(real).absolutePath())) {
    gDiaryWriteFailure = QDir::toNativeSeparators(QFileInfo(real).absolutePath()) +
                         QStringLiteral(" could not be made.");
    return false;
  }
  if (WriteFileAtomically(real, bytes))
    return true;
  gDiaryWriteFailure = WriteFailureText(real);
  return false;
}

QString DiaryWriteFailure() {
  return gDiaryWriteFailure;
}

void ClearDiaryWriteFailure() {
  gDiaryWriteFailure.clear();
}
