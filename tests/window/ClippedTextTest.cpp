// Every caption of every page fits its control at the default settings with the
// shipped fonts: a label, button or check box whose text is wider than its box
// (or, wrapped, taller) is named with its page and text. Controls that shrink or
// elide a long text themselves, and show it whole as a tip, are left out. And no
// captioned control stands partly past the edge of its page or window.
#include "calendar/DayViewControls.h"
#include "organiser/NewEvent.h"
#include "app/TForm5.h"
#include "worldtime/CompareLocations.h"
#include "support/WindowFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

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
      return needed > label->height() + 1
                 ? QStringLiteral("needs %1 pixels of height, has %2").arg(needed).arg(label->height())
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
    return needed > button->width() ? QStringLiteral("needs %1 pixels, has %2")
                                          .arg(needed)
                                          .arg(button->width())
                                    : QString();
  }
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
                   .arg(where, control->objectName(),
                        qobject_cast<QLabel *>(control) ? qobject_cast<QLabel *>(control)->text()
                                                        : qobject_cast<QAbstractButton *>(control)->text(),
                        why);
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
  Form->EventDialog()->show();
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
