// The Help page's controls: the help buttons, the news text with its close
// button, the status lines and the progress bar.
#include "app/GuardedSlot.h"
#include "app/HelpPage.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "app/PagesOnFirstVisit.h"
#include "calendar/DayViewControls.h"
#include "ui/ImageLists.h"

#include <QMouseEvent>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

using namespace PageBuild;

// The window's table of the pages made on their first visit names the window's
// members.
void TForm1::BuildHelpPage() {
  Help().BuildHelpPage();
}

void THelpPage::BuildHelpPage() {
  QWidget *page = Form.HelpTabSheet;

  struct Button {
    QPushButton *THelpPage::*button;
    const char *name, *caption;
    int left, top, width;
  };
  // "Diagnostics" stands on the second row, beside "Tips".
  static const Button buttons[] = {
      {&THelpPage::Button8, "Button8", "Index", 6, 6, 80},
      {&THelpPage::BitBtn32, "BitBtn32", "Manual", 90, 6, 80},
      {&THelpPage::Button10, "Button10", "Latest Features", 174, 6, 130},
      {&THelpPage::Button11, "Button11", "Latest Bug Fixes", 308, 6, 130},
      {&THelpPage::ContactButton, "ContactButton", "Contact", 442, 6, 80},
      {&THelpPage::Button45, "Button45", "Diagnostics", 110, 38, 100}};
  for (const Button &b : buttons) {
    auto *button = Place<QPushButton>(page, b.name, b.left, b.top, b.width, 26);
    button->setText(QString::fromLatin1(b.caption));
    this->*b.button = button;
  }

  RichEdit1 = Place<QTextEdit>(page, "RichEdit1", 6, 38, 516, 290);
  RichEdit1->setReadOnly(true);
  RichEdit1->hide();
  RichEditButton = Place<QPushButton>(page, "RichEditButton", 422, 332, 100, 24);
  RichEditButton->setText(QStringLiteral("Close Window"));
  RichEditButton->hide();

  // The status lines say why a clock was not set or rates not updated, in
  // texts of any length from servers and downloaded files: a line too long is
  // drawn smaller, then shortened, and shows whole as its tip.
  Help19 = Place<TFittingLabel>(page, "Help19", 6, 360, 516, 16);
  Help15 = Place<TFittingLabel>(page, "Help15", 6, 378, 516, 16);
  Help526 = Place<TFittingLabel>(page, "Help526", 6, 396, 516, 16);
  ProgressBar1 = Place<QProgressBar>(page, "ProgressBar1", 6, 414, 516, 8);
  ProgressBar1->setTextVisible(false);
  HelpVersionLabel = Place<TFittingLabel>(page, "HelpVersionLabel", 6, 342, 516, 16);
  // Under the rich text's close button while that is shown.
  HelpVersionLabel->lower();
  HelpNewsFrame = Panel(page, "HelpNewsFrame", 6, 36, 516, 22);
  HelpNewsFrame->setFrameShape(QFrame::Box);
  HelpNewsLabel = Place<TFittingLabel>(HelpNewsFrame, "HelpNewsLabel", 4, 3, 508, 16);
  // These lines show texts of downloaded files and servers: never as rich text.
  for (QLabel *line : {Help19, Help15, Help526, HelpVersionLabel, HelpNewsLabel})
    line->setTextFormat(Qt::PlainText);
  HelpNewsFrame->hide();
  BuildHelpPageInternet();
  ConnectHelpButtons();
  new TMouseDownFilter(Help19, [this](QMouseEvent *event) {
    Help19MouseDown(event->button());
    return false;
  });
  const struct {
    QPushButton *Button;
    QIcon Picture;
  } pictures[] = {{Button45, MainListIcon(75)},  {Button8, SecondListIcon(0)},
                  {BitBtn32, SecondListIcon(1)}, {Button10, SecondListIcon(2)},
                  {Button11, SecondListIcon(3)}, {ContactButton, SecondListIcon(4)},
                  {BitBtn8, SecondListIcon(7)}};
  for (const auto &picture : pictures)
    picture.Button->setIcon(picture.Picture);
}

void THelpPage::BuildTipsButton() {
  Button23 = Place<QPushButton>(Form.HelpTabSheet, "Button23", 6, 38, 100, 26);
  Button23->setText(QStringLiteral("Tips"));
  Button23->setIcon(SecondListIcon(5));
  // The news text covers it while shown.
  if (RichEdit1)
    Button23->stackUnder(RichEdit1);
  ConnectGuarded(Button23, &QPushButton::clicked, &Form, [this] { Form.Button23Click(); });
}

void THelpPage::BuildWebLinkButtons() {
  BitBtn7 = Place<QPushButton>(Form.HelpTabSheet, "BitBtn7", 214, 316, 100, 24);
  BitBtn7->setText(QStringLiteral("News"));
  BitBtn7->setIcon(SecondListIcon(6));
  BitBtn9 = Place<QPushButton>(Form.HelpTabSheet, "BitBtn9", 318, 316, 100, 24);
  BitBtn9->setText(QStringLiteral("Latest Updates"));
  for (QPushButton *b : {BitBtn7, BitBtn9})
    b->stackUnder(RichEdit1);
  ConnectGuarded(BitBtn7, &QPushButton::clicked, &Form, [this] { Form.BitBtn7Click(); });
  ConnectGuarded(BitBtn8, &QPushButton::clicked, &Form, [this] { BitBtn8Click(); });
  ConnectGuarded(BitBtn9, &QPushButton::clicked, &Form, [this] { BitBtn9Click(); });
}

void THelpPage::WriteLineWhenMade(QLabel *THelpPage::*line, const QString &text) {
  WhenPageMade(
      Form, TForm1::HelpPage,
      [this, line, text] {
        if (this->*line)
          (this->*line)->setText(text);
      },
      &(this->*line));
}

void THelpPage::ShowClockSyncLine(const QString &line) {
  WriteLineWhenMade(&THelpPage::Help19, line);
}

void THelpPage::ShowStatusLine(const QString &line) {
  WhenPageMade(Form, TForm1::HelpPage, [this, line] { Help526->setText(line); });
}

void THelpPage::ReplaceStatusLine(const QString &line) {
  WriteLineWhenMade(&THelpPage::Help526, line);
}

void THelpPage::ShowSupportAddress(const QString &support) {
  WhenPageMade(Form, TForm1::HelpPage, [this, support] {
    // The text comes from the news file: markup in it shows as the characters it is.
    ContactButton->setToolTip(Qt::mightBeRichText(support)
                                  ? Qt::convertFromPlainText(support, Qt::WhiteSpaceNoWrap)
                                  : support);
    Help526->setText(QStringLiteral("Support E-Mail: ") + support + QStringLiteral("; ") +
                     Help526->text());
  });
}

void THelpPage::ShowRatesLine(const QString &line) {
  WhenPageMade(
      Form, TForm1::HelpPage, [this, line] { Help15->setText(line); }, &Help15);
}

void THelpPage::ShowVersionLines(const QString &version, const QString &thanks) {
  WhenPageMade(Form, TForm1::HelpPage, [this, version, thanks] {
    HelpVersionLabel->setText(version);
    Help15->setText(thanks);
  });
}

void THelpPage::ShowNewVersionNotice(const QString &notice) {
  WhenPageMade(Form, TForm1::HelpPage, [this, notice] {
    HelpNewsLabel->setText(notice);
    HelpNewsFrame->show();
  });
}

void THelpPage::ShowNewsletter(const QString &html) {
  WhenPageMade(
      Form, TForm1::HelpPage,
      [this, html] {
        RichEdit1->setHtml(html);
        RichEdit1->setGeometry(4, 159, 560, 247);
        RichEdit1->show();
        RichEdit1->raise();
        // Above the text's top right corner, so it hides none of it.
        RichEditButton->move(RichEdit1->geometry().right() + 1 - RichEditButton->width(),
                             RichEdit1->y() - RichEditButton->height() - 2);
        RichEditButton->show();
        RichEditButton->raise();
      },
      &RichEdit1);
}

void THelpPage::ColourProgressBar() {
  QPalette bar = ProgressBar1->palette();
  bar.setColor(QPalette::Highlight, QColor(0, 0, 128));
  ProgressBar1->setPalette(bar);
}
