// Every caption of every page fits its control at the default settings with the
// shipped fonts: a label, button or check box whose text is wider than its box
// (or, wrapped, taller) is named with its page and text. Controls that shrink or
// elide a long text themselves, and show it whole as a tip, are left out. And no
// captioned control stands partly past the edge of its page or window.
#include "app/HelpPage.h"
#include "app/TForm5.h"
#include "calendar/DayViewControls.h"
#include "calendar/MiniViewPage.h"
#include "calendar/QuotesFile.h"
#include "globe/SundialPage.h"
#include "organiser/EventEditorPage.h"
#include "organiser/NewEvent.h"
#include "support/MiniViewControls.h"
#include "support/MoonSlotControls.h"
#include "support/OptionsPageControls.h"
#include "support/OrganiserPageControls.h"
#include "support/PageControls.h"
#include "support/WindowFixture.h"
#include "tools/ConversionPage.h"
#include "tools/ConvertItUnit.h"
#include "tools/Fc_unit1.h"
#include "tools/FinCalc.h"
#include "ui/TitleBar.h"
#include "ui/components/AlignEdit.h"
#include "ui/components/VtCtrls.h"
#include "ui/components/fxLabel.h"
#include "worldtime/CompareLocations.h"
#include "worldtime/LocationPage.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>

using namespace OptionsControls;
using namespace EventEditorControls;

namespace {

// A control's text without the mnemonic marks and rich-text tags.
QString PlainText(const QString &text, bool rich) {
  if (rich) {
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
  }
  QString plain = text;
  plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  plain.remove(QLatin1Char('&'));
  plain.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return plain;
}

int WidestLine(const QFontMetrics &metrics, const QString &text) {
  int widest = 0;
  for (const QString &line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// Empty when the control's text fits, else why not.
QString Overflow(QWidget *control) {
  if (auto *label = qobject_cast<QLabel *>(control)) {
    if (dynamic_cast<TFittingLabel *>(label) || !label->pixmap().isNull() ||
        label->hasScaledContents())
      return QString();
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    const QString text = PlainText(label->text(), rich);
    if (text.trimmed().isEmpty())
      return QString();
    const QRect area = label->contentsRect();
    const int indent = std::max(0, label->indent()) + label->margin() * 2;
    const QFontMetrics metrics(label->font());
    if (label->wordWrap()) {
      const int needed = label->heightForWidth(label->width());
      return needed > label->height() + 1 ? QStringLiteral("needs %1 pixels of height, has %2")
                                                .arg(needed)
                                                .arg(label->height())
                                          : QString();
    }
    const int lines = text.count(QLatin1Char('\n')) + 1;
    const int width = WidestLine(metrics, text) + indent;
    if (width > area.width() + 1)
      return QStringLiteral("needs %1 pixels, has %2").arg(width).arg(area.width());
    const int height = lines * metrics.height();
    if (lines > 1 && height > area.height() + 2)
      return QStringLiteral("needs %1 pixels of height, has %2").arg(height).arg(area.height());
    return QString();
  }
  if (auto *button = qobject_cast<QAbstractButton *>(control)) {
    const QString text = PlainText(button->text(), false);
    if (text.trimmed().isEmpty())
      return QString();
    const QFontMetrics metrics(button->font());
    int needed = WidestLine(metrics, text);
    if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button)) {
      // The box or circle and its gap come before the text.
      QStyleOptionButton option;
      option.initFrom(button);
      const QStyle::PixelMetric indicator = qobject_cast<QCheckBox *>(button)
                                                ? QStyle::PM_IndicatorWidth
                                                : QStyle::PM_ExclusiveIndicatorWidth;
      needed += button->style()->pixelMetric(indicator, &option, button) +
                button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, button);
    } else if (auto *tool = qobject_cast<QToolButton *>(button)) {
      if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
        return QString();
      if (!tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
        needed += tool->iconSize().width() + 4;
      needed += 2; // a tool button has next to no frame
    } else {
      if (!button->icon().isNull())
        needed += button->iconSize().width() + 4;
      needed += 6; // the frame
    }
    return needed > button->width()
               ? QStringLiteral("needs %1 pixels, has %2").arg(needed).arg(button->width())
               : QString();
  }
  if (auto *edit = qobject_cast<QLineEdit *>(control)) {
    // A box that shows a text for reading (not one the user is typing into)
    // shows it whole, or holds it whole as its tip.
    const QString text = edit->text();
    if (text.trimmed().isEmpty() || edit->echoMode() != QLineEdit::Normal)
      return QString();
    // The frame on both sides, the edit's own two-pixel margins and the cursor.
    const int frame = edit->hasFrame()
                          ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit)
                          : 0;
    const int needed = edit->fontMetrics().horizontalAdvance(text) + 2 * frame + 2 * 2 + 1;
    if (needed > edit->width() && edit->toolTip() != text)
      return QStringLiteral("needs %1 pixels, has %2, and has no tip")
          .arg(needed)
          .arg(edit->width());
    return QString();
  }
  return QString();
}

QString TextOf(QWidget *control) {
  if (auto *label = qobject_cast<QLabel *>(control))
    return label->text();
  if (auto *button = qobject_cast<QAbstractButton *>(control))
    return button->text();
  if (auto *edit = qobject_cast<QLineEdit *>(control))
    return edit->text();
  return QString();
}

// The controls of a window or page that are on show, each with its overflow.
QStringList Clipped(QWidget *top, const QString &where) {
  QStringList found;
  for (QWidget *control : top->findChildren<QWidget *>()) {
    if (!control->isVisibleTo(top) || control->width() <= 0)
      continue;
    // A control outside the visible part of its parent is not on show.
    const QString why = Overflow(control);
    if (!why.isEmpty())
      found << QStringLiteral("%1: %2 \"%3\" %4")
                   .arg(where, control->objectName(), TextOf(control), why);
  }
  return found;
}

// The captioned controls of a page that its ancestors cut: a control standing
// partly or wholly past the edge of its page or of a frame it sits in.
QStringList OffTheEdge(QWidget *page, const QString &where) {
  QStringList found;
  for (QWidget *control : page->findChildren<QWidget *>()) {
    if (!control->isVisibleTo(page) || control->width() <= 0)
      continue;
    QString text;
    if (auto *label = qobject_cast<QLabel *>(control))
      text = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
      text = button->text();
    // The Planets page's "Display" stands out of sight on purpose: only its click
    // handler is used, by the page's other controls and the timer.
    if (text.trimmed().isEmpty() || control->objectName() == QLatin1String("DisplayPlanets"))
      continue;
    QRect shown = control->rect();
    for (QWidget *w = control; w != page; w = w->parentWidget()) {
      shown = shown.translated(w->pos()).intersected(w->parentWidget()->rect());
    }
    const QRect whole(control->mapTo(page, QPoint(0, 0)), control->size());
    if (shown != whole)
      found << QStringLiteral("%1: %2 \"%3\" at (%4, %5) %6 x %7 shows only %8 x %9")
                   .arg(where, control->objectName(), text)
                   .arg(whole.x())
                   .arg(whole.y())
                   .arg(whole.width())
                   .arg(whole.height())
                   .arg(shown.width())
                   .arg(shown.height());
  }
  return found;
}

class ClippedText : public WindowFixture {
protected:
  // What check finds on each page of the main window, shown in turn.
  QStringList OnEveryPage(QStringList (*check)(QWidget *, const QString &)) {
    NotTheFirstStart();
    if (Create() != -1) {
      ADD_FAILURE() << "the main window was not created";
      return {};
    }
    Form->show();
    QStringList found;
    for (int page = 0; page < TForm1::PageCount; ++page) {
      Form->PageControl1->setCurrentIndex(page);
      Settle();
      found << check(Form->Page(page), Form->PageControl1->tabText(page));
    }
    return found;
  }
};

} // namespace

TEST_F(ClippedText, NoCaptionOfAnyPageIsCutOff) {
  const QStringList found = OnEveryPage(Clipped);
  EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ClippedText, NoCaptionedControlStandsPastItsPage) {
  const QStringList found = OnEveryPage(OffTheEdge);
  EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ClippedText, NoCaptionOfTheSmallerWindowsIsCutOff) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  Form->show();
  // The event dialog, the file operations, the desk clock, the tips, the new city
  // and the atomic clock; the compare-locations window comes with the main window.
  Form->EventEditor().EventDialog()->show();
  Form->FileOperationsWindow()->show();
  Form->Image3Click();
  Form->Button23Click();
  Form->OpenNewCityDialog();
  Form->AtomicClock1Click();
  if (Form->Form4)
    Form->Form4->show();
  Settle();
  QStringList found;
  int windows = 0;
  for (QWidget *window : QApplication::topLevelWidgets()) {
    if (window == Form.get() || !window->isVisible())
      continue;
    ++windows;
    const QString where =
        window->windowTitle().isEmpty() ? window->objectName() : window->windowTitle();
    found << Clipped(window, where) << OffTheEdge(window, where);
  }
  EXPECT_GE(windows, 5);
  EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// A window's title shows whole in its title bar: the title in a bold face of the
// desktop's size, beside the frame's close button and margins.
TEST_F(ClippedText, TheSmallerWindowsTitlesFitTheirTitleBars) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  Form->show();
  Form->NewCityEditMode = false;
  Form->OpenNewCityDialog();
  Form->Image3Click();
  Form->Button23Click();
  Form->AtomicClock1Click();
  Settle();
  QStringList found;
  int windows = 0;
  for (QWidget *window : QApplication::topLevelWidgets()) {
    if (window == Form.get() || !window->isVisible() || window->windowTitle().isEmpty())
      continue;
    ++windows;
    const int needed = TitleBarWidthFor(window->windowTitle());
    if (needed > window->width())
      found << QStringLiteral("\"%1\" needs %2 pixels, has %3")
                   .arg(window->windowTitle())
                   .arg(needed)
                   .arg(window->width());
  }
  EXPECT_GE(windows, 3);
  EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// The pages in their other modes: the Location page's map, small and large, and
// its enlarged and flat globe; the Sundial flat, predicting and in full screen;
// the Mini-View's Julian calendar; the Convert page with large values.
TEST_F(ClippedText, NothingIsCutOffInThePagesOtherModes) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  Form->show();
  QStringList found;
  auto look = [&](int page, const QString &mode) {
    Form->PageControl1->setCurrentIndex(page);
    Settle();
    const QString where = Form->PageControl1->tabText(page) + " (" + mode + ")";
    found << Clipped(Form->Page(page), where) << OffTheEdge(Form->Page(page), where);
  };

  Form->PageControl1->setCurrentIndex(TForm1::LocationPage);
  PageControl<QToolButton>(*Form, TForm1::LocationPage, "ToolButton39")
      ->setChecked(
          !PageControl<QToolButton>(*Form, TForm1::LocationPage, "ToolButton39")->isChecked());
  Form->Location().ToolButton39Click();
  look(TForm1::LocationPage, "other projection");
  Form->Location().BitBtn45Click();
  look(TForm1::LocationPage, "enlarged globe");
  Form->Location().BitBtn45Click();
  Form->Location().ToolButton46MouseDown();
  PageControl<QToolButton>(*Form, TForm1::LocationPage, "ToolButton46")->setChecked(true);
  look(TForm1::LocationPage, "time-zone map");
  Form->Location().SpeedButton18Click();
  look(TForm1::LocationPage, "large time-zone map");
  Form->Location().SpeedButton17Click();

  Form->PageControl1->setCurrentIndex(TForm1::SunDialPage);
  PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton22")
      ->setChecked(
          !PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton22")->isChecked());
  Form->Sundial().ToolButton22Click();
  PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton50")->setChecked(true);
  Form->Sundial().ToolButton50Click();
  look(TForm1::SunDialPage, "other projection, predicting");
  PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton44")->setChecked(true);
  Form->Sundial().ToolButton44Click();
  look(TForm1::SunDialPage, "full screen");
  PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton44")->setChecked(false);
  Form->Sundial().ToolButton44Click();
  PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton50")->setChecked(false);
  Form->Sundial().ToolButton50Click();

  Form->PageControl1->setCurrentIndex(TForm1::QZOriginalPage);
  JulianToggle(*Form)->setChecked(true);
  Form->MiniView().ToolButton9Click();
  look(TForm1::QZOriginalPage, "Julian calendar");
  CheckBox22(*Form)->setChecked(!CheckBox22(*Form)->isChecked());
  JulianToggle(*Form)->setChecked(false);
  Form->MiniView().ToolButton9Click();
  JulianToggle(*Form)->setChecked(true);
  Form->MiniView().ToolButton9Click();
  look(TForm1::QZOriginalPage, "Julian calendar, other changeover");
  JulianToggle(*Form)->setChecked(false);
  Form->MiniView().ToolButton9Click();

  // The user types on the page on show: it is made on that first visit.
  Form->PageControl1->setCurrentIndex(TForm1::ConversionPage);
  for (QLineEdit *input : {PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "TemperatureEdit"),
                           PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "VolumeEdit"),
                           PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "DistanceEdit"),
                           PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "WeightEdit"),
                           PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "VelocityEdit"),
                           PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "AreaEdit")})
    input->setText(QStringLiteral("-1000000000"));
  look(TForm1::ConversionPage, "large values");

  EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// The financial calculator in each of its modes and the conversion window.
TEST_F(ClippedText, NothingIsCutOffInTheCalculatorWindows) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  Form->show();
  QStringList found;
  Form->Conversion().BitBtn2Click();
  TFc_Form1 *calculator = Form->Conversion().FinancialCalculator();
  ASSERT_NE(calculator, nullptr);
  for (int mode = 1; mode <= 13; ++mode) {
    calculator->findChild<QAction *>(QStringLiteral("Mode%1").arg(mode))->trigger();
    Settle();
    found << Clipped(calculator, FinMode(mode).Caption)
          << OffTheEdge(calculator, FinMode(mode).Caption);
  }
  calculator->CancelBtnClick();
  Settle();
  found << Clipped(calculator, "start") << OffTheEdge(calculator, "start");
  Form->Conversion().BitBtn5Click();
  calculator->PrincipalEdit->setText(QStringLiteral("150000"));
  calculator->RateEdit->setText(QStringLiteral("6.5"));
  calculator->TermEdit->setText(QStringLiteral("360"));
  Settle();
  found << Clipped(calculator, "mortgage") << OffTheEdge(calculator, "mortgage");
  calculator->CalcBtnClick();
  Settle();
  found << Clipped(calculator, "mortgage schedule") << OffTheEdge(calculator, "mortgage schedule");
  calculator->close();

  Form->Conversion().BitBtn4Click();
  Settle();
  ASSERT_NE(Form->Conversion().ConversionWindow(), nullptr);
  found << Clipped(Form->Conversion().ConversionWindow(), "conversion window")
        << OffTheEdge(Form->Conversion().ConversionWindow(), "conversion window");
  Form->Conversion().ConversionWindow()->close();
  EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

namespace {

// Where a label's letters stand on its page: the text's tight box, placed as the
// label aligns it (a banner of the Vt kind writes from its top).
QRect InkOn(QWidget *page, QLabel *label) {
  const QString text = PlainText(label->text(), false);
  const QFontMetrics metrics(label->font());
  const QRect tight = metrics.tightBoundingRect(text);
  const QRect area = label->contentsRect();
  const Qt::Alignment align = label->alignment();
  const bool fromTop = dynamic_cast<TVtLabel *>(label) || (align & Qt::AlignTop);
  const int baseline = fromTop
                           ? area.top() + metrics.ascent()
                           : area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
  const int advance = metrics.horizontalAdvance(text);
  const int left = (align & Qt::AlignRight)     ? area.right() + 1 - advance
                   : (align & Qt::AlignHCenter) ? area.left() + (area.width() - advance) / 2
                                                : area.left();
  return QRect(label->mapTo(page, QPoint(left + tight.left(), baseline + tight.top())),
               tight.size());
}

// Pairs of texts on show whose letters touch or overlap, a pixel apart at least.
QStringList Overlapping(QWidget *page, const QString &where) {
  QList<QLabel *> shown;
  for (QLabel *label : page->findChildren<QLabel *>())
    if (label->isVisibleTo(page) && label->pixmap().isNull() &&
        !PlainText(label->text(), false).trimmed().isEmpty())
      shown << label;
  QStringList found;
  for (int i = 0; i < shown.size(); ++i)
    for (int j = i + 1; j < shown.size(); ++j) {
      const QRect a = InkOn(page, shown[i]), b = InkOn(page, shown[j]);
      if (a.adjusted(-1, -1, 1, 1).intersects(b))
        found << QStringLiteral("%1: \"%2\" at (%3, %4) %5 x %6 touches \"%7\" at (%8, %9)")
                     .arg(where, shown[i]->text())
                     .arg(a.x())
                     .arg(a.y())
                     .arg(a.width())
                     .arg(a.height())
                     .arg(shown[j]->text())
                     .arg(b.x())
                     .arg(b.y());
    }
  return found;
}

// The pictures on show that a page's texts stand on: a bright spot under a white
// text (the Astronomy page's moon) is named, and so is a picture of an empty slot
// (a black square) standing on the page's own picture.
QStringList OnBrightSpots(QWidget *page, QLabel *picture, const QString &where) {
  QStringList found;
  const QImage shown = picture->grab().toImage();
  for (QLabel *label : page->findChildren<QLabel *>()) {
    if (label == picture || !label->isVisibleTo(page) || !label->pixmap().isNull() ||
        PlainText(label->text(), false).trimmed().isEmpty())
      continue;
    const QRect ink = InkOn(page, label)
                          .translated(-picture->mapTo(page, QPoint(0, 0)))
                          .intersected(shown.rect());
    int bright = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
      for (int x = ink.left(); x <= ink.right(); ++x)
        bright += qGray(shown.pixel(x, y)) > 215;
    if (bright > 4)
      found << QStringLiteral("%1: \"%2\" stands on %3 bright pixels")
                   .arg(where, label->text())
                   .arg(bright);
  }
  return found;
}

} // namespace

// The Moon Phases page in a month whose last slot is empty (December 2026 has four
// phases after two months of five), and the Astronomy page at a new moon: no text
// touches another, none stands on the picture's bright moon, and no empty slot
// shows a black square on the lunar plain.
TEST_F(ClippedText, TheMoonAndAstronomyPagesTextsStandClear) {
  NotTheFirstStart();
  Clock.Set(QDateTime(QDate(2026, 12, 14), QTime(10, 0, 0)));
  ASSERT_EQ(Create(), -1);
  Form->show();
  QStringList found;
  Form->PageControl1->setCurrentIndex(TForm1::MoonPage);
  Settle();
  found << Overlapping(Form->MoonTabSheet, "Moon Phases");
  for (int i = 0; i < 15; ++i) {
    QLabel *slot = MoonSlotImage(*Form, i);
    if (slot->isVisibleTo(Form->MoonTabSheet) && MoonSlotPhaseLabel(*Form, i)->text().isEmpty())
      found << QStringLiteral("Moon Phases: slot %1 shows the empty slot's picture").arg(i + 1);
  }
  Form->PageControl1->setCurrentIndex(TForm1::AstronomyPage);
  Settle();
  found << Overlapping(Form->AstronomyTabSheet, "Astronomy")
        << OnBrightSpots(Form->AstronomyTabSheet,
                         PageControl<QLabel>(*Form, TForm1::AstronomyPage, "SunAndMoonImage"),
                         "Astronomy");
  EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

namespace {

// The tip a label shows when the pointer rests on it, asked as the pointer asks.
QString TipOf(QLabel *label) {
  QToolTip::hideText();
  const QPoint centre = label->rect().center();
  QHelpEvent ask(QEvent::ToolTip, centre, label->mapToGlobal(centre));
  QApplication::sendEvent(label, &ask);
  const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
  QToolTip::hideText();
  return tip;
}

// The labels of a page whose whole text cannot be read: the text is wider than
// the part of the label its page shows (or, wrapped, taller), and the label
// neither wraps it into its room nor shortens it with the whole text as its tip.
// A label that shortens its own text (drawn smaller or cut with an ellipsis,
// with its whole text as the tip) counts only when it stands whole on the page.
QStringList UnreadableLabels(QWidget *page, const QString &where) {
  QStringList found;
  for (QLabel *label : page->findChildren<QLabel *>()) {
    if (!label->isVisibleTo(page) || label->width() <= 0 || !label->pixmap().isNull() ||
        label->hasScaledContents())
      continue;
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    const QString text = PlainText(label->text(), rich);
    if (text.trimmed().isEmpty())
      continue;
    // The part of the label that the page and the frames it stands in show.
    QRect shown = label->rect();
    for (QWidget *w = label; w != page; w = w->parentWidget())
      shown = shown.translated(w->pos()).intersected(w->parentWidget()->rect());
    const QRect whole(label->mapTo(page, QPoint(0, 0)), label->size());
    const int indent = std::max(0, label->indent()) + label->margin() * 2;
    const int frame = label->width() - label->contentsRect().width();
    QString why;
    if (label->wordWrap()) {
      const int needed = label->heightForWidth(shown.width());
      if (needed > shown.height() + 1 || shown.width() < whole.width())
        why = QStringLiteral("wraps to %1 pixels of height, shows %2")
                  .arg(needed)
                  .arg(shown.height());
    } else {
      // A banner that draws a long text smaller is measured in the size it draws.
      const auto *banner = dynamic_cast<TVtCustomLabel *>(label);
      const QFontMetrics metrics(banner ? banner->DrawnFont(text) : label->font());
      const int needed = WidestLine(metrics, text) + indent + frame;
      if (needed > shown.width() + 1)
        why = QStringLiteral("needs %1 pixels, shows %2").arg(needed).arg(shown.width());
    }
    if (why.isEmpty())
      continue;
    // Labels that draw a text too long for them shortened, not cut in a letter,
    // and show it whole as their tip. A fitting label draws it smaller first, and
    // cuts it only below a readable size (as its own tests show).
    const bool shortens = dynamic_cast<TFittingLabel *>(label) || dynamic_cast<TfxLabel *>(label);
    const bool tip = dynamic_cast<TFittingLabel *>(label) || TipOf(label) == label->text();
    if (shortens && tip && shown == whole)
      continue;
    found << QStringLiteral("%1: %2 \"%3\" %4%5%6")
                 .arg(where, label->objectName(), text, why,
                      shortens && tip ? QString() : QStringLiteral(", shows no whole tip"),
                      shown == whole ? QString() : QStringLiteral(", stands past the page's edge"));
  }
  return found;
}

} // namespace

// Every label of every page with the longest texts the program puts there: the
// twelve-hour clock late on a September Wednesday, distances in Earth radii, a
// home with a long name, and the longest reasons the Help page's lines give for
// a clock not set and rates not updated. Each text can be read whole.
TEST_F(ClippedText, EveryLabelCanBeReadWholeWithTheLongestTexts) {
  NotTheFirstStart();
  SetKey("QZ600.INI", "Settings", "24 Hour Clock: ", "0");
  SetKey("QZ600.INI", "Settings", "Distance Type: ", "2");
  // The home: the shipped place with the longest name, in place of London among
  // the favourites.
  {
    QFile file(Folder.FilePath("Data/Memorised Locations.TXT"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray all = file.readAll();
    file.close();
    const QByteArray london = "London\r\nUnited Kingdom\r\n51.51\r\nN\r\n0.13\r\nW\r\n16\r\nYes";
    ASSERT_TRUE(all.contains(london));
    all.replace(london,
                "Santo Domingo de los Colorados\r\nEcuador\r\n0.25\r\nS\r\n79.18\r\nW\r\n9\r\nNo");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(all), all.size());
  }
  PcZone.Set("America/Guayaquil");
  Clock.Set(QDateTime(QDate(2023, 9, 27), QTime(22, 58, 58)));
  ASSERT_EQ(Create(), -1);
  Form->show();
  ASSERT_TRUE(Form->HomeLocation.HomeRecord[LocationLine::City].startsWith("Santo Domingo"));

  const QString refused =
      QStringLiteral("PC Clock not set: The time server ptbtime1.ptb.de answered, but its reply "
                     "was refused: it does not answer this request (its originate time is not "
                     "the request's).");
  QStringList found;
  for (int page = 0; page < TForm1::PageCount; ++page) {
    Form->PageControl1->setCurrentIndex(page);
    Settle();
    if (page == TForm1::HelpPage) {
      Form->Help().ShowClockSyncLine(refused);
      Form->Help().ReplaceStatusLine(QStringLiteral(">> ") + refused + QStringLiteral(" <<"));
      Form->Help().ShowRatesLine(
          QStringLiteral(">> European Exchange Rates not updated: only 12 of the 32 rates in "
                         "the download are usable <<"));
      Form->Help().ShowNewVersionNotice(
          QStringLiteral("New version of Veltrano ready for download - v10.02 (Build 1234), "
                         "Wednesday 27th September 2023"));
      Settle();
    }
    found << UnreadableLabels(Form->Page(page), Form->PageControl1->tabText(page));
  }
  EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// The Location page's zone line shows each zone of the list whole, its tip aside:
// the longest names a dozen places.
TEST_F(ClippedText, TheLocationPagesZoneLineShowsEveryZoneWhole) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  Form->show();
  Form->PageControl1->setCurrentIndex(TForm1::LocationPage);
  Settle();
  TLocationPage &page = Form->Location();
  QLineEdit *line = PageControl<QLineEdit>(*Form, TForm1::LocationPage, "TimeZoneEdit");
  QComboBox *zones = PageControl<QComboBox>(*Form, TForm1::LocationPage, "TimeZoneCombo");
  const int frame = line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, line);
  QStringList found;
  TLocationRecord record = page.ShownPlace().Record;
  ASSERT_GT(zones->count(), 20);
  for (int zone = 1; zone <= zones->count(); ++zone) {
    record[LocationLine::Zone] = QString::number(zone);
    page.ShowLocationRecord(record);
    const int needed = line->fontMetrics().horizontalAdvance(line->text()) + 2 * frame + 2 * 2 + 1;
    if (needed > line->width())
      found << QStringLiteral("\"%1\" needs %2 pixels, has %3")
                   .arg(line->text())
                   .arg(needed)
                   .arg(line->width());
    if (line->font().pointSizeF() < 6.5)
      found << QStringLiteral("\"%1\" in a font of %2 points")
                   .arg(line->text())
                   .arg(line->font().pointSizeF());
  }
  EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// The Event Editor's list of the coming dates scrolls sideways to the end of its
// longest row.
TEST_F(ClippedText, TheEventEditorsDateListScrollsToItsLongestRow) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  Form->show();
  Form->PageControl1->setCurrentIndex(TForm1::EventEditorPage);
  Settle(50);
  QListWidget *list = CopyEventListBox(*Form);
  ASSERT_GT(list->count(), 10);
  int widest = 0;
  QString longest;
  for (int row = 0; row < list->count(); ++row) {
    const QString text = list->item(row)->text();
    const int width = list->fontMetrics().horizontalAdvance(text) + 15 + 8;
    if (width > widest) {
      widest = width;
      longest = text;
    }
  }
  ASSERT_GT(widest, list->viewport()->width()) << "no row is wider than the list";
  QScrollBar *across = list->horizontalScrollBar();
  EXPECT_GE(across->maximum() + list->viewport()->width(), widest) << longest.toStdString();
  // Scrolled to its end, the longest row is drawn to its last letter.
  for (int row = 0; row < list->count(); ++row) {
    if (list->item(row)->text() == longest) {
      EXPECT_GE(list->visualItemRect(list->item(row)).width(), widest) << longest.toStdString();
    }
  }
}

namespace {
// The titles of the frames of a page that a control of the frame stands on.
QStringList CoveredTitles(QWidget *page, const QString &where) {
  QStringList found;
  for (QGroupBox *box : page->findChildren<QGroupBox *>()) {
    if (!box->isVisibleTo(page) || box->title().trimmed().isEmpty())
      continue;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    const QRect title =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    for (QWidget *control : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
      if (control->isVisibleTo(page) && control->geometry().intersects(title))
        found << QStringLiteral("%1: the title \"%2\" (to y %3) under %4 at y %5")
                     .arg(where, box->title())
                     .arg(title.bottom())
                     .arg(control->objectName())
                     .arg(control->y());
  }
  return found;
}
} // namespace

// Buttons side by side that stand on each other.
QStringList StackedButtons(QWidget *page, const QString &where) {
  QStringList found;
  const QList<QAbstractButton *> buttons = page->findChildren<QAbstractButton *>();
  for (int i = 0; i < buttons.size(); ++i)
    for (int j = i + 1; j < buttons.size(); ++j) {
      QAbstractButton *a = buttons[i], *b = buttons[j];
      if (a->parentWidget() != b->parentWidget() || !a->isVisibleTo(page) ||
          !b->isVisibleTo(page) || a->text().isEmpty() || b->text().isEmpty())
        continue;
      if (a->geometry().intersects(b->geometry()))
        found << QStringLiteral("%1: \"%2\" and \"%3\" stand on each other")
                     .arg(where, a->text(), b->text());
    }
  return found;
}

TEST_F(ClippedText, NoButtonStandsOnAnother) {
  const QStringList found = OnEveryPage(StackedButtons);
  EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ClippedText, NoFramesTitleIsCoveredByItsControls) {
  const QStringList found = OnEveryPage(CoveredTitles);
  EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// The On This Day quotation editor shows the name of every author of the shipped
// quotations whole in its author box.
TEST_F(ClippedText, TheQuotationEditorShowsEveryAuthorWhole) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  Form->show();
  Form->PageControl1->setCurrentIndex(TForm1::OnThisDayPage);
  Settle();
  QFile file(Folder.FilePath("Data/QUOTES.DAT"));
  TQuotesFile quotes(file);
  ASSERT_TRUE(quotes.Open());
  QStringList authors;
  for (int record = 0; record < quotes.Count(); ++record) {
    ASSERT_TRUE(quotes.Seek(record));
    ASSERT_TRUE(quotes.Read());
    const QString author = quotes.BufferTexts().Author;
    if (!authors.contains(author))
      authors << author;
  }
  ASSERT_GT(authors.size(), 100);
  QLineEdit *box = PageControl<QLineEdit>(*Form, TForm1::OnThisDayPage, "AuthorEdit");
  QStringList found;
  for (const QString &author : authors) {
    box->setText(author);
    if (box->fontMetrics().horizontalAdvance(author) + 2 * 2 + 2 + 1 > box->width())
      found << QStringLiteral("\"%1\" needs %2 pixels, has %3")
                   .arg(author)
                   .arg(box->fontMetrics().horizontalAdvance(author) + 7)
                   .arg(box->width());
    if (box->font().pointSizeF() < 6.5)
      found << QStringLiteral("\"%1\" in a font of %2 points")
                   .arg(author)
                   .arg(box->font().pointSizeF());
  }
  EXPECT_TRUE(found.isEmpty()) << found.size() << " of " << authors.size() << " authors:\n"
                               << found.join(QLatin1Char('\n')).toStdString();
}

// The Mini-View with the twelve-hour clock late on a September day, the longest
// month: its title line and its date picker show whole on the narrow page.
TEST_F(ClippedText, TheMiniViewsTitleAndDateShowWholeInSeptember) {
  NotTheFirstStart();
  SetKey("QZ600.INI", "Settings", "24 Hour Clock: ", "0");
  Clock.Set(QDateTime(QDate(2023, 9, 27), QTime(22, 58, 58)));
  ASSERT_EQ(Create(), -1);
  Form->show();
  Form->PageControl1->setCurrentIndex(TForm1::QZOriginalPage);
  Settle();
  Form->Settings().SetUse24HourClock(false);
  Form->Timer1Timer();
  Settle();
  QWidget *page = Form->Page(TForm1::QZOriginalPage);
  const QStringList found = QStringList()
                            << Clipped(page, "Mini-View") << OffTheEdge(page, "Mini-View");
  EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// The main window's title, which names the home with real-time astronomy on (as
// shipped), fits the narrow Mini-View's title bar too; the wide pages name the
// home whole again.
TEST_F(ClippedText, TheMainWindowsTitleFitsTheMiniView) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  Form->show();
  ASSERT_TRUE(Form->RealTimeAstronomy);
  Form->PageControl1->setCurrentIndex(TForm1::QZOriginalPage);
  Settle();
  const QString narrow = Form->windowTitle();
  EXPECT_LE(TitleBarWidthFor(narrow) + kMinimiseButtonRoom, Form->width()) << narrow.toStdString();
  EXPECT_TRUE(narrow.startsWith("Veltrano 2008")) << narrow.toStdString();
  Form->PageControl1->setCurrentIndex(TForm1::CalendarPage);
  Settle();
  EXPECT_EQ(Form->windowTitle(), "Veltrano 2008 - London, United Kingdom");
}
