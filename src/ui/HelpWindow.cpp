// The help window: the topics are plain HTML files in the program folder's Help
// folder, named by their topic ids, sharing one style sheet.
#include "ui/HelpWindow.h"
#include "app/GuardedSlot.h"
#include "ui/ShowInFront.h"

#include "platform/UrlOpener.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The topic id of the Contents page, turned into a file by HelpTopicFile.
const char kContentsTopic[] = "index";

// A text-only tool button whose object name lets the window's parts be found by name.
QToolButton *Button(QWidget *parent, const char *name, const QString &caption,
                    const QString &hint) {
  auto *button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(caption);
  button->setToolTip(hint);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return button;
}

} // namespace

THelpWindow::THelpWindow(QWidget *parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Veltrano Help"));
  resize(660, 560);

  BackButton = Button(this, "BackButton", QStringLiteral("< Back"),
                      QStringLiteral("The topic shown before (Alt+Left)"));
  ForwardButton = Button(this, "ForwardButton", QStringLiteral("Forward >"),
                         QStringLiteral("The next topic again (Alt+Right)"));
  ContentsButton = Button(this, "ContentsButton", QStringLiteral("Contents"),
                          QStringLiteral("The list of all help topics (Alt+Home)"));
  SearchEdit = new QLineEdit(this);
  SearchEdit->setObjectName(QStringLiteral("SearchEdit"));
  SearchEdit->setPlaceholderText(QStringLiteral("Find in this topic"));
  SearchEdit->setClearButtonEnabled(true);
  FindButton = Button(this, "FindButton", QStringLiteral("Find"),
                      QStringLiteral("Find the next place (F3; Shift+F3 the one before)"));
  SearchNote = new QLabel(this);
  SearchNote->setObjectName(QStringLiteral("SearchNote"));
  SearchNote->setMinimumWidth(90);

  Browser = new QTextBrowser(this);
  Browser->setObjectName(QStringLiteral("HelpBrowser"));
  // The browser does not follow links itself: anchorClicked goes to OpenLink, which handles web
  // addresses, anchors in the same page and missing files.
  Browser->setOpenLinks(false);

  auto *bar = new QHBoxLayout;
  bar->addWidget(BackButton);
  bar->addWidget(ForwardButton);
  bar->addWidget(ContentsButton);
  bar->addSpacing(12);
  bar->addWidget(SearchEdit, 1);
  bar->addWidget(FindButton);
  bar->addWidget(SearchNote);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(bar);
  layout->addWidget(Browser, 1);

  // Back and Forward start disabled and then follow the browser's history signals. ShowMissing and
  // GoBack also set Back directly.
  BackButton->setEnabled(false);
  ForwardButton->setEnabled(false);
  QObject::connect(Browser, &QTextBrowser::backwardAvailable, BackButton, &QWidget::setEnabled);
  QObject::connect(Browser, &QTextBrowser::forwardAvailable, ForwardButton, &QWidget::setEnabled);
  // Back goes through GoBack rather than straight to the browser, because the missing-topic page
  // is not a place in the browser's history.
  ConnectGuarded(BackButton, &QToolButton::clicked, this, &THelpWindow::GoBack);
  QObject::connect(ForwardButton, &QToolButton::clicked, Browser, &QTextBrowser::forward);
  ConnectGuarded(ContentsButton, &QToolButton::clicked, this,
                 [this] { ShowTopic(Folder, QString::fromLatin1(kContentsTopic)); });
  ConnectGuarded(Browser, &QTextBrowser::anchorClicked, this, &THelpWindow::OpenLink);
  // A newly shown topic ends any missing-topic state and drops the note of the last search.
  ConnectGuarded(Browser, &QTextBrowser::sourceChanged, this, [this] {
    Missing.clear();
    SearchNote->clear();
  });
  ConnectGuarded(SearchEdit, &QLineEdit::returnPressed, this,
                 [this] { FindText(SearchEdit->text()); });
  // Changing the search text drops the "Not found" or wrap note, which applied to the old text.
  QObject::connect(SearchEdit, &QLineEdit::textChanged, SearchNote, &QLabel::clear);
  ConnectGuarded(FindButton, &QToolButton::clicked, this, [this] { FindText(SearchEdit->text()); });

  // Each shortcut belongs to this window, so it works anywhere in the window and goes when the
  // window goes.
  const auto key = [this](QKeySequence sequence, auto action) {
    auto *shortcut = new QShortcut(sequence, this);
    ConnectGuarded(shortcut, &QShortcut::activated, this, action);
  };
  key(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { GoBack(); });
  key(QKeySequence(Qt::ALT | Qt::Key_Right), [this] { Browser->forward(); });
  key(QKeySequence(Qt::ALT | Qt::Key_Home), [this] { ContentsButton->click(); });
  key(QKeySequence::Find, [this] {
    SearchEdit->setFocus();
    SearchEdit->selectAll();
  });
  key(QKeySequence(Qt::Key_F3), [this] { FindText(SearchEdit->text()); });
  key(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { FindText(SearchEdit->text(), true); });
  key(QKeySequence(Qt::Key_Escape), [this] { close(); });
}

void THelpWindow::ShowTopic(const QString &helpFolder, const QString &topic) {
  // The folder is kept before the file is checked, so the missing page's Contents link and later
  // relative links use it.
  Folder = helpFolder;
  const QString file = HelpTopicFile(helpFolder, topic);
  if (!QFileInfo(file).isFile()) {
    ShowMissing(topic, file);
    return;
  }
  ShowFile(QUrl::fromLocalFile(file));
}

// While the missing page is on show this returns that page's topic id. Otherwise it returns the
// file's base name: ".../Help/index.html" gives "index".
QString THelpWindow::CurrentTopic() const {
  if (!Missing.isEmpty())
    return Missing;
  const QUrl source = Browser->source();
  return source.isEmpty() ? QString() : QFileInfo(source.toLocalFile()).completeBaseName();
}

void THelpWindow::ShowFile(const QUrl &file) {
  // A topic already on show is reloaded rather than set again.
  if (Browser->source() == file)
    Browser->reload();
  else
    Browser->setSource(file, QTextDocument::HtmlResource);
  // Missing is cleared here because showing a file from the missing page may not change the
  // browser's source.
  Missing.clear();
}

void THelpWindow::ShowMissing(const QString &topic, const QString &file) {
  // The missing page is not a place in the history: Back returns to the topic
  // that was on show before it.
  Browser->setHtml(
      QStringLiteral("<h2>This help topic is missing</h2>"
                     "<p>The help topic <b>%1</b> should be in the file</p><p><tt>%2</tt></p>"
                     "<p>but that file cannot be read. Reinstalling Veltrano puts the help "
                     "files back.</p><p><a href=\"%3\">Show the list of help topics</a></p>")
          .arg(topic.toHtmlEscaped(), file.toHtmlEscaped(),
               QUrl::fromLocalFile(HelpTopicFile(Folder, QString::fromLatin1(kContentsTopic)))
                   .toString()
                   .toHtmlEscaped()));
  // An empty topic id is stored as "?", so Missing is never empty while the missing page shows;
  // CurrentTopic and GoBack test exactly that.
  Missing = topic.isEmpty() ? QStringLiteral("?") : topic;
  SearchNote->clear();
  // Back is enabled whenever a topic is behind the missing page, even with no history, because
  // GoBack returns to it by reloading the source.
  BackButton->setEnabled(!Browser->source().isEmpty());
}

void THelpWindow::GoBack() {
  // Normally Back is the browser's own history step.
  if (Missing.isEmpty()) {
    Browser->backward();
    return;
  }
  // The history's last place is the topic that was on show before the missing one.
  Missing.clear();
  if (!Browser->source().isEmpty())
    Browser->reload();
  // Once the missing page is left, Back follows the browser's history again.
  BackButton->setEnabled(Browser->isBackwardAvailable());
}

void THelpWindow::OpenLink(const QUrl &link) {
  // Relative links are resolved against the topic on show, or against the help folder when none
  // has been shown.
  QUrl target = link;
  if (target.isRelative()) {
    const QUrl base = Browser->source().isEmpty() ? QUrl::fromLocalFile(Folder) : Browser->source();
    target = base.resolved(link);
  }
  // Anything that is not a local file, such as a web address, is handed to the system's web opener
  // and the window stays as it is.
  if (!target.isLocalFile()) {
    OpenWebLink(target.toString());
    return;
  }
  // An anchor in the page on show only scrolls; the page is not loaded again.
  if (target.hasFragment() && target.adjusted(QUrl::RemoveFragment) == Browser->source()) {
    Browser->scrollToAnchor(target.fragment());
    return;
  }
  const QString file = target.toLocalFile();
  if (!QFileInfo(file).isFile()) {
    // A link to a file that is not there shows the missing page named by the file's base name.
    ShowMissing(QFileInfo(file).completeBaseName(), file);
    return;
  }
  Browser->setSource(target, QTextDocument::HtmlResource);
}

bool THelpWindow::FindText(const QString &text, bool backwards) {
  // An empty search text finds nothing and leaves the note as it is.
  if (text.isEmpty())
    return false;
  const QTextDocument::FindFlags flags =
      backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  if (Browser->find(text, flags)) {
    SearchNote->clear();
    return true;
  }
  // Once more from the other end, as a search in a page usually wraps.
  QTextCursor start = Browser->textCursor();
  start.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
  Browser->setTextCursor(start);
  if (Browser->find(text, flags)) {
    SearchNote->setText(backwards ? QStringLiteral("From the end")
                                  : QStringLiteral("From the top"));
    return true;
  }
  // Not found even after wrapping.
  SearchNote->setText(QStringLiteral("Not found"));
  return false;
}

void THelpWindowViewer::SetOwner(QWidget *owner) {
  // The window is remade only for a different owner. The QPointer becomes null after the delete,
  // so the next ShowTopic creates a window under the new owner.
  if (owner == Owner)
    return;
  Owner = owner;
  delete HelpWindow.data();
}

void THelpWindowViewer::ShowTopic(const QString &helpFolder, const QString &topic) {
  // The window is made on first use, parented to the current owner.
  if (!HelpWindow)
    HelpWindow = new THelpWindow(Owner);
  HelpWindow->ShowTopic(helpFolder, topic);
  ShowInFront(HelpWindow, Owner);
}

// One viewer for the whole program, made on first call.
THelpWindowViewer &ProgramHelpWindow() {
  static THelpWindowViewer viewer;
  return viewer;
}
