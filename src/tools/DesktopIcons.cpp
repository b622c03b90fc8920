#include "tools/DesktopIcons.h"

#include "platform/Dialogs.h"
#include "platform/KeyStore.h"

#include <QtEndian>

#include <array>

namespace {

const QString kKeyStem = QStringLiteral("Software\\Dovrel\\Desktop Icon Position Saver ");

struct TResolution {
  int Width, Height;
  bool Saves;        // saves under its exact size
  bool AnyHeight;    // restores for every height of its width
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

std::unique_ptr<TDesktopIconList> FindDesktopIconList() { return nullptr; }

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

int SaveIconPositions(const TDesktopIconList &List, int Width, int Height) {
  const int count = List.Count();
  const QString key = SaveIconKey(Width, Height);
  if (key.isEmpty())
    return count;
  TKeyStore user(TRegRoot::CurrentUser);
  user.DeleteKey(key);
  user.CreateKey(key);
  for (int i = 0; i < count; ++i) {
    const QPoint at = List.Position(i);
    QByteArray data(8, '\0');
    qToLittleEndian<qint32>(at.x(), data.data());
    qToLittleEndian<qint32>(at.y(), data.data() + 4);
    user.WriteBinary(key, List.Caption(i).left(254), data);
  }
  return count;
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
  }
  if (arranged)
    List.SetAutoArrange(true);
  return found;
}
