// Feeds arbitrary bytes to the contacts reader as Data\CONTACTS.TXT, runs the
// page's routines over what was read, writes the table and checks that it reads
// back field for field.
#include "organiser/Contacts.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
const QTemporaryDir &Dir() {
  static QTemporaryDir dir;
  return dir;
}

void Check(bool ok) {
  if (!ok)
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QString path = Dir().path() + QStringLiteral("/CONTACTS.TXT");
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
      return 0;
    f.write(reinterpret_cast<const char *>(data), qint64(size));
  }
  TContactTable table;
  Check(ReadContactsFile(path, table).Found);
  Check(table.Records.size() <= std::size_t(kMaxContacts));
  int rows = 0;
  for (const TContactRecord &record : table.Records) {
    for (const QString &field : record.Fields)
      Check(field.size() <= kContactFieldLength);
    if (ContactMatches(record, TContactFilter::Personal))
      ++rows;
    ContactListText(record);
    ContactPostalAddress(record, true);
  }
  ContactsStatusText(TContactFilter::Personal, rows > 0 ? 1 : 0, rows, int(table.Records.size()));
  ContactsExportLines(table);
  SortContactsBySurname(table);
  if (!table.Records.empty())
    Check(DeleteContact(table, 0));

  // What is written reads back as it was, line breaks already gone.
  const QString copy = Dir().path() + QStringLiteral("/CONTACTS2.TXT");
  Check(WriteContactsFile(copy, table));
  TContactTable again;
  const TContactsReading reading = ReadContactsFile(copy, again);
  Check(reading.Found && !reading.CountNotNumber && !reading.CountBeyondTable);
  Check(again.Records.size() == table.Records.size());
  for (std::size_t i = 0; i < table.Records.size(); ++i)
    for (int f = 0; f < kContactFieldCount; ++f)
      Check(again.Records[i][f] == MakeContactField(table.Records[i][f]));
  return 0;
}
