#pragma once

// The address book: contacts of 21 short-text fields kept in Data\CONTACTS.TXT,
// their filter by type, the order by surname, the status line, the postal address,
// the export and the dialling-code lists.
//
// Contacts file (Windows-1252, CR LF when written; LF or a lone CR read too): line
// 1 the count, line 2 empty, then per contact its 21 fields one per line and an
// empty line.

#include "platform/Cp1252.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

inline constexpr int kMaxContacts = 150;
inline constexpr int kContactFieldCount = 21;
inline constexpr int kContactFieldLength = 255;
// The largest contacts file the program writes: every contact with every field at
// its full length in characters of the most bytes a box lets one take, behind the
// UTF-8 mark. The start never sets such a file aside as oversized.
inline constexpr qint64 kContactsFileMaxBytes =
    3 + 2 * 8 +
    qint64{kMaxContacts} *
        ((kContactFieldCount + 1) * (qint64{kContactFieldLength} * kMaxCharacterBytes + 2));

enum TContactField : int {
  cfTitle = 0,
  cfSurname = 1,
  cfChristianName = 2,
  cfCompany = 3,
  cfJobTitle = 4,
  cfWebsite = 5,
  cfAddress1 = 6, // .. cfAddress1 + 5: address lines 1 to 6
  cfHome = 12,
  cfMobile = 13,
  cfWork = 14,
  cfExtension = 15,
  cfFax = 16,
  cfEMail1 = 17,
  cfEMail2 = 18,
  cfComments = 19,
  cfType = 20, // "0" personal, "1" business
};

struct TContactRecord {
  std::array<QString, kContactFieldCount> Fields;
  const QString &operator[](int field) const { return Fields[static_cast<std::size_t>(field)]; }
  QString &operator[](int field) { return Fields[static_cast<std::size_t>(field)]; }
  friend bool operator==(const TContactRecord &, const TContactRecord &) = default;
};

// The file's records 1..count are Records[0..count-1].
struct TContactTable {
  std::vector<TContactRecord> Records;
};

// The filter of the list: 0 personal, 1 business, 2 all.
enum class TContactFilter : int { Personal = 0, Business = 1, All = 2 };

struct TContactsReading {
  bool Found = false;            // the file could be opened
  bool CountBeyondTable = false; // more than 150 contacts: the first 150 are read
  bool CountNotNumber = false;   // the count line was damaged: the whole records are read
  // Contacts the file holds past the 150 of the table: those the count line names
  // that the file really has (all of its whole records when the count is damaged).
  // While it is above 0 the file must not be written from the table, which lacks
  // them.
  int PastTable = 0;
};

// Reads the contacts file. Never reads past what the file holds: lines missing at
// the end read as empty fields, every line is cut to 255 characters.
TContactsReading ReadContactsFile(const QString &path, TContactTable &table);
// The file's lines for the table (count, empty line, 21 fields and an empty line
// per contact).
QStringList ContactsFileLines(const TContactTable &table);
// Writes the file through a temporary file renamed into place; false, with the old
// file whole, when it could not be written.
bool WriteContactsFile(const QString &path, const TContactTable &table);

// A field as it is stored: line breaks become blanks (a field is one line of the
// file), then the text is cut to 255 characters.
QString MakeContactField(const QString &text);

// Whether the record shows under the filter: All shows every contact, the others
// the type "0" or "1" exactly.
bool ContactMatches(const TContactRecord &record, TContactFilter filter);
// The list row: surname + ", " + christian name.
QString ContactListText(const TContactRecord &record);
// " <row> of <rows> Personal Contacts; Total: <count>" (Business likewise), or
// " <row> of <rows> Total Contacts" for All.
QString ContactsStatusText(TContactFilter filter, int row, int rows, int count);

// Sorts by surname in byte order (capitals first, a shorter prefix first); equal
// surnames keep their order.
void SortContactsBySurname(TContactTable &table);
// Removes record index (0-based): the last record takes its place. False for an
// index outside the table.
bool DeleteContact(TContactTable &table, int index);

// The postal address for the clipboard: title, christian name and surname, the
// company when asked for, then the six address lines, each line ending in CR LF.
QString ContactPostalAddress(const TContactRecord &record, bool withCompany);
// The lines of the readable export, contact after contact.
QStringList ContactsExportLines(const TContactTable &table);

// The address the desktop's telephone program is given for a number as typed:
// "tel:" and its digits, with a leading "+" kept and the separators (blanks, "-",
// ".", "/", brackets) dropped. A trunk zero written in brackets after a country
// code ("+44 (0)20 ...") is not dialled from abroad and is dropped. Letters are
// the telephone keypad's digits ("1-800-FLOWERS" is tel:18003569377), and an
// extension after "ext.", "extension", "x" or "#" at the end follows as ";ext="
// (RFC 3966): "tel:+49301234567;ext=89"; a marker with nothing after it at the
// end is no extension and is dropped. "" when the text cannot be read as one
// number: no digit, letters before any digit or in brackets, any other character,
// an extension marker followed by more than its digits, more than 15 digits.
QString TelephoneAddress(const QString &number);

// The 221 international dialling codes as "<code> - <country>", in code order and
// in country order.
const QStringList &DiallingCodesByCode();
const QStringList &DiallingCodesByCountry();
