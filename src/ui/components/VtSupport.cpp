/*
 * Implements the stateless helpers declared alongside: text editing routines, an ellipsis
 * shortener that leaves measuring to the caller, the engraved picture built from one outline
 * colour, and the cutting of a picture grid into cells.
 */
#include "ui/components/VtSupport.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

QString ReplaceEvery(const QString &text, const QString &pattern, const QString &replacement) {
  if (pattern.isEmpty())
    return text;
  // The scan keeps going from just past each hit. For example, "aaa" with pattern "aa" and
  // replacement "b" gives "ba": after the hit at 0 the search resumes at 2 and finds nothing more.
  QString result;
  result.reserve(text.size());
  qsizetype from = 0;
  for (;;) {
    const qsizetype hit = text.indexOf(pattern, from);
    if (hit < 0)
      break;
    result += QStringView(text).mid(from, hit - from);
    result += replacement;
    from = hit + pattern.size();
  }
  result += QStringView(text).mid(from);
  return result;
}

QString DeleteChar(const QString &text, QChar character) {
  QString result = text;
  result.remove(character);
  return result;
}

QString TrimBlanks(const QString &text) {
  qsizetype first = 0, last = text.size();
  // Only the space character is stripped. An all-space text ends with first == last and gives an
  // empty string.
  while (first < last && text[first] == QLatin1Char(' '))
    ++first;
  while (last > first && text[last - 1] == QLatin1Char(' '))
    --last;
  return text.mid(first, last - first);
}

QString RepeatChar(QChar character, int n) {
  return n <= 0 ? QString() : QString(n, character);
}

QString EllipsizeText(const QString &text, const std::function<int(const QString &)> &measure,
                      int width) {
  QString result = text;
  const int length = static_cast<int>(text.size());
  // The loop calls measure once per try and stops after at most length tries. For example,
  // "Saturday" that is too wide first becomes "Saturd..." (8 - 1 - 1 = 6 characters), then
  // "Satur...", and so on.
  for (int i = 1; i <= length && measure(result) > width; ++i)
    result = text.left(std::max(0, length - i - 1)) + QStringLiteral("...");
  return result;
}

QImage MakeDisabledImage(const QImage &source, QColor outline, QColor back, QColor highlight,
                         QColor shadow, bool withHighlight) {
  // A one-bit picture becomes colour first, as every other depth.
  const QImage colour = source.convertToFormat(QImage::Format_RGB32);
  QImage result(source.size(), QImage::Format_RGB32);
  result.fill(back);
  if (source.isNull())
    return result;
  // The shape: the pixels of the outline colour, as a mask.
  QImage shape(source.size(), QImage::Format_ARGB32);
  shape.fill(Qt::transparent);
  // Alpha is forced opaque on both sides of the comparison, so only the red, green and blue values
  // decide whether a pixel belongs to the shape.
  const QRgb key = outline.rgb() | 0xff000000u;
  for (int y = 0; y < colour.height(); ++y)
    for (int x = 0; x < colour.width(); ++x)
      if ((colour.pixel(x, y) | 0xff000000u) == key)
        shape.setPixel(x, y, 0xff000000u);
  // SourceIn keeps the mask's coverage and takes the fill's colour, so only the shape's pixels
  // come out in c and the rest stays transparent.
  const auto tinted = [&shape](QColor c) {
    QImage image = shape;
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), c);
    return image;
  };
  QPainter p(&result);
  // The highlight is drawn first, so the shadow copy laid in place on top covers it everywhere
  // except the one-pixel fringe to the lower right.
  if (withHighlight)
    p.drawImage(1, 1, tinted(highlight));
  p.drawImage(0, 0, tinted(shadow));
  return result;
}

QImage MakeDisabledImage(const QImage &source, QColor outline) {
  const QPalette palette = QGuiApplication::palette();
  return MakeDisabledImage(source, outline, palette.color(QPalette::Button),
                           palette.color(QPalette::Light), palette.color(QPalette::Dark), true);
}

QImage CopyBitmapCell(const QImage &source, int columns, int rows, int index) {
  columns = std::max(1, columns);
  rows = std::max(1, rows);
  index = std::max(0, index);
  // Cell size is found by integer division. A 64x16 source with 4 columns, 1 row and index 2 gives
  // 16x16 cells, column 2 and row 0, so the copy is taken from (32, 0).
  const int w = source.width() / columns, h = source.height() / rows;
  const int column = index % columns, row = index / columns;
  return source.copy(column * w, row * h, w, h);
}
