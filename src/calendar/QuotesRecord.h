#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// One record of the quotations file "Data\QUOTES.DAT": 768 bytes, three fields of
// 256 bytes one after the other (text at 0, author at 256, type at 512). Each
// field is a length byte (0..255) followed by 255 bytes of Windows-1252
// characters; the bytes after a field's last character mean nothing, and a write
// leaves in them whatever the buffer held before, so a record read and written
// back is byte for byte the same.
class TQuotationRecord {
public:
  static constexpr int kSize = 768;
  static constexpr int kFieldSize = 256;
  static constexpr int kMaxLength = 255;
  enum TField { QuoteText = 0, Author = 1, Category = 2 };

  // The field's characters, exactly as stored (a quotation text keeps its CR LF).
  QString Field(TField field) const;
  // Stores text cut to 255 characters. The layout holds Windows-1252 bytes only:
  // the editor refuses any other character as it is typed or pasted, so one
  // never reaches this; should one, it is stored as '?'. Only the length byte
  // and the characters change.
  void SetField(TField field, const QString &text);

  const std::array<std::uint8_t, kSize> &Bytes() const { return Data; }
  // Takes exactly kSize bytes; false, and nothing changed, for any other size.
  bool SetBytes(const QByteArray &bytes);
  QByteArray ToByteArray() const;

private:
  std::array<std::uint8_t, kSize> Data{};
};

// The texts of the quotation editor: the multi-line box uses "\n" for its line
// breaks, the file CR LF.
struct TQuotationTexts {
  QString Text;
  QString Author;
  QString Category;
};

// The record's fields as the editor shows them (CR LF and lone CR become "\n").
TQuotationTexts QuotationTextsOf(const TQuotationRecord &record);
// Copies the editor into the record, line breaks as CR LF, each field cut to 255
// characters after that conversion.
void SetQuotationTexts(TQuotationRecord &record, const TQuotationTexts &texts);
