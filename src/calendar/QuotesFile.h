#pragma once

#include "calendar/QuotesRecord.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

// The moves of the quotation editor's glyph buttons, by their stored numbers.
enum class TQuotationMove { First = 0, Last = 1, Next = 2, Previous = 3 };

// The open quotations file: a file of 768-byte records with no header, record i
// at byte 768 * i, worked on through a current record position (counting from 0)
// and one shared record buffer, as the quotation editor has always done.
//
// The number of records is the file size divided by 768; the bytes of a last
// record cut short are never read, and the next write leaves them out. A read
// past the last record fails and leaves the buffer as it was. Writes report
// their failure (false) instead of passing over it; a failed write leaves the
// position, and the records on disk, as they were. Every write (Save, Insert,
// Delete) replaces the whole file through the whole-file write, so a kill or a
// full disk leaves the old file or the new one, never a torn record, and no
// table of limited size is needed.
//
// "Showing" a record reads it into the buffer and leaves the position on it.
class TQuotesFile {
public:
  // Works on the given file object, which stays the window's; it is opened by
  // Open and closed by Close or its own destruction.
  explicit TQuotesFile(QFile &file) : File(&file) {}
  // Works on a file's bytes held in memory (a test, a fuzz target), which every
  // write replaces; it is always open and writable.
  explicit TQuotesFile(QByteArray &memory) : Memory(&memory) {}

  // Opens the file for reading and writing, creating it empty when it is missing;
  // when it cannot be written, opens it for reading only (every write then
  // fails). The position is 0. False when the file cannot be opened at all.
  bool Open();
  void Close();
  bool IsOpen() const { return Memory || File->isOpen(); }
  QString FileName() const { return File ? File->fileName() : QString(); }

  int Count() const;
  int Position() const { return Pos; }
  // Sets the position to record 0 .. Count() (Count() is the end, where a write
  // appends). False, and the position unchanged, outside that range.
  bool Seek(int record);
  // Reads the record at the position into the buffer and advances the position.
  // False, buffer and position unchanged, at or past the last record.
  bool Read();
  // Writes the buffer at the position (over a record, or appended at the end)
  // and advances the position.
  bool Write();

  const TQuotationRecord &Buffer() const { return Record; }
  TQuotationTexts BufferTexts() const { return QuotationTextsOf(Record); }

  // Reads the record at the position into the buffer, the position staying on
  // it. False (the buffer unchanged) when there is no record there.
  bool ShowRecord();

  // The glyph buttons' moves. Nothing happens, and the result is false, on an
  // empty file, for Next on the last record and for Previous on the first.
  bool Move(TQuotationMove move);

  // Searches records from 0 (fromStart) or from the one after the position, in
  // file order, for the first whose author or type equals text exactly (case
  // and spaces count). On a match it is shown and its index returned. Without
  // one, -1: the buffer keeps the last record read, but the position goes back
  // to the record it was on, so a later Save still writes over the record the
  // editor shows.
  int Find(TQuotationRecord::TField field, const QString &text, bool fromStart);

  // Save: copies the editor into the buffer and writes it over the current
  // record, or appends it when append is set; the written record is then the
  // current one. False when the write failed.
  bool Save(const TQuotationTexts &texts, bool append);

  // Insert: the editor's quotation goes in before the current record (at the
  // end of an empty file) and is shown. False, with the file unchanged, when
  // the rewrite failed.
  bool Insert(const TQuotationTexts &texts);

  // Delete: removes the current record and shows its follower, which takes its
  // number, or, when it was the last record, the record before. False, with the
  // file unchanged, when the rewrite failed.
  bool DeleteCurrent();

  // Shows record k (0 .. Count() - 1) drawn from a generator seeded with seed.
  // False, nothing shown, on an empty file.
  bool ShowRandom(quint64 seed);

  // The export "Diagnostics\QUOTES.TXT" of the first count records: for each,
  // "<n>/<count>", the text between double quotes, the author and an empty
  // line. The type is not exported.
  QStringList ExportLines(int count);

private:
  bool ReadAll(QList<TQuotationRecord> &records);
  bool Rewrite(const QList<TQuotationRecord> &records);
  bool Writable() const;
  // size bytes from offset; fewer when the file ends first.
  QByteArray ReadAt(qint64 offset, qint64 size);

  QFile *File = nullptr;
  QByteArray *Memory = nullptr;
  int Pos = 0;
  TQuotationRecord Record;
};

// "<position + 1>/<count>", or "0/0" when the file is empty.
QString QuotationPositionText(int position, int count);
