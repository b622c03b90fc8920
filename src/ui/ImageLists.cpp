/*
 * Maps the program's picture numbers to pictures built into its resources, in two separate lists.
 * Each request looks the number up in a fixed table and loads that resource into a QImage again;
 * nothing is cached. The icon functions wrap the same image in a QIcon. A number missing from a
 * table gives a null image and a null icon.
 */
#include "ui/ImageLists.h"

#include <QMap>
#include <QPixmap>

namespace {

// The main list's numbers are sparse: 20, 21, 50 to 52, and 60 to 94. A number in a gap, such as
// 22 or 53, has no entry.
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
                                           {85, QStringLiteral(":/glyphs/desktop.png")},
                                           {86, QStringLiteral(":/glyphs/new.png")},
                                           {87, QStringLiteral(":/glyphs/edit.png")},
                                           {88, QStringLiteral(":/glyphs/use.png")},
                                           {89, QStringLiteral(":/glyphs/memorise.png")},
                                           {90, QStringLiteral(":/glyphs/minimize.png")},
                                           {91, QStringLiteral(":/glyphs/print-preview.png")},
                                           {92, QStringLiteral(":/glyphs/print.png")},
                                           {93, QStringLiteral(":/glyphs/new-contact.png")},
                                           {94, QStringLiteral(":/glyphs/refresh.png")}};
  return files;
}

// The second list covers 0 to 7 with no gaps.
const QMap<int, QString> &SecondListFiles() {
  static const QMap<int, QString> files = {{0, QStringLiteral(":/glyphs/help-contents.png")},
                                           {1, QStringLiteral(":/glyphs/help-manual.png")},
                                           {2, QStringLiteral(":/glyphs/new-features.png")},
                                           {3, QStringLiteral(":/glyphs/bug-fixes.png")},
                                           {4, QStringLiteral(":/glyphs/mail.png")},
                                           {5, QStringLiteral(":/glyphs/tips.png")},
                                           {6, QStringLiteral(":/glyphs/news.png")},
                                           {7, QStringLiteral(":/glyphs/web-site.png")}};
  return files;
}

// QMap::value gives an empty path for a number not in the table, so no resource is read and a null
// image comes back. A path whose file fails to load also gives a null image.
QImage ListImage(const QMap<int, QString> &files, int index) {
  const QString file = files.value(index);
  return file.isEmpty() ? QImage() : QImage(file);
}

// A null image becomes a null QIcon rather than an icon of an empty pixmap, so callers can test
// isNull on either result.
QIcon IconOf(const QImage &image) {
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

} // namespace

// For example, 50 loads save.png, while 53 and 95 return null images.
QImage MainListImage(int index) {
  return ListImage(MainListFiles(), index);
}

// Each call decodes the picture again through MainListImage.
QIcon MainListIcon(int index) {
  return IconOf(MainListImage(index));
}

// For example, 7 loads web-site.png, while 8 or -1 return a null image.
QImage SecondListImage(int index) {
  return ListImage(SecondListFiles(), index);
}

// Each call decodes the picture again through SecondListImage.
QIcon SecondListIcon(int index) {
  return IconOf(SecondListImage(index));
}
