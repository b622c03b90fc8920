// The month grid's number labels draw their shared layouts exactly where and as
// QLabel draws the same text, and give way to QLabel for anything else.
#include "ui/GridLabel.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// One look a month-grid number can take: its font size and weight, label size, alignment, text and
// background colours, and whether the label is enabled.
struct TLook {
  const char *Name;
  int PointSize; // 0: PixelSize instead
  int PixelSize;
  bool Bold;
  QSize Size;
  Qt::Alignment Align;
  QColor Text, Behind;
  bool Enabled;
};

// The looks cover day cells in several colour pairs, a smaller week column, a font sized in pixels
// and centred, other alignments, sizes too small for the text (8 pixels high, 9 pixels wide), and
// a disabled label. This means clipping and disabled colours must match QLabel as well.
const TLook kLooks[] = {
    {"day", 10, 0, true, {28, 19}, Qt::AlignRight | Qt::AlignVCenter, Qt::black, Qt::white, true},
    {"weekend", 10, 0, true, {28, 19}, Qt::AlignRight | Qt::AlignVCenter, Qt::red, Qt::white, true},
    {"other month",
     10,
     0,
     true,
     {28, 19},
     Qt::AlignRight | Qt::AlignVCenter,
     QColor(192, 192, 192),
     Qt::white,
     true},
    {"selected",
     10,
     0,
     true,
     {28, 19},
     Qt::AlignRight | Qt::AlignVCenter,
     Qt::white,
     QColor(0, 0, 128),
     true},
    {"today selected",
     10,
     0,
     true,
     {28, 19},
     Qt::AlignRight | Qt::AlignVCenter,
     QColor(0, 0, 128),
     Qt::yellow,
     true},
    {"week",
     8,
     0,
     false,
     {22, 19},
     Qt::AlignRight | Qt::AlignVCenter,
     QColor(0, 0, 128),
     Qt::white,
     true},
    {"centred pixels", 0, 15, true, {30, 21}, Qt::AlignCenter, Qt::black, Qt::white, true},
    {"top left", 7, 0, false, {15, 13}, Qt::AlignLeft | Qt::AlignTop, Qt::black, Qt::white, true},
    {"bottom",
     9,
     0,
     false,
     {20, 19},
     Qt::AlignHCenter | Qt::AlignBottom,
     Qt::black,
     Qt::white,
     true},
    {"clipped low",
     10,
     0,
     true,
     {28, 8},
     Qt::AlignRight | Qt::AlignVCenter,
     Qt::black,
     Qt::white,
     true},
    {"clipped narrow",
     10,
     0,
     true,
     {9, 19},
     Qt::AlignRight | Qt::AlignVCenter,
     Qt::black,
     Qt::white,
     true},
    {"disabled",
     10,
     0,
     true,
     {28, 19},
     Qt::AlignRight | Qt::AlignVCenter,
     Qt::black,
     Qt::white,
     false},
};

// Both pictures are converted to the same format, so QImage's equality compares pixels only and
// any pixel that differs fails the test.
QImage Painted(QWidget *widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(GridLabel, DrawsEachNumberAsAPlainLabelDrawsIt) {
  // The same texts in every look, so a layout kept for one font is never drawn
  // in another.
  const QString texts[] = {"1", "7", "10", "23", "31", " 5", "53", "Su"};
  for (const TLook &look : kLooks)
    for (const QString &text : texts) {
      // The parent carries the look's palette and fills its background, so the parts of each label
      // that draw nothing show the same colours.
      QWidget behind;
      QPalette colours = behind.palette();
      colours.setColor(QPalette::Window, look.Behind);
      colours.setColor(QPalette::WindowText, look.Text);
      behind.setPalette(colours);
      behind.setAutoFillBackground(true);
      behind.resize(80, 40);
      // Both labels sit at the same place on the same parent; grab draws each widget on its own,
      // so their overlap does not mix the pictures.
      QLabel plain(&behind);
      TGridLabel grid(&behind);
      QFont font = behind.font();
      if (look.PointSize)
        font.setPointSize(look.PointSize);
      else
        font.setPixelSize(look.PixelSize);
      font.setBold(look.Bold);
      // The same settings go to both labels in the same order, so any difference in the pictures
      // can only come from how each draws.
      for (QLabel *label : {&plain, static_cast<QLabel *>(&grid)}) {
        label->setFont(font);
        label->setAlignment(look.Align);
        label->resize(look.Size);
        label->setEnabled(look.Enabled);
        label->setText(text);
      }
      behind.show();
      EXPECT_EQ(Painted(&grid), Painted(&plain))
          << look.Name << ": \"" << text.toStdString() << "\"";
    }
}

// Rich text, an ampersand, a line break, an underlined font and a margin each lie outside the
// plain single line, so the grid label's picture must equal QLabel's.
TEST(GridLabel, AnythingButAPlainLineIsLeftToQLabel) {
  struct TCase {
    const char *Text;
    bool Underlined;
    int Margin;
  } const cases[] = {{"<b>12</b>", false, 0},
                     {"&12", false, 0},
                     {"1\n2", false, 0},
                     {"12", true, 0},
                     {"12", false, 3}};
  for (const TCase &c : cases) {
    QLabel plain;
    TGridLabel grid;
    // These labels have no parent, so each is grabbed with the default palette and background.
    for (QLabel *label : {&plain, static_cast<QLabel *>(&grid)}) {
      QFont font = label->font();
      font.setUnderline(c.Underlined);
      label->setFont(font);
      label->setMargin(c.Margin);
      label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      label->resize(40, 30);
      label->setText(QString::fromUtf8(c.Text));
    }
    EXPECT_EQ(Painted(&grid), Painted(&plain)) << c.Text;
  }
}
