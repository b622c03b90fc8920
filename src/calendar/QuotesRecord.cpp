/*
 * Converts between a quotation record's 768 raw bytes and its three fields as text. It also
 * converts between the file's CR LF line breaks and the editor's "\n". Field and SetField address
 * a field at its index times 256: the length byte comes first, then the characters.
 */
#include "calendar/QuotesRecord.h"

#include "platform/Cp1252.h"

#include <algorithm>

QString TQuotationRecord::Field(TField field) const {
  const int start = int(field) * kFieldSize;
  const int length = Data[start];
  // The length byte is at most 255, so the read ends inside the field's 256 bytes.
  return Cp1252Decode(QByteArray(reinterpret_cast<const char *>(Data.data()) + start + 1, length));
}

void TQuotationRecord::SetField(TField field, const QString &text) {
  const QByteArray bytes = Cp1252Encode(text.left(kMaxLength));
  const int start = int(field) * kFieldSize;
  // Caps the stored count at 255 bytes, so the length byte and the copy stay inside the field.
  const int length = std::min<int>(int(bytes.size()), kMaxLength);
  Data[start] = std::uint8_t(length);
  std::copy_n(reinterpret_cast<const std::uint8_t *>(bytes.constData()), length,
              Data.begin() + start + 1);
}

bool TQuotationRecord::SetBytes(const QByteArray &bytes) {
  if (bytes.size() != kSize)
    return false;
  std::copy_n(reinterpret_cast<const std::uint8_t *>(bytes.constData()), kSize, Data.begin());
  return true;
}

QByteArray TQuotationRecord::ToByteArray() const {
  return QByteArray(reinterpret_cast<const char *>(Data.data()), kSize);
}

namespace {
QString EditorLines(QString text) {
  // CR LF goes first: a lone-CR pass run first would turn each CR LF into two breaks. For example
  // "a\r\nb\rc" becomes "a\nb\nc".
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

QString FileLines(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // Run after the two passes above, so an existing CR LF does not become "\r\r\n". For example
  // "a\rb" becomes "a\r\nb".
  text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return text;
}
} // namespace

TQuotationTexts QuotationTextsOf(const TQuotationRecord &record) {
  return {EditorLines(record.Field(TQuotationRecord::QuoteText)),
          EditorLines(record.Field(TQuotationRecord::Author)),
          EditorLines(record.Field(TQuotationRecord::Category))};
}

void SetQuotationTexts(TQuotationRecord &record, const TQuotationTexts &texts) {
  // Only the quotation text gets CR LF breaks; author and type are stored as given.
  record.SetField(TQuotationRecord::QuoteText, FileLines(texts.Text));
  record.SetField(TQuotationRecord::Author, texts.Author);
  record.SetField(TQuotationRecord::Category, texts.Category);
}
