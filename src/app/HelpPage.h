#pragma once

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

  // The window whose shared state the page reads and writes.
  TForm1 &Form;

  // Controls of the Help page (HelpPageBuild.cpp).
  void BuildHelpPage();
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
  // "Tips" (the appearance controls make it), "News" and "Latest Updates" (the web
  // links make them), made with the page.
  class QPushButton *Button23 = nullptr, *BitBtn7 = nullptr, *BitBtn9 = nullptr;

  // The picture and web-site button (HelpPageInternet.cpp): the right button on
  // the picture reports the connection, on the button it would dial.
  void BuildHelpPageInternet();
  class QLabel *Image4 = nullptr;
  class QPushButton *BitBtn8 = nullptr;
  void Image4MouseDown(Qt::MouseButton button);
  void BitBtn8MouseDown(Qt::MouseButton button);

  // The help buttons (HelpJump.cpp).
  void ConnectHelpButtons();
  void Button8Click();        // "Index"
  void BitBtn32Click();       // "Manual"
  void Button10Click();       // "Latest Features"
  void Button11Click();       // "Latest Bug Fixes"
  void RichEditButtonClick(); // "Close Window"
};
