#pragma once

// The diary store: the user's diary texts from 2000 to 2150 as the program holds
// them between the files and the diary views. The ten-year table (2000..2009), the
// 2010 store and the three consecutive year files around the year shown, with the
// start-up load, the reads and the writes of their files (the formats are in
// DiaryFiles.h). It touches no control and tells nobody: a failure comes back as a
// return value, and DiaryWriteFailure() says which file and why. The main window
// owns one and hands it by reference to what shows or prints entries.
#include "organiser/DiaryFiles.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class QDate;

class TDiaryStore {
public:
  // Called with a file the program cannot run without ("DATA\DIARY_2010.TXT"); it
  // returns only when the file is there (the window ends the program otherwise).
  using TRequireFile = std::function<void(const QString &path)>;

  // `programFolder` is read at each use, so it may be set after the store is made;
  // it must outlive the store. Without `requireFile` a missing 2010 file reads as
  // an empty year.
  explicit TDiaryStore(const QString &programFolder, TRequireFile requireFile = {});
  TDiaryStore(const TDiaryStore &) = delete;
  TDiaryStore &operator=(const TDiaryStore &) = delete;

  // 2000..2009 with their mirror slots, 2010, and three consecutive year files.
  TLegacyDiaryTable LegacyDiaryTable;
  DiaryYear Diary2010Year;
  TDiaryWindow DiaryWindow;

  // Fills every store once at start-up, with the year files around `year` (the
  // picked date's, today's at that point), before the first day view. A missing "DATA\DIARY.TXT"
  // leaves 2000..2009 empty; a missing "DATA\DIARY_2010.TXT" goes to the required-file call.
  void LoadDiaryStore(int year);
  // Brings into Diary2010Year the entries that earlier versions saved for 2010 in
  // "DATA\DIARIES\DIARY_2010.TXT", writes "DATA\DIARY_2010.TXT" and renames that
  // file to "DIARY_2010.TXT.merged"; a write that fails leaves both as they were.
  void MergeStray2010YearFile();
  // True when a file of that path (the program's way) exists.
  bool DoesDiaryExist(const QString &path) const;
  // Reads the year file of `year` into `days`; without a readable file every slot
  // is emptied and found is false.
  void LoadDiaryYear(int year, DiaryYear &days, bool &found) const;
  // Creates or replaces the year file of `year` (the folder DATA\DIARIES too when it
  // is missing) through a temporary file. False, with the old file left whole, when
  // the file could not be written; the caller tells the user.
  bool WriteDiaryYear(int year, const DiaryYear &days) const;
  // Writes "DATA\DIARY.TXT" from LegacyDiaryTable and "DATA\DIARY_2010.TXT" from
  // Diary2010Year, each through a temporary file. False when either could not be
  // written (the other is still written); the caller tells the user.
  bool WriteLegacyDiaryFiles() const;
  // The diary views' one way to change LegacyDiaryTable (TLegacyDiaryTable).
  void StoreLegacyEntry(int year, int entry, const QString &text);
  // The Weekly Diary's week of a picked year from the year files: the three years
  // around `year` into DiaryWindow (the one before 2011 from its own store), then
  // the seven entries, Monday first, of the week that holds slot `slot` (weekday
  // 0 Monday .. 6 Sunday); a day past 2150 has no store and no entry.
  void LoadDiaryWindow(int year);
  std::array<std::optional<DiaryEntry>, 7> DiaryWeekEntries(int year, int slot, int weekday);
  // The seven texts of that week into its entries of DiaryWindow (none past 2150).
  void StoreDiaryWeek(int year, int slot, int weekday, const std::array<QString, 7> &texts);
  // The same for a week of 2000..2010: each day from the ten-year table or the 2010
  // store, or no entry for a day that no store holds.
  std::array<std::optional<DiaryEntry>, 7> LegacyDiaryWeek(int year, int slot, int weekday) const;
  // The Daily Diary's entry of slot `slot` (1..366) of a diary year: from the ten-year
  // table, the 2010 store, or the year's file (read into DiaryWindow.Current).
  DiaryEntry LoadDiaryDay(int year, int slot);
  // Reads a year file again before a save changes it: false when the file is there
  // but cannot be read, so that a save never replaces a year it could not see.
  bool ReloadDiaryYear(int year, DiaryYear &days) const;
  // The 366 entries of a diary year as its store holds them (the ten-year table,
  // the 2010 store, or the year's file); empty outside the diary years. The
  // printed diaries read them.
  DiaryYear DiaryYearEntries(int year) const;

  // The diary views' save: the texts of the boxes of the shown date `date` (the
  // day's one in the Daily Diary, view 3, or the week's seven, Monday first, in the
  // Weekly Diary, view 4) go into the stores of their days, and the diary files are
  // written. False when a file could not be written (DiaryWriteFailure says which).
  bool SaveDiaryDays(const QDate &date, int mode, const QStringList &texts);

private:
  // The part of the save for the years with year files: the shown days go into
  // their years' files. False when a changed year could not be written.
  bool SaveDiaryYearFiles(const QDate &date, int mode, const QStringList &texts);

  const QString &ProgramFolder;
  TRequireFile RequireFile;
};
