/*
 * Puts the program's dialogs on Qt's standard boxes and decides which window each box belongs to.
 * Every box is parented through BoxOwner, which tries the modal box on top, then the active
 * window, then the registered main window. RaiseOpenBoxes restacks the visible modal boxes with
 * the top one last. Each chooser writes into its reference argument only when the user confirms.
 */
#include "app/MessageDialogs.h"

#include "platform/WindowFrames.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

namespace {
// A QPointer, so it reads as null once the main window is destroyed, and BoxOwner then skips it.
QPointer<QWidget> gOwner;
} // namespace

void SetBoxOwnerWindow(QWidget *window) {
  gOwner = window;
}

QWidget *BoxOwner() {
  if (QWidget *modal = QApplication::activeModalWidget())
    return modal;
  if (QWidget *active = QApplication::activeWindow())
    return active;
  if (gOwner && gOwner->isVisible() && !gOwner->isMinimized())
    return gOwner;
  return nullptr;
}

void RaiseOpenBoxes() {
  // The box on top comes last, so that it ends over the ones it was opened from.
  QWidget *top = QApplication::activeModalWidget();
  QList<QWidget *> open;
  // Only visible modal top-level windows other than the main window are gathered; the top modal
  // box is held back to be appended last.
  for (QWidget *window : QApplication::topLevelWidgets())
    if (window != top && window != gOwner && window->isVisible() && window->isModal())
      open.append(window);
  if (top)
    open.append(top);
  // Each box is restored if minimised, then shown and raised, so a later raise stacks it over an
  // earlier one.
  for (QWidget *box : open) {
    if (box->isMinimized())
      box->setWindowState(box->windowState() & ~Qt::WindowMinimized);
    box->show();
    box->raise();
  }
  if (!open.isEmpty())
    open.last()->activateWindow();
}

TMsgResult TMessageBoxDialogs::Show(const TMessage &m) {
  QString text = m.Text;
  // Pairs are replaced before lone carriage returns; the other order would turn each \r\n into two
  // line breaks.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));

  QMessageBox box(BoxOwner());
  box.setWindowFlags(DialogFrame());
  box.setWindowTitle(m.Caption.isEmpty() ? ApplicationTitle() : m.Caption);
  box.setText(text);
  switch (m.Kind) {
  case TMsgKind::Information:
    box.setIcon(QMessageBox::Information);
    break;
  case TMsgKind::Warning:
    box.setIcon(QMessageBox::Warning);
    break;
  case TMsgKind::Error:
    box.setIcon(QMessageBox::Critical);
    break;
  case TMsgKind::Confirmation:
    box.setIcon(QMessageBox::Question);
    break;
  case TMsgKind::Plain:
    box.setIcon(QMessageBox::NoIcon);
    break;
  }
  switch (m.Buttons) {
  case TMsgButtons::Ok:
    box.setStandardButtons(QMessageBox::Ok);
    break;
  case TMsgButtons::OkCancel:
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    break;
  case TMsgButtons::YesNo:
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    break;
  case TMsgButtons::YesNoCancel:
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    break;
  }
  switch (box.exec()) {
  case QMessageBox::Ok:
    return TMsgResult::Ok;
  case QMessageBox::Yes:
    return TMsgResult::Yes;
  case QMessageBox::No:
    return TMsgResult::No;
  case QMessageBox::Cancel:
    return TMsgResult::Cancel;
  default:
    // Any other exec result falls back to CautiousAnswer for the button set that was shown.
    return CautiousAnswer(m.Buttons);
  }
}

bool TMessageBoxDialogs::InputQuery(const QString &caption, const QString &prompt, QString &value) {
  bool ok = false;
  const QString answer = QInputDialog::getText(BoxOwner(), caption, prompt, QLineEdit::Normal,
                                               value, &ok, DialogFrame());
  // value is both the starting text and the answer; on cancel it is left as it was and false is
  // returned.
  if (ok)
    value = answer;
  return ok;
}

bool TMessageBoxDialogs::SelectFolder(const QString &caption, QString &folder) {
  const QString chosen = QFileDialog::getExistingDirectory(BoxOwner(), caption, folder);
  // A cancelled chooser returns an empty path, so folder keeps its starting value.
  if (chosen.isEmpty())
    return false;
  folder = chosen;
  return true;
}

bool TMessageBoxDialogs::SaveFileName(const QString &caption, const QString &filter,
                                      QString &file) {
  const QString chosen = QFileDialog::getSaveFileName(BoxOwner(), caption, file, filter);
  if (chosen.isEmpty())
    return false;
  file = chosen;
  return true;
}

bool TMessageBoxDialogs::ChooseColour(QColor &colour) {
  const QColor chosen = QColorDialog::getColor(colour, BoxOwner());
  // A cancelled colour dialog returns an invalid colour, leaving the argument unchanged.
  if (!chosen.isValid())
    return false;
  colour = chosen;
  return true;
}

bool TMessageBoxDialogs::OpenFileName(const QString &caption, const QString &folder,
                                      const QString &filter, QString &file) {
  const QString chosen =
      QFileDialog::getOpenFileName(BoxOwner(), caption, folder, DialogNameFilter(filter));
  if (chosen.isEmpty())
    return false;
  file = chosen;
  return true;
}
