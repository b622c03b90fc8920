#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// One settings (INI) file, read the way the Windows profile functions read it:
// - section and key names match ignoring case and the blanks around them, so a key
//   asked for as "Distance Type: " finds "Distance Type: =1" and "distance type:=1";
// - the first of two sections of one name wins, and so does the first of two keys;
// - values lose their surrounding blanks and one pair of matching quotes;
// - lines end in CR LF or LF; lines starting with ';' are comments;
// - text is Windows-1252, or UTF-8 in a file that starts with the UTF-8
//   byte-order mark. A write whose section, name or value Windows-1252 cannot
//   hold converts the whole file to UTF-8 with the mark in that same write, so
//   no character is ever written as another; a file whose text fits stays
//   Windows-1252 byte for byte.
//
// The file is read when the object is made (one object per use), but from disk
// only once for each version of it: the parsed file is kept for the process,
// keyed by its path, and used again while the file's identity, size and times
// are unchanged (a file changed on disk moments before it was read is read again
// at the next use, as its time may not yet show a later change). A write by this
// program updates the kept copy. A write
// changes only the line of its key (or adds one line, or a section at the end),
// keeps every other byte of the file as it was, and replaces the file at once
// through a temporary file renamed into place. Writes return false when the file
// could not be replaced; the old file is then untouched and the change is kept only
// in this object. A file that exists but cannot be read refuses every write, so a
// write never replaces content it could not see.
class TSettingsFile {
public:
  // The program's settings files are a few kilobytes; a file larger than this is
  // not one of them (a disk fault, a stray download) and is not read at all: it
  // counts as unreadable, so every read gives its default and no write replaces it.
  static constexpr qint64 kMaxFileSize = 1 << 20;

  // path may be Windows-style; it goes through ResolvePath.
  explicit TSettingsFile(const QString &path);
  // A file's content held in memory, read the same way; nothing touches the disk
  // and every write changes only this object (Bytes() shows the result).
  static TSettingsFile FromBytes(const QByteArray &bytes);
  // The file's bytes as they stand, with this object's writes.
  const QByteArray &Bytes() const { return Raw; }

  // How many times this process read the file at path (as given to the
  // constructor) from disk; a use served from the kept copy does not count.
  static int DiskReadsOf(const QString &path);

  // The real path of the file.
  const QString &FileName() const { return Path; }
  // Whether the file was there and readable when the object was made.
  bool Loaded() const { return WasLoaded; }

  // The stored text, or def when the key is absent. An empty entry gives "".
  QString ReadString(const QString &section, const QString &key, const QString &def) const;
  // As ReadString, cut to its first 255 characters (a short-text field).
  QString ReadShortString(const QString &section, const QString &key, const QString &def) const;
  // Decimal, or "0x"/"0X" and up to eight hexadecimal digits (taken as a 32-bit
  // two's-complement value). Anything else, or a decimal outside 32 bits, gives def.
  int ReadInteger(const QString &section, const QString &key, int def) const;
  // An integer read; any value other than 0 is true. A non-number gives def.
  bool ReadBool(const QString &section, const QString &key, bool def) const;
  // A real number with '.' as its decimal point; a non-number gives def.
  double ReadFloat(const QString &section, const QString &key, double def) const;
  // A date "d/m/yyyy" (day, month, year; one or two digits for day and month);
  // an impossible or malformed date gives def.
  QDate ReadDate(const QString &section, const QString &key, const QDate &def) const;

  bool SectionExists(const QString &section) const;
  bool ValueExists(const QString &section, const QString &key) const;
  // Section names in file order, each once (first spelling).
  QStringList ReadSections() const;
  // Key names of a section in file order, each once, as spelled in the file
  // with their surrounding blanks removed.
  QStringList ReadSection(const QString &section) const;

  // Each write creates the file, the section and the key as needed. A line break
  // inside a value would split the entry, so CR and LF are written as blanks.
  bool WriteString(const QString &section, const QString &key, const QString &value);
  bool WriteInteger(const QString &section, const QString &key, int value);
  bool WriteBool(const QString &section, const QString &key, bool value); // "1" or "0"
  bool WriteFloat(const QString &section, const QString &key, double value);
  bool WriteDate(const QString &section, const QString &key, const QDate &value); // "dd/mm/yyyy"
  // Removes the key's line; true also when there was no such key and nothing to write.
  bool DeleteKey(const QString &section, const QString &key);
  // Removes the first section of that name with all its lines.
  bool EraseSection(const QString &section);

  // Groups writes: from BeginUpdate to EndUpdate every change stays in this object
  // and EndUpdate replaces the file once. EndUpdate returns false when that write
  // failed (also when nothing changed but the file could not be read).
  void BeginUpdate();
  bool EndUpdate();

private:
  TSettingsFile() = default;
  enum class TLineKind { Other, Comment, Section, Key };
  struct TLine {
    qsizetype Start = 0;      // first byte
    qsizetype ContentEnd = 0; // first byte of the line break (or end of data)
    qsizetype End = 0;        // first byte of the next line
    TLineKind Kind = TLineKind::Other;
    QString Name;             // section or key name, trimmed
    qsizetype ValueStart = 0; // byte after '=' for keys
  };

  friend class TSettingsCache;

  void Parse();
  // Replaces the file with Raw; the kept copy of the file is then this one.
  bool Save();
  void Remember() const;
  // Index of the first header of the section, or -1.
  qsizetype FindSection(const QString &section) const;
  // Index of the key's line inside the first section of that name, or -1.
  qsizetype FindKey(const QString &section, const QString &key) const;
  const QString *RawValue(const QString &section, const QString &key, QString &store) const;
  bool Replace(qsizetype from, qsizetype to, const QByteArray &with);
  // Text of the file's bytes and bytes of text, in the file's encoding.
  QString Decoded(QByteArrayView bytes) const;
  QByteArray Encoded(const QString &text) const;
  // Makes the kept bytes UTF-8 with the mark (a Windows-1252 file, read whole).
  void ConvertToUtf8();

  QString Path;
  QByteArray Raw;
  std::vector<TLine> Lines;
  bool WasLoaded = false;
  bool Unreadable = false;
  bool InMemory = false;
  int UpdateDepth = 0;
  bool Dirty = false;
  bool Utf8 = false; // the file starts with the UTF-8 byte-order mark
};
