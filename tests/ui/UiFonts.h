#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

// A shipped outline font, registered once, so that the pixel tests do not depend
// on the fonts of the machine. Antialiasing off unless asked for.
inline QFont TestFont(int pixels, bool bold = true, bool antialias = false) {
  static const QString family = [] {
    const int id = QFontDatabase::addApplicationFont(
        QStringLiteral(VELTRANO_TEST_DATA_DIR "/Windows/FONTS/LiberationSans-Bold.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QStringLiteral("Sans") : families.first();
  }();
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setStyleStrategy(antialias ? QFont::PreferAntialias : QFont::NoAntialias);
  return font;
}
