/*
 * Names the settings keys, fixed and numbered, and moves values between the settings files and the
 * program's variables. The key builders clamp their indexes into their tables. ReadSetting and
 * WriteSetting pick the file call from the type of the target variable. ReadSettings and
 * WriteSettings walk a binding list and open one file for each run of consecutive bindings that
 * name the same file, so bindings should be grouped by file. Writes to a file are batched between
 * BeginUpdate and EndUpdate, and a failed batch is reported with a message box.
 */
#include "app/SettingsCatalogue.h"

#include "platform/Dialogs.h"
#include "platform/PathResolver.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsFile.h"

#include <memory>

namespace {
using K = TSettingKind;

// Merges the lambdas into one callable for std::visit; the deduction guide lets the braced lambdas
// set Ts.
template <class... Ts> struct TOverload : Ts... { using Ts::operator()...; };
template <class... Ts> TOverload(Ts...) -> TOverload<Ts...>;
} // namespace

QString NumberedKey(const char *text, int n) {
  // No separator is added: ("Scheme Name: ", 3) gives "Scheme Name: 3".
  return QString::fromLatin1(text) + QString::number(n);
}

QString ReportKey(const char *text, int n) {
  // ("X Offset ", 10) gives "X Offset 10:".
  return NumberedKey(text, n) + QLatin1Char(':');
}

TNamedKey SchemeNameKey(const char *file, int n) {
  return {file, "Events", NumberedKey("Scheme Name: ", n), K::ShortText};
}

TNamedKey FontNameKey(int n) {
  return {SettingsFiles::QZ600, "Fonts", NumberedKey("Font Name: ", n), K::Text};
}

TNamedKey FontSizeKey(int n) {
  return {SettingsFiles::QZ600, "Fonts", NumberedKey("Font Size: ", n), K::Integer};
}

TNamedKey ColourKey(int part, int n) {
  static const char *const names[] = {"Top Text: ", "Top Back: ", "Bottom Text: ", "Bottom Back: "};
  // An out-of-range part takes the nearest end: part 7 gives "Bottom Back: ". n is not checked.
  return {SettingsFiles::QZ600, "Colours", NumberedKey(names[qBound(0, part, 3)], n), K::Colour};
}

TNamedKey ReportSettingKey(int part, int n) {
  struct TPart {
    const char *File, *Section, *Text;
    TSettingKind Kind;
  };
  static const TPart parts[] = {
      {SettingsFiles::QZ2003, "Print Preview", "X Offset ", K::ShortText},
      {SettingsFiles::QZ2003, "Print Preview", "Y Offset ", K::ShortText},
      {SettingsFiles::QZ2003, "Print Preview", "FontName ", K::ShortText},
      {SettingsFiles::QZ2003, "Print Preview", "Font Bit ", K::Integer},
      {SettingsFiles::QZ2006, "Print Selection", "Italic ", K::Flag},
      {SettingsFiles::QZ2006, "Print Selection", "Centre ", K::Flag},
  };
  // Parts 4 and 5 switch to QZ2006: part 4 with n 3 gives [Print Selection] "Italic 3:".
  const TPart &p = parts[qBound(0, part, 5)];
  return {p.File, p.Section, ReportKey(p.Text, n), p.Kind};
}

TNamedKey AlarmKey(int slot, int index) {
  static const char *const sections[] = {"Alarm Clock", "Alarm Clock 1", "Alarm Clock 2",
                                         "Alarm Clock 3", "Alarm Clock 4"};
  slot = qBound(0, slot, 4);
  // AlarmKeyNames and AlarmKeyKinds must both keep twelve entries for this clamp to stay in range.
  index = qBound(0, index, 11);
  // Only slot 0 uses QZ2003.INI; slots 1 to 4 share QZ2004.INI.
  return {slot == 0 ? SettingsFiles::QZ2003 : SettingsFiles::QZ2004, sections[slot],
          QString::fromLatin1(SettingsKeys::AlarmKeyNames[index]),
          SettingsKeys::AlarmKeyKinds[index]};
}

TNamedKey WebKey(const char *name) {
  return {SettingsFiles::News, SettingsKeys::WebSection, QString::fromLatin1(name), K::Text};
}

// The variable's current value is passed as the default, so a missing key leaves it unchanged. The
// kind matters only for text targets. The 16-bit targets are read as int and cast, so 70000
// becomes 4464 in a quint16, and 40000 becomes -25536 in a qint16.
void ReadSetting(const TSettingsFile &file, const TNamedKey &key, TSettingTarget target) {
  const QString section = QString::fromLatin1(key.Section);
  std::visit(
      TOverload{
          [&](int *v) { *v = file.ReadInteger(section, key.Key, *v); },
          [&](bool *v) { *v = file.ReadBool(section, key.Key, *v); },
          [&](QString *v) {
            *v = key.Kind == K::ShortText ? file.ReadShortString(section, key.Key, *v)
                                          : file.ReadString(section, key.Key, *v);
          },
          [&](QDate *v) { *v = file.ReadDate(section, key.Key, *v); },
          [&](qint16 *v) { *v = static_cast<qint16>(file.ReadInteger(section, key.Key, *v)); },
          [&](quint16 *v) { *v = static_cast<quint16>(file.ReadInteger(section, key.Key, *v)); },
      },
      target);
}

bool WriteSetting(TSettingsFile &file, const TNamedKey &key, TSettingTarget target) {
  const QString section = QString::fromLatin1(key.Section);
  // The kind is ignored here: a short text is written whole, and the 16-bit values are widened to
  // int.
  return std::visit(TOverload{
                        [&](int *v) { return file.WriteInteger(section, key.Key, *v); },
                        [&](bool *v) { return file.WriteBool(section, key.Key, *v); },
                        [&](QString *v) { return file.WriteString(section, key.Key, *v); },
                        [&](QDate *v) { return file.WriteDate(section, key.Key, *v); },
                        [&](qint16 *v) { return file.WriteInteger(section, key.Key, *v); },
                        [&](quint16 *v) { return file.WriteInteger(section, key.Key, *v); },
                    },
                    target);
}

QString SettingsFilePath(const QString &programFolder, const char *file) {
  // Matched by content, so only the backup stamp is resolved under the Windows folder.
  if (qstrcmp(file, SettingsFiles::BackupStamp) == 0)
    return ResolvePath(WindowsFolder(programFolder) + QString::fromLatin1(file));
  return ResolvePath(programFolder + QString::fromLatin1(file));
}

QString UnableToWriteText(const QString &fileName) {
  return QStringLiteral("Unable to write to %1").arg(fileName);
}

void ReadSettings(const QString &programFolder, std::span<const TSettingBinding> bindings) {
  std::unique_ptr<TSettingsFile> file;
  const char *open = nullptr;
  for (const TSettingBinding &b : bindings) {
    // Reopens only when the file differs from the previous binding's. QZ600, QZ600, QZ2003, QZ600
    // opens three files, and replacing the pointer releases the previous file.
    if (!open || qstrcmp(open, b.Key.File) != 0) {
      file = std::make_unique<TSettingsFile>(SettingsFilePath(programFolder, b.Key.File));
      open = b.Key.File;
    }
    ReadSetting(*file, b.Key, b.Target);
  }
}

void ReadSettings(const QString &programFolder, std::initializer_list<TSettingBinding> bindings) {
  // The list's elements are contiguous and live for the whole call.
  ReadSettings(programFolder, std::span<const TSettingBinding>(bindings.begin(), bindings.size()));
}

bool WriteSettings(const QString &programFolder, std::span<const TSettingBinding> bindings) {
  bool ok = true;
  // Each run of keys of one file is written to the file at once.
  for (size_t i = 0; i < bindings.size();) {
    const char *name = bindings[i].Key.File;
    TSettingsFile file(SettingsFilePath(programFolder, name));
    file.BeginUpdate();
    for (; i < bindings.size() && qstrcmp(bindings[i].Key.File, name) == 0; ++i)
      WriteSetting(file, bindings[i].Key, bindings[i].Target);
    if (!file.EndUpdate()) {
      ok = false;
      // One message for each failed run, so a file split across two runs can be reported twice.
      MessageDlg(UnableToWriteText(file.FileName()), TMsgKind::Error, TMsgButtons::Ok);
    }
  }
  // Later runs are still written after a failure; the result is false if any run failed.
  return ok;
}

bool WriteSettings(const QString &programFolder, std::initializer_list<TSettingBinding> bindings) {
  return WriteSettings(programFolder,
                       std::span<const TSettingBinding>(bindings.begin(), bindings.size()));
}
