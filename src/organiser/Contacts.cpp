#include "organiser/Contacts.h"

#include "organiser/EventScheme.h"
#include "platform/Cp1252.h"
#include "platform/PathResolver.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <climits>

#include "DiallingCodesText.inc"

namespace {
constexpr int kLinesPerContact = kContactFieldCount + 1;

QStringList ResourceLines(const char *text) {
  QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (QString &line : lines)
    line = line.trimmed();
  lines.removeAll(QString());
  return lines;
}

// The lines of a file as the reader splits them (CR LF, LF or a lone CR each end
// one; an unfinished last line counts), without holding them; -1 when it cannot
// be opened.
qint64 CountFileLines(const QString &path) {
  QFile file(ResolvePath(path));
  if (!file.open(QIODevice::ReadOnly))
    return -1;
  qint64 count = 0;
  bool inLine = false, afterCR = false;
  char block[16 * 1024];
  for (qint64 n; (n = file.read(block, sizeof block)) > 0;)
    for (qint64 i = 0; i < n; ++i) {
      const char c = block[i];
      if (afterCR && c == '\n') {
        afterCR = false;
        continue;
      }
      afterCR = c == '\r';
      if (c == '\r' || c == '\n') {
        ++count;
        inLine = false;
      } else {
        inLine = true;
      }
    }
  return count + (inLine ? 1 : 0);
}

// Whole contacts in a file of `lines` lines: the count line, the empty line, then
// 22 lines each, the last one perhaps without its closing empty line.
qint64 ContactsInLines(qint64 lines) {
  return std::max<qint64>(0, lines - 2 + 1) / kLinesPerContact;
}
} // namespace

TContactsReading ReadContactsFile(const QString &path, TContactTable &table) {
  TContactsReading reading;
  table.Records.clear();
  QStringList lines;
  // One contact more than the table holds is enough to know that there are more.
  if (!ReadBoundedLines(path, 2 + kLinesPerContact * (kMaxContacts + 1), lines))
    return reading;
  reading.Found = true;
  bool isNumber = false;
  int count = lines.value(0).trimmed().toInt(&isNumber, 10);
  if (!isNumber) {
    reading.CountNotNumber = !lines.isEmpty();
    count = static_cast<int>(ContactsInLines(lines.size()));
  }
  if (count > kMaxContacts) {
    // Only whole contacts that are really in the file count as past the table.
    const qint64 present = ContactsInLines(CountFileLines(path));
    const qint64 holds = isNumber ? std::min<qint64>(count, present) : present;
    reading.PastTable = static_cast<int>(std::clamp<qint64>(holds - kMaxContacts, 0, INT_MAX));
    reading.CountBeyondTable = true;
    count = kMaxContacts;
  }
  count = std::max(count, 0);
  table.Records.resize(static_cast<std::size_t>(count));
  qsizetype next = 2;
  for (TContactRecord &record : table.Records) {
    for (QString &field : record.Fields)
      field = lines.value(next++);
    ++next; // the empty line after the contact
  }
  return reading;
}

QStringList ContactsFileLines(const TContactTable &table) {
  QStringList lines;
  const int count = std::min<int>(static_cast<int>(table.Records.size()), kMaxContacts);
  lines << QString::number(count) << QString();
  for (int i = 0; i < count; ++i) {
    for (const QString &field : table.Records[static_cast<std::size_t>(i)].Fields)
      lines << MakeContactField(field);
    lines << QString();
  }
  return lines;
}

bool WriteContactsFile(const QString &path, const TContactTable &table) {
  return WriteTextLines(ResolvePath(path), ContactsFileLines(table));
}

QString MakeContactField(const QString &text) {
  QString field = text;
  for (QChar &c : field)
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::ParagraphSeparator ||
        c == QChar::LineSeparator)
      c = QLatin1Char(' ');
  return LeftCharacters(field, kContactFieldLength);
}

bool ContactMatches(const TContactRecord &record, TContactFilter filter) {
  switch (filter) {
  case TContactFilter::All:
    return true;
  case TContactFilter::Personal:
    return record[cfType] == QStringLiteral("0");
  case TContactFilter::Business:
    return record[cfType] == QStringLiteral("1");
  }
  return false;
}

QString ContactListText(const TContactRecord &record) {
  return record[cfSurname] + QStringLiteral(", ") + record[cfChristianName];
}

QString ContactsStatusText(TContactFilter filter, int row, int rows, int count) {
  const QString lead =
      QStringLiteral(" ") + QString::number(row) + QStringLiteral(" of ") + QString::number(rows);
  switch (filter) {
  case TContactFilter::Personal:
    return lead + QStringLiteral(" Personal Contacts; Total: ") + QString::number(count);
  case TContactFilter::Business:
    return lead + QStringLiteral(" Business Contacts; Total: ") + QString::number(count);
  case TContactFilter::All:
    break;
  }
  return lead + QStringLiteral(" Total Contacts");
}

void SortContactsBySurname(TContactTable &table) {
  // Surnames compare as their Windows-1252 bytes, as they always have.
  std::stable_sort(table.Records.begin(), table.Records.end(),
                   [](const TContactRecord &a, const TContactRecord &b) {
                     return NameLess(a[cfSurname], b[cfSurname]);
                   });
}

bool DeleteContact(TContactTable &table, int index) {
  if (index < 0 || index >= static_cast<int>(table.Records.size()))
    return false;
  table.Records[static_cast<std::size_t>(index)] = table.Records.back();
  table.Records.pop_back();
  return true;
}

QString ContactPostalAddress(const TContactRecord &record, bool withCompany) {
  const QString eol = QStringLiteral("\r\n");
  QString text = record[cfTitle] + QLatin1Char(' ') + record[cfChristianName] + QLatin1Char(' ') +
                 record[cfSurname] + eol;
  if (withCompany)
    text += record[cfCompany] + eol;
  for (int k = 0; k < 6; ++k)
    text += record[cfAddress1 + k] + eol;
  return text;
}

QStringList ContactsExportLines(const TContactTable &table) {
  QStringList lines;
  for (const TContactRecord &r : table.Records) {
    lines << r[cfTitle] + QLatin1Char(' ') + r[cfChristianName] + QLatin1Char(' ') + r[cfSurname]
          << r[cfCompany] << r[cfJobTitle];
    for (int k = 0; k < 6; ++k)
      lines << r[cfAddress1 + k];
    lines << QStringLiteral("Tel. ") + r[cfHome] << QStringLiteral("Mob. ") + r[cfMobile]
          << QStringLiteral("Work. ") + r[cfWork] << QStringLiteral("Ext. ") + r[cfExtension]
          << QStringLiteral("Fax. ") + r[cfFax] << r[cfEMail1] << r[cfEMail2]
          << QStringLiteral("Web: ") + r[cfWebsite] << MakeContactField(r[cfComments]) << QString();
  }
  return lines;
}

const QStringList &DiallingCodesByCode() {
  static const QStringList lines = ResourceLines(kDiallingCodesByCode);
  return lines;
}

const QStringList &DiallingCodesByCountry() {
  static const QStringList lines = ResourceLines(kDiallingCodesByCountry);
  return lines;
}

QString TelephoneAddress(const QString &number) {
  QString text = number.trimmed();
  // An extension at the end: its marker, then only digits (RFC 3966 ";ext=").
  // An "x" inside a word ("1-800-BOX") is a letter of the number.
  static const QRegularExpression extension(
      QStringLiteral(
          "(?:^|(?<=[^A-Za-z]))(extension|extn\\.?|ext\\.?|x|#)\\s*:?\\s*(\\d[\\d\\s.-]*)$"),
      QRegularExpression::CaseInsensitiveOption);
  // A marker with nothing after it is no extension: the number is dialled as it
  // stands (a bare "x" is no keypad 9).
  static const QRegularExpression bare(
      QStringLiteral("(?:^|(?<=[^A-Za-z]))(extension|extn\\.?|ext\\.?|x|#)\\s*:?\\s*$"),
      QRegularExpression::CaseInsensitiveOption);
  const auto cutAt = [&text](qsizetype marker) {
    text = text.left(marker);
    while (!text.isEmpty() && (text.back().isSpace() || text.back() == QLatin1Char(',') ||
                               text.back() == QLatin1Char(';')))
      text.chop(1);
  };
  QString ext;
  if (const QRegularExpressionMatch m = extension.match(text); m.hasMatch()) {
    for (const QChar c : m.captured(2))
      if (c.isDigit())
        ext += c;
    cutAt(m.capturedStart(1));
  } else if (const QRegularExpressionMatch b = bare.match(text); b.hasMatch()) {
    cutAt(b.capturedStart(1));
  }
  // A marker left over had more than its digits after it.
  static const QRegularExpression marker(QStringLiteral("(?:^|[^A-Za-z])ext"),
                                         QRegularExpression::CaseInsensitiveOption);
  if (marker.match(text).hasMatch())
    return QString();
  if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1String("00"))) {
    static const QRegularExpression trunkZero(QStringLiteral("\\(\\s*0\\s*\\)"));
    text.remove(trunkZero);
  }
  // Letters as the telephone keypad carries them: ABC 2, DEF 3 ... WXYZ 9.
  static const char kKeypad[] = "22233344455566677778889999";
  QString digits;
  int brackets = 0;
  for (const QChar c : text) {
    if (c.isDigit() && c.unicode() < 128) {
      digits += c;
    } else if (c == QLatin1Char('+') && digits.isEmpty()) {
      digits += c;
    } else if (c.unicode() < 128 && c.isLetter()) {
      // Letters spell part of a number, never the whole of it or a note in
      // brackets ("(home)").
      if (brackets > 0 || digits.isEmpty() || digits == QLatin1String("+"))
        return QString();
      digits += QLatin1Char(kKeypad[c.toUpper().unicode() - 'A']);
    } else if (c == QLatin1Char('(')) {
      ++brackets;
    } else if (c == QLatin1Char(')')) {
      --brackets;
    } else if (!c.isSpace() && c != QLatin1Char('-') && c != QLatin1Char('.') &&
               c != QLatin1Char('/')) {
      return QString();
    }
  }
  // No telephone number has more than 15 digits after its international prefix.
  const qsizetype significant = digits.size() - (digits.startsWith(QLatin1Char('+'))      ? 1
                                                 : digits.startsWith(QLatin1String("00")) ? 2
                                                                                          : 0);
  if (significant <= 0 || significant > 15)
    return QString();
  return QStringLiteral("tel:") + digits +
         (ext.isEmpty() ? QString() : QStringLiteral(";ext=") + ext);
}
