/*
 * Builds the tip window at a fixed size, centres it on its screen and fills the memo with a first
 * tip, then a further tip on each Next Tip click. Both fills reread the tips file and draw through
 * the random function passed in, so an edit to the file shows at the next tip and the draw can be
 * fixed from outside. ClockSeededTipRandom supplies that function from the clock.
 */
#include "ui/NewTip.h"

#include "app/GuardedSlot.h"
#include "platform/WindowFrames.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>

TNewTipForm::TNewTipForm(QWidget *parent, TTipRandom random, QString tipsFile)
    : QWidget(parent, DialogFrame(Qt::MSWindowsFixedSizeDialogHint)), FRandom(std::move(random)),
      FTipsFile(std::move(tipsFile)) {
  setObjectName(QStringLiteral("NewTipForm"));
  setWindowTitle(QStringLiteral("Veltrano Tips"));
  setFixedSize(261, 187);
  QFont sans(QStringLiteral("MS Sans Serif"));
  sans.setPixelSize(11);
  setFont(sans);
  // Shown beside the main window without taking the focus from it.
  setAttribute(Qt::WA_ShowWithoutActivating);

  Label1 = new QLabel(QStringLiteral("Did You Know?"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont broadway(QStringLiteral("Broadway"));
  broadway.setPixelSize(23);
  Label1->setFont(broadway);
  Label1->setGeometry(8, 6, 245, 30);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(8, 40, 244, 107);
  Memo1->setReadOnly(true);
  Memo2 = new QPlainTextEdit(this);
  Memo2->setObjectName(QStringLiteral("Memo2"));
  Memo2->setGeometry(350, 40, 100, 50);
  Memo2->hide();
  Button4 = new QPushButton(QStringLiteral("Next Tip"), this);
  Button4->setObjectName(QStringLiteral("Button4"));
  Button4->setGeometry(8, 155, 118, 25);
  Button3 = new QPushButton(QStringLiteral("Close"), this);
  Button3->setObjectName(QStringLiteral("Button3"));
  Button3->setGeometry(134, 155, 118, 25);
  ConnectGuarded(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  ConnectGuarded(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  // The window is centred on the screen's available area only when a screen is found; otherwise it
  // keeps its default place.
  if (const QScreen *screen = this->screen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - rect().center());
  }
  FormCreate();
}

QByteArray TNewTipForm::ReadTips() const {
  // A missing or unreadable file reads as empty: one empty tip, no message.
  QFile file(FTipsFile);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TNewTipForm::FormCreate() {
  Memo1->clear();
  Memo1->setPlainText(FirstTip(ReadTips(), FRandom));
}

void TNewTipForm::Button4Click() {
  Memo1->clear();
  Memo1->setPlainText(NextTip(ReadTips(), FRandom));
}

QString TNewTipForm::Tip() const {
  return Memo1->toPlainText();
}

void TNewTipForm::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // The flag is added on the first show only. setWindowFlag hides the window, and the show() that
  // follows re-enters this handler, which then finds the flag set and stops.
  if (!(windowFlags() & Qt::WindowStaysOnTopHint)) {
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    show(); // changing the flags hides the window
  }
}

QString TipsFilePath() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("TIPS.TXT"));
}

TTipRandom ClockSeededTipRandom() {
  // The milliseconds are cut to 32 bits for the seed. The generator is shared, so every copy of
  // the returned function advances the same sequence.
  auto generator =
      std::make_shared<QRandomGenerator>(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
  return [generator](int count) {
    // A count of 0 or 1 gives 0 without calling bounded; a count of 5 gives a value from 0 to 4.
    return count <= 1 ? 0 : static_cast<int>(generator->bounded(count));
  };
}
