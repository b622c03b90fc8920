#include "ui/ImageLists.h"

#include <QMap>
#include <QPixmap>

namespace {

const QMap<int, QString> &MainListFiles() {
  static const QMap<int, QString> files = {{20, QStringLiteral(":/glyphs/restart.png")},
                                           {21, QStringLiteral(":/glyphs/turn-off.png")},
                                           {50, QStringLiteral(":/glyphs/save.png")},
                                           {51, QStringLiteral(":/glyphs/calendar.png")},
                                           {52, QStringLiteral(":/glyphs/cancel.png")},
                                           {60, QStringLiteral(":/glyphs/calculator.png")},
                                           {61, QStringLiteral(":/glyphs/phone.png")},
                                           {62, QStringLiteral(":/glyphs/file-manager.png")},
                                           {63, QStringLiteral(":/glyphs/graphics.png")},
                                           {64, QStringLiteral(":/glyphs/games.png")},
                                           {65, QStringLiteral(":/glyphs/terminal.png")},
                                           {66, QStringLiteral(":/glyphs/media-player.png")},
                                           {67, QStringLiteral(":/glyphs/document.png")},
                                           {68, QStringLiteral(":/glyphs/text-editor.png")},
                                           {69, QStringLiteral(":/glyphs/preferences.png")},
                                           {70, QStringLiteral(":/glyphs/trash.png")},
                                           {71, QStringLiteral(":/glyphs/date-time.png")},
                                           {72, QStringLiteral(":/glyphs/display.png")},
                                           {73, QStringLiteral(":/glyphs/network.png")},
                                           {74, QStringLiteral(":/glyphs/software.png")},
                                           {75, QStringLiteral(":/glyphs/computer.png")},
                                           {76, QStringLiteral(":/glyphs/run.png")},
                                           {77, QStringLiteral(":/glyphs/hard-disk.png")},
                                           {78, QStringLiteral(":/glyphs/configuration.png")},
                                           {79, QStringLiteral(":/glyphs/volume.png")},
                                           {80, QStringLiteral(":/glyphs/revert.png")},
                                           {81, QStringLiteral(":/glyphs/removable.png")},
                                           {82, QStringLiteral(":/glyphs/security.png")},
                                           {83, QStringLiteral(":/glyphs/link.png")},
                                           {84, QStringLiteral(":/glyphs/optical.png")},
                                           {85, QStringLiteral(":/glyphs/desktop.png")}};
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
