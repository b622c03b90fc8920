// The contacts file, the page's texts and orders, the export, the dialling codes
// and the connection to the other program, without windows.
#include "organiser/Contacts.h"
#include "organiser/OutLookTools.h"
#include "platform/Cp1252.h"
#include "platform/KeyStore.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
TContactRecord Contact(const char *surname, const char *first = "", const char *type = "0") {
  TContactRecord r;
  r[cfSurname] = QString::fromLatin1(surname);
  r[cfChristianName] = QString::fromLatin1(first);
  r[cfType] = QString::fromLatin1(type);
  return r;
}

QString WriteBytes(const QTemporaryDir &dir, const QByteArray &bytes) {
  const QString path = dir.filePath("CONTACTS.TXT");
  QFile f(path);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(bytes);
  return path;
}

QStringList Surnames(const TContactTable &t) {
  QStringList names;
  for (const TContactRecord &r : t.Records)
    names << r[cfSurname];
  return names;
}
} // namespace

TEST(Contacts, FileRoundTripAndItsFormat) {
  QTemporaryDir dir;
  TContactTable table;
  EXPECT_EQ(ContactsFileLines(table), QStringList({"0", ""}));
  TContactRecord full;
  for (int f = 0; f < kContactFieldCount; ++f)
    full[f] = QStringLiteral("f%1").arg(f);
  full[cfComments] = QStringLiteral("two\r\nlines");
  full[cfType] = "1";
  table.Records = {full, Contact("Brown", "Ann")};
  const QString path = dir.filePath("CONTACTS.TXT");
  ASSERT_TRUE(WriteContactsFile(path, table));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QStringList lines = TextFileLines(f.readAll());
  ASSERT_EQ(lines.size(), 2 + 2 * 22);
  EXPECT_EQ(lines[0], "2");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2 + cfComments], "two  lines"); // a break never shifts later fields
  EXPECT_EQ(lines[2 + cfType], "1");
  EXPECT_EQ(lines[2 + 21], "");
  EXPECT_EQ(lines[24 + cfSurname], "Brown");

  TContactTable back;
  ASSERT_TRUE(ReadContactsFile(path, back).Found);
  ASSERT_EQ(back.Records.size(), 2u);
  EXPECT_EQ(back.Records[0][cfComments], "two  lines");
  EXPECT_EQ(back.Records[0][cfWebsite], "f5");
  EXPECT_EQ(back.Records[1], Contact("Brown", "Ann"));
}

TEST(Contacts, DamagedFilesReadIntoDefaults) {
  QTemporaryDir dir;
  TContactTable t;
  const struct {
    QByteArray Bytes;
    std::size_t Count;
    bool Beyond, NotNumber;
  } rows[] = {
      {"", 0, false, false},
      {"0\r\n\r\n", 0, false, false},
      {"3\r\n\r\nMr\r\nSmith\r\n", 3, false, false}, // short: empty fields
      {"many\n\n" + QByteArray("x\n").repeated(44), 2, false, true},
      {"160\r\n\r\n" + QByteArray("y\r\n").repeated(22 * 160), 150, true, false},
      {"-5\r\n", 0, false, false},
      {"1\r\n\r\nMr\r\n" + QByteArray(400, 'z') + "\r\n", 1, false, false},
  };
  for (const auto &r : rows) {
    const TContactsReading reading = ReadContactsFile(WriteBytes(dir, r.Bytes), t);
    EXPECT_TRUE(reading.Found);
    EXPECT_EQ(t.Records.size(), r.Count) << r.Bytes.left(20).toStdString();
    EXPECT_EQ(reading.CountBeyondTable, r.Beyond);
    EXPECT_EQ(reading.CountNotNumber, r.NotNumber);
    for (const TContactRecord &c : t.Records)
      for (const QString &field : c.Fields)
        EXPECT_LE(field.size(), kContactFieldLength);
  }
  EXPECT_EQ(t.Records[0][cfSurname], QString(255, QLatin1Char('z')));
  EXPECT_FALSE(ReadContactsFile(dir.filePath("none.txt"), t).Found);
}

// How many contacts a file holds past the table's 150: those it really has, not
// what a count line claims, and nothing when it holds 150 or fewer.
TEST(Contacts, ContactsPastTheTableAreCounted) {
  QTemporaryDir dir;
  TContactTable t;
  const QByteArray contact = QByteArray("y\r\n").repeated(21) + "\r\n";
  const struct {
    QByteArray Bytes;
    int Past;
  } rows[] = {
      {"160\r\n\r\n" + contact.repeated(160), 10},
      {"160\r\n\r\n" + contact.repeated(155), 5},
      {"151\r\n\r\n" + contact.repeated(150), 0},
      {"many\r\n\r\n" + contact.repeated(170), 20},
      {"150\r\n\r\n" + contact.repeated(170), 0},
      {"160\r\r" + QByteArray("y\r").repeated(22 * 160), 10},
  };
  for (const auto &r : rows) {
    const TContactsReading reading = ReadContactsFile(WriteBytes(dir, r.Bytes), t);
    EXPECT_EQ(reading.PastTable, r.Past) << r.Bytes.left(12).toStdString();
    EXPECT_LE(t.Records.size(), 150u);
  }
}

TEST(Contacts, StatusTexts) {
  EXPECT_EQ(ContactsStatusText(TContactFilter::All, 0, 0, 0), " 0 of 0 Total Contacts");
  EXPECT_EQ(ContactsStatusText(TContactFilter::Personal, 2, 3, 5),
            " 2 of 3 Personal Contacts; Total: 5");
  EXPECT_EQ(ContactsStatusText(TContactFilter::Business, 1, 2, 5),
            " 1 of 2 Business Contacts; Total: 5");
  EXPECT_EQ(ContactListText(Contact("Smith", "John")), "Smith, John");
  EXPECT_TRUE(ContactMatches(Contact("A", "", "1"), TContactFilter::Business));
  EXPECT_FALSE(ContactMatches(Contact("A", "", "1 "), TContactFilter::Business));
  EXPECT_TRUE(ContactMatches(Contact("A", "", "x"), TContactFilter::All));
}

TEST(Contacts, SurnameOrderPutsLowerCaseLastAndDeleteMovesTheLast) {
  TContactTable t;
  t.Records = {Contact("Smith", "1"), Contact("adams"), Contact("Brown"), Contact("Smith", "2"),
               Contact("Smithers")};
  SortContactsBySurname(t);
  EXPECT_EQ(Surnames(t), QStringList({"Brown", "Smith", "Smith", "Smithers", "adams"}));
  EXPECT_EQ(t.Records[1][cfChristianName], "1"); // equal surnames keep their order

  t.Records = {Contact("A"), Contact("B"), Contact("C"), Contact("D"), Contact("E")};
  ASSERT_TRUE(DeleteContact(t, 1));
  EXPECT_EQ(Surnames(t), QStringList({"A", "E", "C", "D"}));
  EXPECT_FALSE(DeleteContact(t, 4));
  EXPECT_FALSE(DeleteContact(t, -1));
}

TEST(Contacts, PostalAddressAndExport) {
  TContactRecord r = Contact("Smith", "John");
  r[cfTitle] = "Mr";
  r[cfCompany] = "Acme";
  r[cfAddress1] = "1 High St";
  r[cfAddress1 + 5] = "UK";
  EXPECT_EQ(ContactPostalAddress(r, false), "Mr John Smith\r\n1 High St\r\n\r\n\r\n\r\n\r\nUK\r\n");
  EXPECT_EQ(ContactPostalAddress(r, true),
            "Mr John Smith\r\nAcme\r\n1 High St\r\n\r\n\r\n\r\n\r\nUK\r\n");
  r[cfHome] = "0123";
  r[cfMobile] = "0789";
  r[cfWork] = "0456";
  r[cfExtension] = "12";
  r[cfFax] = "0999";
  r[cfWebsite] = "acme.example";
  TContactTable t;
  t.Records = {r};
  const QStringList lines = ContactsExportLines(t);
  EXPECT_EQ(lines, QStringList({"Mr John Smith", "Acme", "", "1 High St", "", "", "", "", "UK",
                                "Tel. 0123", "Mob. 0789", "Work. 0456", "Ext. 12", "Fax. 0999", "",
                                "", "Web: acme.example", "", ""}));
}

TEST(Contacts, DiallingCodesInTheirTwoOrders) {
  const QStringList &byCode = DiallingCodesByCode();
  const QStringList &byCountry = DiallingCodesByCountry();
  ASSERT_EQ(byCode.size(), 221);
  ASSERT_EQ(byCountry.size(), 221);
  EXPECT_EQ(byCode.first(), "1 - Canada");
  EXPECT_EQ(byCode.last(), "90392 - Cyprus (Northern)");
  EXPECT_EQ(byCountry.first(), "93 - Afghanistan");
  EXPECT_EQ(byCountry.last(), "263 - Zimbabwe");
  QStringList a = byCode, b = byCountry;
  a.sort();
  b.sort();
  EXPECT_EQ(a, b); // the same entries
}

// The address the telephone program is given: digits and a leading "+", no
// bracketed trunk zero once a country code leads, letters as the telephone
// keypad has them, and an extension after ";ext=". What cannot be read as a
// number gives "", never a part of it.
TEST(Contacts, TelephoneAddresses) {
  struct Row {
    const char *Number, *Address;
  } const rows[] = {
      {"0123 456", "tel:0123456"},
      {"+44 (0)20 7946 0000", "tel:+442079460000"},
      {"+44(0)1632 960123", "tel:+441632960123"},
      {"0044 (0) 20 7946 0000", "tel:00442079460000"},
      {"(020) 7946 0000", "tel:02079460000"},    // a national number keeps its zero
      {"(0)20 7946 0000", "tel:02079460000"},    // so does one without a country code
      {"+1 (555) 010-4477", "tel:+15550104477"}, // an area code in brackets is dialled
      {"+49 (30) 1234", "tel:+49301234"},
      {"1-800-FLOWERS", "tel:18003569377"},
      {"+1 800 flowers", "tel:+18003569377"},
      {"0800 ABC DEF GHI", "tel:0800222333444"},
      {"+1 JKL MNO PQRS", "tel:+15556667777"},
      {"+1 TUV WXYZ", "tel:+18889999"},
      {"+49 (0)30 1234567 ext. 89", "tel:+49301234567;ext=89"},
      {"+49 (0)30 1234567 Ext 89", "tel:+49301234567;ext=89"},
      {"555-0104 x12", "tel:5550104;ext=12"},
      {"555-0104x12", "tel:5550104;ext=12"},
      {"555-0104 X 12", "tel:5550104;ext=12"},
      {"0123 456 #7", "tel:0123456;ext=7"},
      {"01632 960123, extension 4 5", "tel:01632960123;ext=45"},
      {"1-800-FLOWERS ext. 3", "tel:18003569377;ext=3"},
      {"1-800-BOX", "tel:1800269"}, // an x inside a word is a letter
      {"+", ""},
      {"call John", ""},       // no number at all
      {"0123 456 (home)", ""}, // a note in brackets is no part of the number
      // A marker with no digits after it is no extension: the number is dialled
      // as it stands, never with the marker read as a keypad letter.
      {"+44 20 7946 0000 x", "tel:+442079460000"},
      {"+44 20 7946 0000 X", "tel:+442079460000"},
      {"020 7946 0000 ext.", "tel:02079460000"},
      {"020 7946 0000 Ext:", "tel:02079460000"},
      {"020 7946 0000 extension", "tel:02079460000"},
      {"020 7946 0000 #", "tel:02079460000"},
      {"020 7946 0000, x ", "tel:02079460000"},
      {"x", ""},
      {"ext.", ""},
      {"0123 456 ext. 12 later", ""},
      {"0123 # 456 # 7", ""},
      {"0123*456", ""},
      {"0123 456; 0789 012", ""}, // two numbers
      {"1234567890123456", ""},   // longer than any telephone number
      {"+44 1234 567890 1234", ""},
      {"(none)", ""},
      {"", ""},
  };
  for (const Row &r : rows)
    EXPECT_EQ(TelephoneAddress(QString::fromLatin1(r.Number)).toStdString(), r.Address) << r.Number;
}

TEST(OutlookConnect, ConnectsAnewEachTimeAndFailsPlainly) {
  // The counters outlive the connection: its end disconnects and counts.
  int connects = 0, disconnects = 0, created = 0;
  TOutlookConnect connect;
  EXPECT_EQ(connect.OLEObject, "Outlook.Application");
  EXPECT_EQ(connect.OLENameSpace, "MAPI");
  connect.OnConnect = [&](TOutlookConnect &) { ++connects; };
  connect.OnDisConnect = [&](TOutlookConnect &) { ++disconnects; };
  // No automation service: registration fails and the state stays.
  try {
    connect.SetConnected(true);
    ADD_FAILURE() << "connected without the program";
  } catch (const EOutlookError &e) {
    EXPECT_EQ(e.Message(), "Outlook registration failed");
  }
  EXPECT_FALSE(connect.Connected());
  EXPECT_EQ(connects, 0);
  try {
    connect.GetContactsFolder();
    ADD_FAILURE();
  } catch (const EOutlookError &e) {
    EXPECT_EQ(e.Message(), "No connection to outlook");
  }
  connect.SetConnected(false);
  EXPECT_EQ(disconnects, 1);
  EXPECT_FALSE(connect.Connected());

  // Where the objects can be made, each connection makes them anew.
  connect.CreateObjects = [&](const QString &id, const QString &ns) {
    EXPECT_EQ(id, "Outlook.Application");
    EXPECT_EQ(ns, "MAPI");
    ++created;
    return true;
  };
  connect.SetConnected(true);
  connect.SetConnected(true);
  EXPECT_EQ(created, 2);
  EXPECT_EQ(connects, 2);
  EXPECT_TRUE(connect.Connected());
  try {
    connect.GetContactsFolder();
    ADD_FAILURE();
  } catch (const EOutlookError &e) {
    EXPECT_EQ(e.Message(), "Cannot connect to Contacts");
  }
}

TEST(OutlookConnect, ExePathJoinsWithoutASeparator) {
  TempProgramFolder folder(false);
  ASSERT_TRUE(folder.IsValid());
  const QString office = folder.Path() + "Office";
  ASSERT_TRUE(QDir().mkpath(office));
  QFile exe(office + "/OUTLOOK.EXE");
  ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
  exe.close();
  TKeyStore machine(TRegRoot::LocalMachine);
  const QString key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\OUTLOOK.EXE";
  QString path = "unchanged";
  EXPECT_FALSE(OutlookExePath(path)); // no value
  ASSERT_TRUE(machine.WriteString(key, "Path", office));
  EXPECT_FALSE(OutlookExePath(path)); // ".../OfficeOUTLOOK.EXE" does not exist
  EXPECT_EQ(path, "unchanged");
  ASSERT_TRUE(machine.WriteString(key, "Path", office + "/"));
  EXPECT_TRUE(OutlookExePath(path));
  EXPECT_EQ(path, office + "/OUTLOOK.EXE");
}
