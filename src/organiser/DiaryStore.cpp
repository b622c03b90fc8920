// The main window's diary store: the start-up load, the year files and the weekly
// memos' mapping onto the three loaded years. The formats live in DiaryFiles.
#include "app/PagesF.h"
#include "calendar/CalendarArithmetic.h"
#include "calendar/CalendarPage.h"
#include "organiser/DiaryFiles.h"
#include "platform/Cp1252.h"
#include "platform/PathResolver.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>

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

bool TForm1::DoesDiaryExist(const QString &path) {
  return QFileInfo(ResolvePath(path)).isFile();
}

void TForm1::LoadDiaryYear(int year, DiaryYear &days, bool &found) {
  const QString path = ProgramFolder + DiaryYearFileName(year);
  QByteArray bytes;
  found = DoesDiaryExist(path) && ReadDiaryFile(path, bytes);
  days = found ? ParseDiaryYear(bytes) : DiaryYear();
}

bool TForm1::WriteDiaryYear(int year, DiaryYear days) {
  return WriteDiaryFile(ProgramFolder + DiaryYearFileName(year), FormatDiaryYear(days));
}

bool TForm1::WriteLegacyDiaryFiles() {
  const bool legacy = WriteDiaryFile(ProgramFolder + QString::fromLatin1(kLegacyDiaryFile),
                                     LegacyDiaryTable.Format());
  const bool year2010 = WriteDiaryFile(ProgramFolder + QString::fromLatin1(kDiary2010File),
                                       FormatDiaryYear(Diary2010Year));
  return legacy && year2010;
}

void TForm1::StoreLegacyEntry(int year, int entry, const QString &text) {
  LegacyDiaryTable.StoreLegacyEntry(year, entry, text);
}

void TForm1::LoadDiaryStore() {
  // A missing or unreadable ten-year file leaves 2000..2009 empty; the next
  // save creates it.
  LegacyDiaryTable.Clear();
  const QString legacy = ProgramFolder + QString::fromLatin1(kLegacyDiaryFile);
  QByteArray bytes;
  if (DoesDiaryExist(legacy) && ReadDiaryFile(legacy, bytes))
    LegacyDiaryTable.Read(bytes);

  // The 2010 diary and the older ten-year table.
  const QString file2010 = ProgramFolder + QString::fromLatin1(kDiary2010File);
  FileError(file2010);
  bytes.clear();
  ReadDiaryFile(file2010, bytes);
  Diary2010Year = ParseDiaryYear(bytes);
  MergeStray2010YearFile();

  // The picked date is today here.
  const QDate picked = Calendar().PickerDate();
  const int year = picked.isValid() ? picked.year() : ShownYear;
  bool found = false;
  LoadDiaryYear(year - 1, DiaryWindow.Previous, found);
  LoadDiaryYear(year, DiaryWindow.Current, found);
  LoadDiaryYear(year + 1, DiaryWindow.Next, found);

  LegacyDiaryTable.FillMirrorSlots();
}

void TForm1::LoadDiaryPosition() {
  if (CalendarPanelMode != 4)
    return;
  QPlainTextEdit *const memos[7] = {Calendar().Memo5, Calendar().Memo6, Calendar().Memo7,
                                    Calendar().Memo8, Calendar().Memo9, Calendar().Memo10,
                                    Calendar().Memo11};
  const TDiaryWeek week =
      DiaryWeek(ShownYear, CalDayOfYear(ShownDay, ShownMonth, ShownYear), ShownWeekday);
  for (int k = 0; k < 7; ++k) {
    const TDiaryWeekDay &day = week[static_cast<std::size_t>(k)];
    // The days after 2150 have no store: shown empty.
    const DiaryEntry *entry =
        IsDiaryDay(ShownYear, day) ? DiaryWindowEntry(DiaryWindow, day) : nullptr;
    memos[k]->setPlainText(entry ? *entry : DiaryEntry());
  }
}

void TForm1::SaveDiaryPosition() {
  if (CalendarPanelMode != 4)
    return;
  QPlainTextEdit *const memos[7] = {Calendar().Memo5, Calendar().Memo6, Calendar().Memo7,
                                    Calendar().Memo8, Calendar().Memo9, Calendar().Memo10,
                                    Calendar().Memo11};
  // Every text is read before any entry changes.
  QString texts[7];
  for (int k = 0; k < 7; ++k)
    texts[k] = memos[k]->toPlainText();
  const TDiaryWeek week =
      DiaryWeek(ShownYear, CalDayOfYear(ShownDay, ShownMonth, ShownYear), ShownWeekday);
  for (int k = 0; k < 7; ++k) {
    const TDiaryWeekDay &day = week[static_cast<std::size_t>(k)];
    if (!IsDiaryDay(ShownYear, day))
      continue;
    if (DiaryEntry *entry = DiaryWindowEntry(DiaryWindow, day))
      *entry = MakeDiaryEntry(texts[k]);
  }
}

bool TForm1::ReloadDiaryYear(int year, DiaryYear &days) {
  bool found = false;
  LoadDiaryYear(year, days, found);
  return found || !DoesDiaryExist(ProgramFolder + DiaryYearFileName(year));
}

DiaryYear TForm1::DiaryYearEntries(int year) {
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

void TForm1::MergeStray2010YearFile() {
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
