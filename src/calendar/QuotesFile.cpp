/*
 * Keeps the quotations as fixed-size records, either in a byte array in memory or in a file, with
 * a current record number Pos and one record buffer Record. Read loads the record at Pos and moves
 * past it; ShowRecord steps back again, so Move, Find, Insert, DeleteCurrent and ShowRandom leave
 * Pos on the record they show. Write, Insert and DeleteCurrent read every record, change the list
 * and replace the whole file at once through Rewrite, which then reopens the file.
 */
#include "calendar/QuotesFile.h"

#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"

#include <QRandomGenerator>

// Pos goes back to 0. If read-write fails, the file is opened read-only, so Writable then reports
// false and every change is refused.
bool TQuotesFile::Open() {
  Pos = 0;
  if (Memory)
    return true;
  if (File->isOpen())
    File->close();
  if (File->open(QIODevice::ReadWrite))
    return true;
  return File->open(QIODevice::ReadOnly);
}

void TQuotesFile::Close() {
  if (File)
    File->close();
  Pos = 0;
}

// Only whole records count: a file of 2.5 records' bytes gives 2.
int TQuotesFile::Count() const {
  if (Memory)
    return int(Memory->size() / TQuotationRecord::kSize);
  if (!File->isOpen())
    return 0;
  return int(File->size() / TQuotationRecord::kSize);
}

bool TQuotesFile::Writable() const {
  return Memory || (File->isOpen() && File->isWritable());
}

QByteArray TQuotesFile::ReadAt(qint64 offset, qint64 size) {
  if (Memory)
    return Memory->mid(qsizetype(offset), qsizetype(size));
  if (!File->seek(offset))
    return QByteArray();
  return File->read(size);
}

// Count() itself is accepted as the slot after the last record, which Write uses to append; Read
// refuses it.
bool TQuotesFile::Seek(int record) {
  if (record < 0 || record > Count())
    return false;
  Pos = record;
  return true;
}

bool TQuotesFile::Read() {
  if (Pos < 0 || Pos >= Count())
    return false;
  const QByteArray bytes = ReadAt(qint64(Pos) * TQuotationRecord::kSize, TQuotationRecord::kSize);
  if (!Record.SetBytes(bytes))
    return false;
  ++Pos;
  return true;
}

// Pos == Count() appends the buffer. Otherwise it replaces record Pos. Like Read, a success leaves
// Pos one past the record written.
bool TQuotesFile::Write() {
  if (!Writable() || Pos < 0 || Pos > Count())
    return false;
  // Even one record is never written in place: a kill halfway would leave a torn
  // record. The whole file is replaced, and it is small.
  QList<TQuotationRecord> records;
  if (!ReadAll(records))
    return false;
  if (Pos == records.size())
    records.append(Record);
  else
    records[Pos] = Record;
  if (!Rewrite(records))
    return false;
  ++Pos;
  return true;
}

bool TQuotesFile::ShowRecord() {
  if (!Read())
    return false;
  --Pos;
  return true;
}

// First and Last ignore Pos. Next on the last record and Previous on the first return false and
// leave Pos where it was.
bool TQuotesFile::Move(TQuotationMove move) {
  const int count = Count();
  if (count == 0)
    return false;
  int target = 0;
  switch (move) {
  case TQuotationMove::First:
    target = 0;
    break;
  case TQuotationMove::Last:
    target = count - 1;
    break;
  case TQuotationMove::Next:
    if (Pos >= count - 1)
      return false;
    target = Pos + 1;
    break;
  case TQuotationMove::Previous:
    if (Pos <= 0)
      return false;
    target = Pos - 1;
    break;
  }
  Seek(target);
  ShowRecord();
  return true;
}

// A match must equal the field exactly. When one is found, Pos stays on it with its record in the
// buffer. When none is found, Pos goes back to the record shown before.
int TQuotesFile::Find(TQuotationRecord::TField field, const QString &text, bool fromStart) {
  const int count = Count();
  const int shown = Pos;
  for (int i = fromStart ? 0 : Pos + 1; i < count; ++i) {
    Seek(i);
    if (!Read())
      break;
    if (Record.Field(field) == text) {
      Seek(i);
      return i;
    }
  }
  Pos = shown;
  return -1;
}

// append writes at Count(). On success Pos is set back from one past the record to the record
// written. On failure it is restored to where it was.
bool TQuotesFile::Save(const TQuotationTexts &texts, bool append) {
  SetQuotationTexts(Record, texts);
  const int target = append ? Count() : Pos;
  const int before = Pos;
  if (!Seek(target) || !Write()) {
    Pos = before;
    return false;
  }
  Pos = target;
  return true;
}

bool TQuotesFile::ReadAll(QList<TQuotationRecord> &records) {
  records.clear();
  const int count = Count();
  if (count == 0)
    return true;
  // A short read fails the whole load, so a later Rewrite cannot drop records it did not get.
  const QByteArray bytes = ReadAt(0, qint64(count) * TQuotationRecord::kSize);
  if (bytes.size() != qint64(count) * TQuotationRecord::kSize)
    return false;
  records.reserve(count);
  for (int i = 0; i < count; ++i) {
    TQuotationRecord record;
    record.SetBytes(bytes.mid(qsizetype(i) * TQuotationRecord::kSize, TQuotationRecord::kSize));
    records.append(record);
  }
  return true;
}

bool TQuotesFile::Rewrite(const QList<TQuotationRecord> &records) {
  if (!Writable())
    return false;
  QByteArray bytes;
  bytes.reserve(qsizetype(records.size()) * TQuotationRecord::kSize);
  for (const TQuotationRecord &record : records)
    bytes.append(record.ToByteArray());
  if (Memory) {
    *Memory = bytes;
    return true;
  }
  if (!WriteFileAtomically(File->fileName(), bytes))
    return false;
  // The file object still holds the old file, which the rename replaced.
  File->close();
  return File->open(QIODevice::ReadWrite);
}

bool TQuotesFile::Insert(const TQuotationTexts &texts) {
  SetQuotationTexts(Record, texts);
  QList<TQuotationRecord> records;
  if (!ReadAll(records))
    return false;
  // Pos may be the append slot: with 3 records and Pos 3, the new record goes in fourth.
  const int p = qBound(0, Pos, int(records.size()));
  records.insert(p, Record);
  if (!Rewrite(records))
    return false;
  Seek(p);
  ShowRecord();
  return true;
}

bool TQuotesFile::DeleteCurrent() {
  QList<TQuotationRecord> records;
  if (!ReadAll(records))
    return false;
  // A Pos outside the records deletes nothing, but the record at the clamped position is still
  // shown. Deleting the only record leaves p at -1, so Seek(0) is used and ShowRecord finds
  // nothing to read.
  int p = Pos;
  if (p >= 0 && p < records.size()) {
    records.removeAt(p);
    if (!Rewrite(records))
      return false;
  }
  // The follower takes the deleted record's number; after the last record the
  // one before it becomes current.
  if (p >= int(records.size()))
    p = int(records.size()) - 1;
  Seek(qMax(p, 0));
  ShowRecord();
  return true;
}

bool TQuotesFile::ShowRandom(quint64 seed) {
  const int count = Count();
  if (count == 0)
    return false;
  // The high half of the seed is folded into the low half, so both halves change the 32-bit seed;
  // bounded gives 0 to count-1.
  QRandomGenerator generator(quint32(seed ^ (seed >> 32)));
  Seek(int(generator.bounded(quint32(count))));
  ShowRecord();
  return true;
}

// Each of count entries gives four lines: "n/count", the quoted text, the author and a blank line.
// Entries past the file's end come out with empty fields.
QStringList TQuotesFile::ExportLines(int count) {
  QStringList lines;
  const int total = Count();
  for (int i = 0; i < count; ++i) {
    TQuotationRecord record;
    if (i < total && Seek(i) && Read()) {
      record = Record;
      Seek(i);
    }
    lines << QStringLiteral("%1/%2").arg(i + 1).arg(count)
          << QLatin1Char('"') + record.Field(TQuotationRecord::QuoteText) + QLatin1Char('"')
          << record.Field(TQuotationRecord::Author) << QString();
  }
  return lines;
}

// position is zero-based: position 0 of 12 gives "1/12".
QString QuotationPositionText(int position, int count) {
  if (count <= 0)
    return QStringLiteral("0/0");
  return QStringLiteral("%1/%2").arg(position + 1).arg(count);
}
