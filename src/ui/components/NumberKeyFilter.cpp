/*
 * Keeps a line edit's keystrokes to text that is a number or the start of one, and marks a box's
 * reading problem with red text and a tooltip. An event filter owned by the edit passes each key
 * press to RefuseNumberKey. That function builds the text the edit would hold with TextAfterInsert
 * and tests it with IsTypedNumberStart; on a refusal it puts the reason into the tooltip and shows
 * it at once. SetNumberBoxProblem keeps the edit's own tip in a dynamic property while a problem
 * is shown and restores it when the problem is cleared. ReadNumberBox reads the text, builds its
 * problem message and applies it through SetNumberBoxProblem.
 */
#include "ui/components/NumberKeyFilter.h"

#include "app/GuardedSlot.h"
#include "platform/TypedNumber.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

namespace {

// The tip the box had before a problem took it, kept with the box.
constexpr const char *kOwnTip = "numberBoxOwnTip";
// Set while a problem owns the tip, so the own tip is saved only once across repeated problems.
constexpr const char *kHasProblem = "numberBoxProblem";

class TNumberKeyFilter : public QObject {
public:
  explicit TNumberKeyFilter(QLineEdit *edit) : QObject(edit), Edit(edit) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    // Returning true eats the key press, so the edit never sees it.
    return GuardedFilterCall([&] {
      if (watched == Edit && event->type() == QEvent::KeyPress &&
          RefuseNumberKey(Edit, static_cast<QKeyEvent *>(event)))
        return true;
      return QObject::eventFilter(watched, event);
    });
  }

private:
  QLineEdit *Edit;
};

} // namespace

QString TextAfterInsert(const QLineEdit *edit, const QString &text) {
  QString result = edit->text();
  int at = edit->cursorPosition();
  if (edit->hasSelectedText()) {
    at = edit->selectionStart();
    result.remove(at, edit->selectedText().size());
  }
  result.insert(at, text);
  return result;
}

bool RefuseNumberKey(QLineEdit *edit, const QKeyEvent *event) {
  if (!edit || edit->isReadOnly())
    return false;
  QString typed;
  if (event->matches(QKeySequence::Paste)) {
    typed = QGuiApplication::clipboard()->text();
  } else {
    const QString text = event->text();
    // Control characters (Backspace, Tab and Enter are below 32) and Ctrl or Meta shortcuts other
    // than paste are left to the edit unchecked.
    if (text.isEmpty() || text.at(0).unicode() < 32 ||
        (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
      return false;
    typed = text;
  }
  if (IsTypedNumberStart(TextAfterInsert(edit, typed)))
    return false;
  ShowNumberBoxTip(
      edit, QStringLiteral("\"%1\" is not taken here. %2").arg(typed.left(20), TypedNumberHint()));
  return true;
}

void ShowNumberBoxTip(QLineEdit *edit, const QString &why) {
  edit->setToolTip(why);
  if (edit->isVisible())
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), why, edit);
}

void SetNumberBoxProblem(QLineEdit *edit, const QString &problem) {
  const bool had = edit->property(kHasProblem).toBool();
  if (problem.isEmpty()) {
    if (!had)
      return;
    edit->setProperty(kHasProblem, false);
    edit->setToolTip(edit->property(kOwnTip).toString());
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Text, QGuiApplication::palette().color(QPalette::Text));
    edit->setPalette(pal);
    return;
  }
  if (!had) {
    edit->setProperty(kOwnTip, edit->toolTip());
    edit->setProperty(kHasProblem, true);
  }
  edit->setToolTip(problem);
  QPalette pal = edit->palette();
  pal.setColor(QPalette::Text, QColor(200, 0, 0));
  edit->setPalette(pal);
}

void FilterNumberKeys(QLineEdit *edit) {
  edit->installEventFilter(new TNumberKeyFilter(edit));
}

TNumberBoxReading ReadNumberBox(QLineEdit *edit, const QString &caption,
                                const TNumberRange &range) {
  const QString text = edit->text();
  const QString typed = text.trimmed();
  TNumberBoxReading reading;
  // An empty box or a lone "-" or "+" reads as 0 with an empty problem, which also clears any red
  // state left from before.
  if (!typed.isEmpty() && typed != QLatin1String("-") && typed != QLatin1String("+")) {
    const TTypedNumber read = ReadTypedNumber(text, range);
    // Carriage returns in the message are turned into spaces for the tooltip.
    reading.Problem =
        TypedNumberMessage(caption, text, read, range).replace(QLatin1Char('\r'), QLatin1Char(' '));
    if (reading.Problem.isEmpty())
      reading.Value = read.Value;
  }
  SetNumberBoxProblem(edit, reading.Problem);
  return reading;
}
