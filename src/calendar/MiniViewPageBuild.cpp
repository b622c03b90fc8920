// The Mini-View page's controls: its title band with the clock line, the date
// picker with its month-menu opener, and the bottom band with the sun and
// position lines.
#include "app/PageBuilding.h"
#include "app/PagesF.h"

#include <QDateEdit>
#include <QLineEdit>

using namespace PageBuild;

void TForm1::BuildMiniViewPage() {
  QWidget *page = QZOriginalTabSheet;

  Panel5 = Panel(page, "Panel5", 0, 0, 260, 22);
  Shape45 = Panel(Panel5, "Shape45", 0, 0, 260, 22);
  Label447 = Label(Panel5, "Label447", QString(), 4, 3, 252, 16);

  DateTimePicker3 = Place<QDateEdit>(page, "DateTimePicker3", 6, 28, 150, 22);
  DateTimePicker3->setDateRange(QDate(1753, 1, 1), QDate(2150, 12, 31));
  Image5 = Image(page, "Image5", 160, 28, 22, 22);

  // The Julian view's month and year boxes stand where the picker stands.
  Panel33 = Panel(page, "Panel33", 66, 54, 88, 20);
  Panel33->hide();
  JulLabel = Label(Panel33, "JulLabel", QString(), 2, 0, 84, 20);
  JulLabel->setAlignment(Qt::AlignCenter);
  Panel34 = Panel(page, "Panel34", 156, 54, 50, 20);
  Panel34->hide();
  JulYearEdit2 = Place<QLineEdit>(Panel34, "JulYearEdit2", 0, 0, 50, 20);

  // The grid: headings, 42 day cells and the week numbers, with the highlight and
  // today's marker behind the cells.
  Panel8 = Panel(page, "Panel8", 0, 80, 260, 146);
  {
    QPalette white = Panel8->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel8->setPalette(white);
  }
  Shape46 = Place<QFrame>(Panel8, "Shape46", 2, 200, 31, 19);
  Shape46->setStyleSheet(QStringLiteral("QFrame { background: #000080; border-radius: 4px; }"));
  Shape44 = Place<QFrame>(Panel8, "Shape44", 2, 200, 31, 19);
  Shape44->setStyleSheet(QStringLiteral("QFrame { background: #FFFF00; border-radius: 4px; }"));
  Shape44->hide();
  const int headings[7] = {375, 383, 390, 397, 404, 411, 418};
  for (int c = 0; c < 7; ++c) {
    const QByteArray name = "Label" + QByteArray::number(headings[c]);
    MiniViewHeadings[c] = Label(Panel8, name.constData(), QString(), 5 + 30 * c, 2, 24, 18);
    MiniViewHeadings[c]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette navy = MiniViewHeadings[c]->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    MiniViewHeadings[c]->setPalette(navy);
  }
  for (int i = 0; i < 42; ++i) {
    const int r = i / 7, c = i % 7;
    const QByteArray name = "Label" + QByteArray::number(377 + r + 7 * c);
    MiniViewCellLabels[i] =
        Label(Panel8, name.constData(), QString(), 5 + 30 * c, 22 + 20 * r, 24, 19);
    MiniViewCellLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  for (int r = 0; r < 6; ++r) {
    const QByteArray name = "Label" + QByteArray::number(426 + r);
    MiniViewWeekLabels[r] = Label(Panel8, name.constData(), QString(), 218, 22 + 20 * r, 24, 19);
    MiniViewWeekLabels[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }

  Panel7 = Panel(page, "Panel7", 0, 384, 260, 40);
  Shape47 = Panel(Panel7, "Shape47", 0, 0, 260, 40);
  Label448 = Label(Panel7, "Label448", QString(), 4, 3, 252, 16);
  Label446 = Label(Panel7, "Label446", QString(), 4, 21, 252, 16);
}
