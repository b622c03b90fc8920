#include "ui/ImageLists.h"

#include <QMap>
#include <QPixmap>

namespace {

const QMap<int, QString> &MainListFiles() {
  static const QMap<int, QString> files = {{20, QStringLiteral(":/glyphs/restart.png")},
                                           {21, QStringLiteral(":/glyphs/turn-off.png")},
                                           {50, QStringLiteral(":/glyphs/save.png")},
                                           {51, QStringLiteral(":/glyphs/calendar.png")},
                                           {52, QStringLiteral(":/glyphs/cancel.png")}};
  return files;
}

} // namespace

QImage MainListImage(int index) {
  const QString file = MainListFiles().value(index);
  return file.isEmpty() ? QImage() : QImage(file);
}

QIcon MainListIcon(int index) {
  const QImage image = MainListImage(index);
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}
