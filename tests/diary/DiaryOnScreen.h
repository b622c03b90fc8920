#pragma once

// What the user sees of the diary at a point of the Calendar page: the top-most
// widget there, the text box it belongs to, how many text boxes are shown over
// that point, the box's text, its ink and the colour behind the text (the box's
// own base, or for a see-through box whatever is under it). Found the way the
// mouse finds a widget (childAt), never from the program's own diary state.

#include <QColor>
#include <QPlainTextEdit>
#include <QPoint>
#include <QWidget>

#include <cstdlib>

struct TSeenText {
  QPlainTextEdit *Box = nullptr; // the text box the top-most widget belongs to
  int Boxes = 0;                 // text boxes shown over the point, hidden ones not counted
  QString Text;
  QColor Ink, Paper;
  // Ink and paper far enough apart to read (grey levels of 0..255).
  bool Legible() const { return Box && std::abs(qGray(Ink.rgb()) - qGray(Paper.rgb())) >= 64; }
};

namespace DiaryOnScreen {

// The text box that `widget` (a box or its viewport) belongs to, below `page`.
inline QPlainTextEdit *BoxOf(QWidget *widget, const QWidget *page) {
  for (QWidget *w = widget; w && w != page; w = w->parentWidget())
    if (auto *box = qobject_cast<QPlainTextEdit *>(w))
      return box;
  return nullptr;
}

// The colour a widget paints behind what is at `at` (page coordinates): the first
// widget up from it that fills its background.
inline QColor BackgroundOf(QWidget *widget, QWidget *page) {
  for (QWidget *w = widget; w; w = w->parentWidget()) {
    if (w->autoFillBackground() || w == page)
      return w->palette().color(w->backgroundRole());
  }
  return page->palette().color(page->backgroundRole());
}

inline TSeenText SeenAt(QWidget *page, const QPoint &at) {
  TSeenText seen;
  for (QPlainTextEdit *box : page->findChildren<QPlainTextEdit *>())
    if (box->isVisibleTo(page) && QRect(box->mapTo(page, QPoint(0, 0)), box->size()).contains(at))
      ++seen.Boxes;
  seen.Box = BoxOf(page->childAt(at), page);
  if (!seen.Box)
    return seen;
  seen.Text = seen.Box->toPlainText();
  seen.Ink = seen.Box->palette().color(QPalette::Text);
  // Down through see-through boxes to the first thing that paints a colour.
  QList<QWidget *> lifted;
  QWidget *under = seen.Box;
  for (;;) {
    QPlainTextEdit *box = BoxOf(under, page);
    if (!box) {
      seen.Paper = BackgroundOf(under ? under : page, page);
      break;
    }
    const QColor base = box->palette().color(QPalette::Base);
    if (box->viewport()->autoFillBackground() && base.alpha() == 255) {
      seen.Paper = base;
      break;
    }
    box->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    lifted.append(box);
    under = page->childAt(at);
  }
  for (QWidget *w : lifted)
    w->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  return seen;
}

// The centre of a widget on the page.
inline QPoint CentreOn(const QWidget *widget, const QWidget *page) {
  return widget->mapTo(page, widget->rect().center());
}

} // namespace DiaryOnScreen
