#include "tools/DesktopIcons.h"

#include "platform/AtomicFile.h"
#include "platform/Dialogs.h"
#include "platform/KeyStore.h"
#include "platform/Processes.h"
#include "tools/FileMetadata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <QtEndian>

#include <array>
#include <optional>
#include <vector>

namespace {

const QString kKeyStem = QStringLiteral("Software\\Dovrel\\Desktop Icon Position Saver ");

struct TResolution {
  int Width, Height;
  bool Saves;     // saves under its exact size
  bool AnyHeight; // restores for every height of its width
};

constexpr std::array<TResolution, 9> kResolutions = {{
    {640, 480, true, true},
    {800, 600, true, true},
    {1024, 768, true, true},
    {1152, 864, false, true},
    {1280, 768, true, false},
    {1280, 960, true, false},
    {1280, 1024, true, false},
    {1440, 900, true, false},
    {1600, 1200, true, true},
}};

QString KeyOf(const TResolution &r) {
  return kKeyStem + QString::number(r.Width) + QLatin1Char('x') + QString::number(r.Height);
}

} // namespace

namespace {

// Xfce's desktop keeps each icon's place on its grid in a file per screen size
// ($XDG_CONFIG_HOME/xfce4/desktop/icons.screen0-<w>x<h>.rc): a group per icon,
// named by its caption, with "row" and "col". The saver stores the column as x
// and the row as y. The file is rewritten on every move, other lines kept as
// they are, and the desktop is asked once to read it again.
class TXfceIconList : public TDesktopIconList {
public:
  explicit TXfceIconList(QString file) : File(std::move(file)) {
    QFile in(File);
    if (in.open(QIODevice::ReadOnly | QIODevice::Text))
      Lines = QString::fromUtf8(in.read(4 << 20)).split(QLatin1Char('\n'));
    for (int i = 0; i < Lines.size(); ++i) {
      const QString line = Lines[i].trimmed();
      if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')) &&
          !line.startsWith(QLatin1String("[xfdesktop-version")))
        Icons.push_back({line.mid(1, line.size() - 2), i});
    }
  }
  ~TXfceIconList() override {
    if (Moved)
      CurrentProcessStarter().StartDetached(QStringLiteral("xfdesktop"),
                                            {QStringLiteral("--reload")});
  }
  int Count() const override { return int(Icons.size()); }
  QString Caption(int Index) const override { return Icons[Index].Caption; }
  QPoint Position(int Index) const override {
    return {Value(Index, QStringLiteral("col")).toInt(),
            Value(Index, QStringLiteral("row")).toInt()};
  }
  void Move(int Index, quint32 PackedPosition) override {
    if (Index < 0 || Index >= Count())
      return;
    // The request's 16-bit halves, as the saver packs them.
    SetValue(Index, QStringLiteral("col"), qint16(PackedPosition & 0xFFFFu));
    SetValue(Index, QStringLiteral("row"), qint16(PackedPosition >> 16));
    // The desktop's own file: replaced whole or not at all, so a full disk never
    // empties it (every icon of the desktop would lose its place).
    if (WriteFileAtomically(File, Lines.join(QLatin1Char('\n')).toUtf8())) {
      Moved = true;
      Failure.clear();
    } else {
      Failure = WriteFailureText(File);
    }
  }
  QString MoveFailure() const override { return Failure; }
  // The grid has no automatic arrangement to switch off.
  bool AutoArrange() const override { return false; }
  void SetAutoArrange(bool) override {}

private:
  struct TIcon {
    QString Caption;
    int Line; // of its group's heading
  };
  // The line of `key` in the icon's group, or -1.
  int KeyLine(int Index, const QString &key) const {
    for (int i = Icons[Index].Line + 1; i < Lines.size(); ++i) {
      const QString line = Lines[i].trimmed();
      if (line.startsWith(QLatin1Char('[')))
        break;
      if (line.section(QLatin1Char('='), 0, 0).trimmed() == key)
        return i;
    }
    return -1;
  }
  QString Value(int Index, const QString &key) const {
    const int line = KeyLine(Index, key);
    return line < 0 ? QString() : Lines[line].section(QLatin1Char('='), 1).trimmed();
  }
  void SetValue(int Index, const QString &key, int value) {
    const QString text = key + QLatin1Char('=') + QString::number(value);
    const int line = KeyLine(Index, key);
    if (line >= 0) {
      Lines[line] = text;
      return;
    }
    Lines.insert(Icons[Index].Line + 1, text);
    for (TIcon &icon : Icons)
      if (icon.Line > Icons[Index].Line)
        ++icon.Line;
  }

  QString File;
  QStringList Lines;
  std::vector<TIcon> Icons;
  bool Moved = false;
  QString Failure; // why the last write of the file failed
};

// GNOME's desktop icons keep each file's place on the desktop in the file's
// metadata, "metadata::nautilus-icon-position" = "x,y" in pixels. The list holds
// the files of the desktop folder that have a place; the others the desktop
// arranges itself. A move writes the attribute, which the desktop follows.
class TGnomeIconList : public TDesktopIconList {
public:
  TGnomeIconList(const QString &folder, TFileMetadata &metadata) : Metadata(metadata) {
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &file : files) {
      const QString path = file.absoluteFilePath();
      const std::optional<QPoint> at = ParsePosition(Metadata.Read(path, kAttribute));
      if (at)
        Icons.push_back({file.fileName(), path, *at});
    }
  }
  int Count() const override { return int(Icons.size()); }
  QString Caption(int Index) const override { return Icons[Index].Caption; }
  QPoint Position(int Index) const override { return Icons[Index].At; }
  void Move(int Index, quint32 PackedPosition) override {
    if (Index < 0 || Index >= Count())
      return;
    // The request's 16-bit halves, as the saver packs them.
    const QPoint at(qint16(PackedPosition & 0xFFFFu), qint16(PackedPosition >> 16));
    if (Metadata.Write(Icons[Index].Path, kAttribute,
                       QString::number(at.x()) + QLatin1Char(',') + QString::number(at.y())))
      Icons[Index].At = at;
  }
  // The desktop keeps no automatic arrangement that a stored place would fight.
  bool AutoArrange() const override { return false; }
  void SetAutoArrange(bool) override {}

  static inline const QString kAttribute = QStringLiteral("metadata::nautilus-icon-position");

private:
  static std::optional<QPoint> ParsePosition(const QString &text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
      return std::nullopt;
    bool okX = false, okY = false;
    const int x = parts[0].trimmed().toInt(&okX), y = parts[1].trimmed().toInt(&okY);
    if (!okX || !okY)
      return std::nullopt;
    return QPoint(x, y);
  }

  struct TIcon {
    QString Caption, Path;
    QPoint At;
  };
  TFileMetadata &Metadata;
  std::vector<TIcon> Icons;
};

} // namespace

std::unique_ptr<TDesktopIconList> GnomeDesktopIconList(const QString &folder,
                                                       TFileMetadata &metadata) {
  if (!QFileInfo(folder).isDir() || !metadata.Available(folder))
    return nullptr;
  auto list = std::make_unique<TGnomeIconList>(folder, metadata);
  if (list->Count() == 0)
    return nullptr;
  return list;
}

std::unique_ptr<TDesktopIconList> FindDesktopIconList() {
  // The file Xfce's desktop wrote last is the one of the screen size in use.
  const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                    QStringLiteral("/xfce4/desktop"));
  const QFileInfoList files =
      folder.entryInfoList({QStringLiteral("icons.screen*.rc")}, QDir::Files, QDir::Time);
  if (!files.isEmpty())
    return XfceDesktopIconList(files.first().absoluteFilePath());
  return GnomeDesktopIconList(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                              GioFileMetadata());
}

std::unique_ptr<TDesktopIconList> XfceDesktopIconList(const QString &file) {
  return std::make_unique<TXfceIconList>(file);
}

quint32 PackIconPosition(qint32 X, qint32 Y) {
  return (quint32(X) & 0xFFFFu) | ((quint32(Y) & 0xFFFFu) << 16);
}

QString SaveIconKey(int Width, int Height) {
  for (const TResolution &r : kResolutions)
    if (r.Saves && r.Width == Width && r.Height == Height)
      return KeyOf(r);
  return {};
}

QString RestoreIconKey(int Width, int Height) {
  for (const TResolution &r : kResolutions)
    if (r.Width == Width && (r.AnyHeight || r.Height == Height))
      return KeyOf(r);
  return {};
}

int SaveIconPositions(const TDesktopIconList &List, int Width, int Height, bool *Stored) {
  const int count = List.Count();
  const QString key = SaveIconKey(Width, Height);
  if (Stored)
    *Stored = false;
  if (key.isEmpty())
    return count;
  // The old set and the new one change in one save of the store: a save that
  // fails leaves the old set whole.
  TKeyStoreBatch batch;
  TKeyStore user(TRegRoot::CurrentUser);
  bool written = user.DeleteKey(key) && user.CreateKey(key);
  for (int i = 0; i < count; ++i) {
    const QPoint at = List.Position(i);
    QByteArray data(8, '\0');
    qToLittleEndian<qint32>(at.x(), data.data());
    qToLittleEndian<qint32>(at.y(), data.data() + 4);
    written = user.WriteBinary(key, List.Caption(i).left(254), data) && written;
  }
  written = batch.Finish() && written;
  if (Stored)
    *Stored = written;
  return count;
}

QString SavingResolutionsText() {
  QStringList sizes;
  for (const TResolution &r : kResolutions)
    if (r.Saves)
      sizes << QString::number(r.Width) + QLatin1Char('x') + QString::number(r.Height);
  const QString last = sizes.takeLast();
  return sizes.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

TSaveDesktopResult SaveDesktopIcons(const TDesktopIconList &List, int Width, int Height) {
  const QString size = QString::number(Width) + QLatin1Char('x') + QString::number(Height);
  if (SaveIconKey(Width, Height).isEmpty())
    return {false, QStringLiteral("No desktop icon positions were saved!\r\rIcon positions are "
                                  "kept for the screen sizes %1 only, and this screen is %2.")
                       .arg(SavingResolutionsText(), size)};
  bool stored = false;
  const int count = SaveIconPositions(List, Width, Height, &stored);
  if (!stored)
    return {false, QStringLiteral("No desktop icon positions were saved!\r\rThe settings store "
                                  "could not be written, so the positions saved before for %1 "
                                  "are kept.")
                       .arg(size)};
  return {true, QString::number(count) + QStringLiteral(" desktop icon positions saved!")};
}

bool RestoreIconPositions(TDesktopIconList &List, int Width, int Height) {
  const bool arranged = List.AutoArrange();
  if (arranged)
    List.SetAutoArrange(false);
  const QString key = RestoreIconKey(Width, Height);
  const TKeyStore user(TRegRoot::CurrentUser);
  const bool found = !key.isEmpty() && user.KeyExists(key);
  if (!found) {
    MessageBox(QStringLiteral("Restore Desktop"),
               QStringLiteral("Unable to find previously stored desktop icon positions for this "
                              "resolution!"),
               TMsgButtons::Ok);
  } else {
    for (const QString &name : user.ValueNames(key)) {
      const auto value = user.ReadValue(key, name);
      if (!value || value->Type != TRegType::Binary || value->Data.size() != 8)
        continue;
      const int index = List.Find(name);
      if (index < 0)
        continue;
      const qint32 x = qFromLittleEndian<qint32>(value->Data.constData());
      const qint32 y = qFromLittleEndian<qint32>(value->Data.constData() + 4);
      List.Move(index, PackIconPosition(x, y));
    }
    const QString failure = List.MoveFailure();
    if (!failure.isEmpty())
      MessageBox(QStringLiteral("Restore Desktop"),
                 failure + QStringLiteral("\r\rThe desktop icons were not moved back."),
                 TMsgButtons::Ok);
  }
  if (arranged)
    List.SetAutoArrange(true);
  return found;
}
