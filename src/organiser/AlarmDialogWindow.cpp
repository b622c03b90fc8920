/*
 * Builds and runs the real modal box behind the captioned-dialog seam. The box shows the kind's
 * icon beside the message as plain text, then one push button per entry of the button set with its
 * caption. Each button ends the dialog with its modal result, which Show returns from exec(). The
 * constructor also chooses the Enter default and the Escape answer from the set.
 */
#include "organiser/AlarmDialogWindow.h"

#include "app/GuardedSlot.h"
#include "app/MessageDialogs.h"
#include "organiser/AlarmClock.h"
#include "platform/WindowFrames.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
class TCaptionedBox : public QDialog {
public:
  TCaptionedBox(QWidget *parent, const TCaptionedMessage &message)
      : QDialog(parent, DialogFrame(Qt::WindowStaysOnTopHint)) {
    setWindowTitle(Title(message.Kind));
    auto *text = new QLabel(Plain(message.Text));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    auto *body = new QHBoxLayout;
    const QStyle::StandardPixmap iconKind = IconOf(message.Kind);
    // The Plain kind maps to SP_CustomBase, which stands for no icon, so the text has the row to
    // itself.
    if (iconKind != QStyle::SP_CustomBase) {
      auto *icon = new QLabel;
      const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
      icon->setPixmap(style()->standardIcon(iconKind, nullptr, this).pixmap(size, size));
      icon->setAlignment(Qt::AlignTop);
      body->addWidget(icon);
    }
    body->addWidget(text, 1);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    const QStringList captions = ButtonCaptions(message);
    QPushButton *fallbackDefault = nullptr;
    for (int i = 0; i < message.Buttons.size(); ++i) {
      const TDialogButton kind = message.Buttons[i];
      auto *button = new QPushButton(captions[i]);
      // With auto-default off, Enter stays on the default chosen below rather than moving to
      // whichever button gets the focus.
      button->setAutoDefault(false);
      const int result = ModalResultOf(kind);
      ConnectGuarded(button, &QPushButton::clicked, this, [this, result] { done(result); });
      row->addWidget(button);
      // Keeps the lowest-ranked button so far, the earlier one on ties; for the set Abort, Retry,
      // Ignore, Abort (rank 3) is taken first and Retry (rank 2) replaces it.
      if (!fallbackDefault || Rank(kind) < Rank(Button(fallbackDefault)))
        fallbackDefault = button;
      ButtonKinds.insert(button, kind);
    }
    // Escape answers the first of Cancel, No and OK that the set holds; for Abort, Retry, Ignore
    // none is there, so EscapeSet stays false.
    for (TDialogButton kind : {TDialogButton::Cancel, TDialogButton::No, TDialogButton::Ok})
      if (!EscapeSet && message.Buttons.contains(kind)) {
        Escape = kind;
        EscapeSet = true;
      }
    // When every button ranks 3, no button is made default or given the focus.
    if (fallbackDefault && Rank(Button(fallbackDefault)) < 3) {
      fallbackDefault->setDefault(true);
      fallbackDefault->setFocus();
    }
    row->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(row);
    setModal(true);
  }

protected:
  void keyPressEvent(QKeyEvent *event) override {
    GuardedHandlerCall([&] {
      // Passing Escape on to QDialog would call reject(), which answers Cancel even when the set
      // has no Cancel button; returning first prevents that.
      if (event->key() == Qt::Key_Escape) {
        if (EscapeSet)
          done(ModalResultOf(Escape));
        return; // a set without a cancelling button ignores Escape
      }
      QDialog::keyPressEvent(event);
    });
  }
  // The title bar's close box.
  void reject() override { done(ModalResult::Cancel); }

private:
  // Which button is the default: OK first, then Yes, then Retry; others never.
  static int Rank(TDialogButton kind) {
    switch (kind) {
    case TDialogButton::Ok:
      return 0;
    case TDialogButton::Yes:
      return 1;
    case TDialogButton::Retry:
      return 2;
    default:
      return 3;
    }
  }
  TDialogButton Button(QPushButton *button) const { return ButtonKinds.value(button); }

  static QString Title(TMsgKind kind) {
    switch (kind) {
    case TMsgKind::Information:
      return QStringLiteral("Information");
    case TMsgKind::Warning:
      return QStringLiteral("Warning");
    case TMsgKind::Error:
      return QStringLiteral("Error");
    case TMsgKind::Confirmation:
      return QStringLiteral("Confirm");
    case TMsgKind::Plain:
      break;
    }
    // The Plain kind falls out of the switch and takes the application's title.
    return ApplicationTitle();
  }
  static QStyle::StandardPixmap IconOf(TMsgKind kind) {
    switch (kind) {
    case TMsgKind::Information:
      return QStyle::SP_MessageBoxInformation;
    case TMsgKind::Warning:
      return QStyle::SP_MessageBoxWarning;
    case TMsgKind::Error:
      return QStyle::SP_MessageBoxCritical;
    case TMsgKind::Confirmation:
      return QStyle::SP_MessageBoxQuestion;
    case TMsgKind::Plain:
      break;
    }
    return QStyle::SP_CustomBase;
  }
  // CRLF is replaced before lone CR so "a\r\nb" becomes "a\nb"; the other order would give
  // "a\n\nb", an empty line.
  static QString Plain(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
  }

  QHash<QPushButton *, TDialogButton> ButtonKinds;
  TDialogButton Escape = TDialogButton::Ok;
  bool EscapeSet = false;
};
} // namespace

// Each call builds a fresh box on the stack; exec() blocks until done() and returns the result
// given by a button, Escape or the close box.
int TCaptionedDialogWindows::Show(const TCaptionedMessage &message) {
  TCaptionedBox box(BoxOwner(), message);
  return box.exec();
}
