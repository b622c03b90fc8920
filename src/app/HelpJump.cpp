// The program's help: every page's topic, the Help page's buttons and the help
// key, all shown in the program's own help window.
#include "app/GuardedSlot.h"
#include "app/HelpPage.h"
#include "app/PagesF.h"

#include "app/HelpTopics.h"
#include "calendar/DayViewControls.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "platform/OSVersion.h"
#include "ui/HelpWindow.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

namespace {

// The latest-features book is the pair of topics "New7" and "Bugs7"; a book
// whose topic is missing sends the user to the web page instead.
bool LatestBookPresent(const QString &programFolder, const QString &topic) {
  // A topic counts as present only when its file in the program's Help folder is a regular file. A
  // missing file or a directory of that name sends the caller to the web page.
  return QFileInfo(HelpTopicFile(HelpFolder(programFolder), topic)).isFile();
}

} // namespace

THelpPage::THelpPage(TForm1 &form) : Form(form) {}

void THelpPage::ConnectHelpButtons() {
  // The window is every connection's context: the page goes with it.
  ConnectGuarded(Button8, &QPushButton::clicked, &Form, [this] { Button8Click(); });
  ConnectGuarded(BitBtn32, &QPushButton::clicked, &Form, [this] { BitBtn32Click(); });
  ConnectGuarded(Button10, &QPushButton::clicked, &Form, [this] { Button10Click(); });
  ConnectGuarded(Button11, &QPushButton::clicked, &Form, [this] { Button11Click(); });
  ConnectGuarded(RichEditButton, &QPushButton::clicked, &Form, [this] { RichEditButtonClick(); });
  // This slot is a member of the window, so ConnectGuarded binds it to Form through its
  // member-pointer path instead of a lambda.
  ConnectGuarded(Button45, &QPushButton::clicked, &Form, &TForm1::Button45Click);
  // Its right button belongs to the system-information launcher.
  new TMouseDownFilter(Button45, [this](QMouseEvent *event) {
    if (event->button() == Qt::RightButton)
      Button45MouseDown(event->button());
    // Returning false passes the press on to the button, so a left click still emits clicked. Only
    // the right button reaches Button45MouseDown.
    return false;
  });
  Button45->setToolTip(QStringLiteral("Write a report of this computer and the program's files "
                                      "for a question to support"));
}

void TForm1::ConnectHelpKey() {
  // A desktop window has no help button in its title bar: the help key stands in.
  auto *helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
  helpKey->setObjectName(QStringLiteral("HelpKey"));
  ConnectGuarded(helpKey, &QShortcut::activated, this, &TForm1::TitleBarHelp);
}

void TForm1::HelpJump(const QString &topic) {
  // The shared help window gets this window as its owner before the topic is shown.
  ProgramHelpWindow().SetOwner(this);
  ShowHelpTopic(ProgramFolder, topic);
}

void TForm1::Vista_HelpJump(const QString &topic) {
  // This path first puts the window in the topmost band and then makes the same jump as HelpJump.
  SetTopMostBand(this, true);
  HelpJump(topic);
}

void TForm1::Vista_HelpJump2(const QString &topic) {
  Vista_HelpJump(topic);
}

void TForm1::TitleBarHelp() {
  const QString topic = HelpTopicOfPage(PageControl1->currentIndex());
  // An empty topic, which comes from the RSS page or an index outside the table, opens nothing.
  if (topic.isEmpty())
    return;
  if (OSVersionCode() >= 11)
    Vista_HelpJump(topic);
  else
    HelpJump(topic);
}

void THelpPage::Button8Click() {
  if (OSVersionCode() >= 11)
    Form.Vista_HelpJump(QString::fromLatin1(kHelpContentsTopic));
  else
    Form.HelpJump(QString::fromLatin1(kHelpContentsTopic));
}

// Unlike Index, Manual takes the same path on every OS version: the topmost band, then the plain
// jump.
void THelpPage::BitBtn32Click() {
  Form.SetTopMostBand(&Form, true);
  Form.HelpJump(QString::fromLatin1(kHelpContentsTopic));
}

void TForm1::ToolButton34Click() {
  if (OSVersionCode() >= 11)
    Vista_HelpJump(QStringLiteral("HDKEventEditor"));
  else
    HelpJump(QStringLiteral("HDKEventEditor"));
}

void THelpPage::Button10Click() {
  const QString topic = QStringLiteral("New7");
  // When the topic file is missing, the "Revisions" web link opens instead; with no address set,
  // an information box appears. Either way, the help window is not opened.
  if (!LatestBookPresent(Form.ProgramFolder, topic)) {
    const QString address = Form.WebLinks.value(QStringLiteral("Revisions"));
    if (address.isEmpty())
      MessageDlg(QStringLiteral("The latest features are not in this program's help, and no "
                                "web address is set for them."),
                 TMsgKind::Information, TMsgButtons::Ok);
    else
      Form.OpenWebSite(address);
    return;
  }
  // Both branches set the topmost band before jumping: Vista_HelpJump2 does it through
  // Vista_HelpJump, and the lower branch does it here.
  if (OSVersionCode() >= 11) {
    Form.Vista_HelpJump2(topic);
    return;
  }
  Form.SetTopMostBand(&Form, true);
  Form.HelpJump(topic);
}

void THelpPage::Button11Click() {
  // The band is set before the file check, so it is set even when the web page or the message box
  // is shown instead.
  Form.SetTopMostBand(&Form, true);
  const QString topic = QStringLiteral("Bugs7");
  if (!LatestBookPresent(Form.ProgramFolder, topic)) {
    const QString address = Form.WebLinks.value(QStringLiteral("Bugs"));
    if (address.isEmpty())
      MessageDlg(QStringLiteral("The latest bug fixes are not in this program's help, and no "
                                "web address is set for them."),
                 TMsgKind::Information, TMsgButtons::Ok);
    else
      Form.OpenWebSite(address);
    return;
  }
  if (OSVersionCode() >= 11)
    Form.Vista_HelpJump2(topic);
  else
    Form.HelpJump(topic);
}

void THelpPage::RichEditButtonClick() {
  // This only hides the newsletter text and its button; the text stays in RichEdit1 until
  // ShowNewsletter replaces it.
  RichEdit1->hide();
  RichEditButton->hide();
}
