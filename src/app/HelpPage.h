#pragma once

#include <QString>
#include <Qt>

class TForm1;

// The Help page: its controls and the handlers of its help buttons. The window
// owns one (TForm1::Help()) and makes its controls on the page's first visit; the
// help topics, the news, web-link, tips and diagnostics commands its buttons run
// stay with the window, reached through Form. Only the sources that use the page
// include this header.
class THelpPage {
public:
  explicit THelpPage(TForm1 &form);
  THelpPage(const THelpPage &) = delete;
  THelpPage &operator=(const THelpPage &) = delete;

  // Makes the page's controls on the window's page (HelpPageBuild.cpp).
  void BuildHelpPage();
  // "Tips" (for the appearance controls) and "News" and "Latest Updates" (for the
  // web links), made with the page; their commands are the window's.
  void BuildTipsButton();
  void BuildWebLinkButtons();

  // The help buttons (HelpJump.cpp), each as its control runs it.
  void Button8Click();        // "Index"
  void BitBtn32Click();       // "Manual"
  void Button10Click();       // "Latest Features"
  void Button11Click();       // "Latest Bug Fixes"
  void RichEditButtonClick(); // "Close Window"
  // The picture and web-site button (HelpPageInternet.cpp): the right button on
  // the picture reports the connection, on the button it would dial.
  void Image4MouseDown(Qt::MouseButton button);
  void BitBtn8MouseDown(Qt::MouseButton button);
  // --- The page's own commands, which the window held ---
  // The web-site button and "Latest Updates" (WebLinkHandlers.cpp).
  void BitBtn8Click();
  void BitBtn9Click();
  // The label that tells of an installation, an upgrade or the reset of the
  // favourites (AboutPage.cpp).
  void Help19MouseDown(Qt::MouseButton button);
  // The right button on "Diagnostics" would start the system's diagnostics
  // program (ToolLaunchers.cpp).
  void Button45MouseDown(Qt::MouseButton button);

  // What other code shows on the page. Each waits for the page to be made (the
  // keyed ones take the place of the same line's write still waiting), so they
  // may be called before the first visit.
  // The line of the last clock synchronisation, or an installation's notice.
  void ShowClockSyncLine(const QString &line);
  // The status line: the last backup, the support address or the connection's
  // trouble. The first keeps any write still waiting; the second replaces it.
  void ShowStatusLine(const QString &line);
  void ReplaceStatusLine(const QString &line);
  // The support address before the status line, and as the contact button's tip.
  void ShowSupportAddress(const QString &support);
  // The line under the status line: the thanks, or the exchange rates' news.
  void ShowRatesLine(const QString &line);
  // The version line with the system's name, and the thanks.
  void ShowVersionLines(const QString &version, const QString &thanks);
  // The notice of a newer version, shown above the buttons.
  void ShowNewVersionNotice(const QString &notice);
  // The newsletter's text over the page, with its "Close Window" button.
  void ShowNewsletter(const QString &html);
  // The progress bar in the window's colours.
  void ColourProgressBar();

private:
  void BuildHelpPageInternet();
  void ConnectHelpButtons();
  // Writes one of the page's lines once the page is made; a later write of the
  // same line takes the place of one still waiting.
  void WriteLineWhenMade(class QLabel *THelpPage::*line, const QString &text);

  TForm1 &Form;
  class QPushButton *Button8 = nullptr, *BitBtn32 = nullptr, *Button10 = nullptr,
                    *Button11 = nullptr, *ContactButton = nullptr, *RichEditButton = nullptr;
  class QTextEdit *RichEdit1 = nullptr;
  class QLabel *Help19 = nullptr, *Help15 = nullptr;
  class QLabel *Help526 = nullptr; // the status line, which starts with the last backup
  class QProgressBar *ProgressBar1 = nullptr;
  class QLabel *HelpVersionLabel = nullptr; // the version and the system's name
  class QFrame *HelpNewsFrame = nullptr;    // the new version notice, hidden at first
  class QLabel *HelpNewsLabel = nullptr;
  class QPushButton *Button45 = nullptr; // "Diagnostics"
  class QPushButton *Button23 = nullptr, *BitBtn7 = nullptr, *BitBtn9 = nullptr;
  class QLabel *Image4 = nullptr;
  class QPushButton *BitBtn8 = nullptr;
};
