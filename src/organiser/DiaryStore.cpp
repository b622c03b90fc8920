// The diary store: the start-up load, the year files, the entries the diary views
// show and the save of the texts they hand back. The formats live in DiaryFiles;
// the boxes are the Calendar page's (DiaryPage.cpp).
#include "organiser/DiaryStore.h"

#include "platform/PathResolver.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

// The whole file, or false when it cannot be opened.
bool ReadDiaryFile(const QString &path, QByteArray &bytes) {
  QFile file(ResolvePath(path));
  if (!file.open(QIODevice::ReadOnly))
    return false;
  bytes = file.readAll();
  return true;
}

} // namespace

TDiaryStore::TDiaryStore(const QString &programFolder, TRequireFile requireFile)
    : ProgramFolder(programFolder), RequireFile(std::move(requireFile)) {}

bool TDiaryStore::DoesDiaryExist(const QString &path) const {
  return QFileInfo(ResolvePath(path)).isFile();
}

void TDiaryStore::LoadDiaryYear(int year, DiaryYear &days, bool &found) const {
  const QString path = ProgramFolder + DiaryYearFileName(year);
  QByteArray bytes;
  found = DoesDiaryExist(path) && ReadDiaryFile(path, bytes);
  days = found ? ParseDiaryYear(bytes) : DiaryYear();
}

bool TDiaryStore::WriteDiaryYear(int year, const DiaryYear &days) const {
  return WriteDiaryFile(ProgramFolder + DiaryYearFileName(year), FormatDiaryYear(days));
}

bool TDiaryStore::WriteLegacyDiaryFiles() const {
  const bool legacy = WriteDiaryFile(ProgramFolder + QString::fromLatin1(kLegacyDiaryFile),
                                     LegacyDiaryTable.Format());
  const bool year2010 = WriteDiaryFile(ProgramFolder + QString::fromLatin1(kDiary2010File),
                                       FormatDiaryYear(Diary2010Year));
  return legacy && year2010;
}

void TDiaryStore::StoreLegacyEntry(int year, int entry, const QString &text) {
  LegacyDiaryTable.StoreLegacyEntry(year, entry, text);
}

void TDiaryStore::LoadDiaryStore(int year) {
  // A missing or unreadable ten-year file leaves 2000..2009 empty; the next
  // save creates it.
  LegacyDiaryTable.Clear();
  const QString legacy = ProgramFolder + QString::fromLatin1(kLegacyDiaryFile);
  QByteArray bytes;
  if (DoesDiaryExist(legacy) && ReadDiaryFile(legacy, bytes))
    LegacyDiaryTable.Read(bytes);

  // The 2010 diary and the older ten-year table.
  const QString file2010 = ProgramFolder + QString::fromLatin1(kDiary2010File);
  if (RequireFile)
    RequireFile(file2010);
  bytes.clear();
  ReadDiaryFile(file2010, bytes);
  Diary2010Year = ParseDiaryYear(bytes);
  MergeStray2010YearFile();

  bool found = false;
  LoadDiaryYear(year - 1, DiaryWindow.Previous, found);
  LoadDiaryYear(year, DiaryWindow.Current, found);
  LoadDiaryYear(year + 1, DiaryWindow.Next, found);

  LegacyDiaryTable.FillMirrorSlots();
}

void TDiaryStore::LoadDiaryWindow(int year) {
  // The days of 2010 in the first week of 2011 come from the 2010 store, which the
  // views of 2010 and the printed diary read too.
  bool found = false;
  if (year - 1 < kDiaryYearFilesFrom)
    DiaryWindow.Previous = DiaryYearEntries(year - 1);
  else
    LoadDiaryYear(year - 1, DiaryWindow.Previous, found);
  LoadDiaryYear(year, DiaryWindow.Current, found);
  LoadDiaryYear(year + 1, DiaryWindow.Next, found);
}

std::array<std::optional<DiaryEntry>, 7> TDiaryStore::DiaryWeekEntries(int year, int slot,
                                                                       int weekday) {
  std::array<std::optional<DiaryEntry>, 7> entries;
  const TDiaryWeek week = DiaryWeek(year, slot, weekday);
  for (std::size_t k = 0; k < 7; ++k) {
    // The days after 2150 have no store.
    if (!IsDiaryDay(year, week[k]))
      continue;
    const DiaryEntry *entry = DiaryWindowEntry(DiaryWindow, week[k]);
    entries[k] = entry ? *entry : DiaryEntry();
  }
  return entries;
}

void TDiaryStore::StoreDiaryWeek(int year, int slot, int weekday,
                                 const std::array<QString, 7> &texts) {
  const TDiaryWeek week = DiaryWeek(year, slot, weekday);
  for (std::size_t k = 0; k < 7; ++k) {
    if (!IsDiaryDay(year, week[k]))
      continue;
    if (DiaryEntry *entry = DiaryWindowEntry(DiaryWindow, week[k]))
      *entry = MakeDiaryEntry(texts[k]);
  }
}

std::array<std::optional<DiaryEntry>, 7> TDiaryStore::LegacyDiaryWeek(int year, int slot,
                                                                      int weekday) const {
  std::array<std::optional<DiaryEntry>, 7> entries;
  const TDiaryWeek week = DiaryWeek(year, slot, weekday);
  for (std::size_t k = 0; k < 7; ++k) {
    const TDiaryPlace place = LegacyWeekPlace(year, week[k]);
    if (place.Store == TDiaryStoreKind::Legacy)
      entries[k] = LegacyDiaryTable.At(place.Year, place.Entry);
    else if (place.Store == TDiaryStoreKind::Year2010)
      entries[k] = place.Entry >= 1 && place.Entry <= kDiarySlots
                       ? Diary2010Year[static_cast<std::size_t>(place.Entry - 1)]
                       : DiaryEntry();
  }
  return entries;
}

DiaryEntry TDiaryStore::LoadDiaryDay(int year, int slot) {
  if (slot < 1 || slot > kDiarySlots)
    return DiaryEntry();
  if (year >= kLegacyDiaryFirstYear && year <= kLegacyDiaryLastYear)
    return LegacyDiaryTable.At(year, slot);
  if (year == 2010)
    return Diary2010Year[static_cast<std::size_t>(slot - 1)];
  if (!IsDiaryYear(year))
    return DiaryEntry();
  bool found = false;
  LoadDiaryYear(year, DiaryWindow.Current, found);
  return DiaryWindow.Current[static_cast<std::size_t>(slot - 1)];
}

bool TDiaryStore::SaveDiaryDays(const QDate &date, int mode, const QStringList &texts) {
  const int year = date.year();
  const int slot = date.dayOfYear();
  const int weekday = date.dayOfWeek() - 1;
  if (!IsDiaryYear(year)) {
    // Nothing of the boxes is stored; the files are written all the same.
  } else if (mode == 3) {
    const QString text = texts.value(0);
    if (year <= kLegacyDiaryLastYear)
      StoreLegacyEntry(year, slot, text);
    else if (year == 2010)
      Diary2010Year[static_cast<std::size_t>(slot - 1)] = MakeDiaryEntry(text);
  } else if (mode == 4 && year <= 2010) {
    // Days shown read-only belong to no store.
    const TDiaryWeek week = DiaryWeek(year, slot, weekday);
    for (int k = 0; k < 7; ++k) {
      const TDiaryPlace place = LegacyWeekPlace(year, week[static_cast<std::size_t>(k)]);
      if (place.Store == TDiaryStoreKind::Legacy)
        StoreLegacyEntry(place.Year, place.Entry, texts.value(k));
      else if (place.Store == TDiaryStoreKind::Year2010 && place.Entry >= 1 &&
               place.Entry <= kDiarySlots)
        Diary2010Year[static_cast<std::size_t>(place.Entry - 1)] = MakeDiaryEntry(texts.value(k));
    }
  } else if (mode == 4 && year == kDiaryYearFilesFrom) {
    // The days of 2010 in the first week of 2011 go to the 2010 store, where the
    // views of 2010 and the printed diary find them; the year files take the rest.
    const TDiaryWeek week = DiaryWeek(year, slot, weekday);
    for (int k = 0; k < 7; ++k) {
      const TDiaryWeekDay &day = week[static_cast<std::size_t>(k)];
      if (day.YearOffset < 0)
        Diary2010Year[static_cast<std::size_t>(day.Slot - 1)] = MakeDiaryEntry(texts.value(k));
    }
  }

  // The diary files are written.
  ClearDiaryWriteFailure();
  bool written = WriteLegacyDiaryFiles();
  if (year >= kDiaryYearFilesFrom && year <= kDiaryLastYear)
    written = SaveDiaryYearFiles(date, mode, texts) && written;
  return written;
}

bool TDiaryStore::SaveDiaryYearFiles(const QDate &date, int mode, const QStringList &texts) {
  const int year = date.year();
  const int slot = date.dayOfYear();
  const int weekday = date.dayOfWeek() - 1;
  // The days the boxes show, each with its year (-1, 0, +1 from the picked one).
  struct TShownDay {
    TDiaryWeekDay Day;
    QString Text;
  };
  QList<TShownDay> shown;
  if (mode == 4) {
    const TDiaryWeek week = DiaryWeek(year, slot, weekday);
    for (int k = 0; k < 7; ++k)
      shown.append({week[static_cast<std::size_t>(k)], texts.value(k)});
  } else if (mode == 3) {
    shown.append({TDiaryWeekDay{0, slot}, texts.value(0)});
  }
  bool written = true;
  DiaryYear *const window[3] = {&DiaryWindow.Previous, &DiaryWindow.Current, &DiaryWindow.Next};
  for (int offset = -1; offset <= 1; ++offset) {
    // The days past 2150 belong to no year of the diary, the days of 2010 to the
    // 2010 store; a year with no day shown is left alone.
    const bool shows = std::any_of(shown.begin(), shown.end(), [offset](const TShownDay &day) {
      return day.Day.YearOffset == offset;
    });
    if (!IsDiaryYear(year + offset) || year + offset < kDiaryYearFilesFrom || !shows)
      continue;
    // The year file is read again first, so that only the days shown change.
    DiaryYear &days = *window[offset + 1];
    const bool readable = ReloadDiaryYear(year + offset, days);
    const DiaryYear before = days;
    for (const TShownDay &day : shown)
      if (day.Day.YearOffset == offset)
        if (DiaryEntry *entry = DiaryWindowEntry(DiaryWindow, day.Day))
          *entry = MakeDiaryEntry(day.Text);
    // A year is written when the save changes it, so its file is made with its
    // first entry; a file that is there but could not be read is never replaced.
    if (days == before)
      continue;
    written = readable && WriteDiaryYear(year + offset, days) && written;
  }
  return written;
}

bool TDiaryStore::ReloadDiaryYear(int year, DiaryYear &days) const {
  bool found = false;
  LoadDiaryYear(year, days, found);
  return found || !DoesDiaryExist(ProgramFolder + DiaryYearFileName(year));
}

DiaryYear TDiaryStore::DiaryYearEntries(int year) const {
  if (year >= kLegacyDiaryFirstYear && year <= kLegacyDiaryLastYear)
    return LegacyDiaryTable.Year(year);
  if (year == 2010)
    return Diary2010Year;
  DiaryYear days;
  if (IsDiaryYear(year)) {
    bool found = false;
    LoadDiaryYear(year, days, found);
  }
  return days;
}

void TDiaryStore::MergeStray2010YearFile() {
  // Earlier versions saved the 2010 days of the first week of 2011 into a year
  // file of 2010, which no view of 2010 and no printed diary reads. Its entries
  // join the 2010 store, and the file is set aside once the store holds them, so
  // that no text typed there is lost and none comes back after it is deleted.
  const QString stray = ProgramFolder + DiaryYearFileName(2010);
  QByteArray bytes;
  if (!DoesDiaryExist(stray) || !ReadDiaryFile(stray, bytes))
    return;
  const DiaryYear found = ParseDiaryYear(bytes);
  DiaryYear merged = Diary2010Year;
  for (std::size_t k = 0; k < merged.size(); ++k) {
    const DiaryEntry &extra = found[k];
    if (extra.isEmpty() || merged[k].contains(extra))
      continue;
    merged[k] = MakeDiaryEntry(merged[k].isEmpty() ? extra : merged[k] + QLatin1Char(' ') + extra);
  }
  if (merged != Diary2010Year &&
      !WriteDiaryFile(ProgramFolder + QString::fromLatin1(kDiary2010File), FormatDiaryYear(merged)))
    return; // the stray file stays, to be merged at a later start
  Diary2010Year = merged;
  const QString path = ResolvePath(stray);
  QFile::remove(path + QStringLiteral(".merged"));
  QFile::rename(path, path + QStringLiteral(".merged"));
}
