#pragma once

#include <QImage>
#include <QString>
#include <Qt>

#include <functional>
#include <utility>

class TForm1;

// The About page: its controls, its picture and the handlers of its labels. The
// window owns one (TForm1::About()) and makes its controls on the page's first
// visit; the date, the home, the program folder and the web links its handlers
// use stay with the window. Only the sources that use the
// page include this header.
class TAboutPage {
public:
  explicit TAboutPage(TForm1 &form);
  TAboutPage(const TAboutPage &) = delete;
  TAboutPage &operator=(const TAboutPage &) = delete;

  // Makes the page's controls on the window's page (AboutPageBuild.cpp), then
  // connects them.
  void BuildAboutPage();

  // The labels' actions (AboutPage.cpp), each as a click or a press of a mouse
  // button on its label runs it.
  void Label273Click();
  void About274Click();
  void About273Click();
  void About274MouseDown(Qt::MouseButton button);
  void About273MouseDown(Qt::MouseButton button);
  void About83MouseDown(Qt::MouseButton button);
  void About348MouseDown(Qt::MouseButton button);
  void About209MouseDown(Qt::MouseButton button);
  void About651MouseDown(Qt::MouseButton button);
  void Label645MouseDown(Qt::MouseButton button);
  // The date action of the About page's labels: only on 23 January 1971.
  void AboutDateAction();
  // The timing test: ten years of the home's sun and moon texts, with the About
  // page's progress bar and a busy cursor, then the elapsed time in a message.
  void Benchmark();

  // Fades the About page's picture in from black in 65 steps, its texts hidden
  // meanwhile. The page change runs it.
  void FadeOut();
  // Told of each step of the fade once it is painted (0..64); screenshots use it.
  void SetFadeStepShown(std::function<void(int step)> shown) { FadeStepShown = std::move(shown); }

  // What the window shows on the page; each waits for the page's first visit
  // when the page is still to be made. The version line ends with the picture
  // and the thanks line below it; the start count ends at the page's right edge.
  void ShowVersionTexts(const QString &version, const QString &thanks);
  void ShowStartCount(int count);
  // The system line (the system's name, its word size and the uptime), ending at
  // the page's right edge; a later line takes the place of one still waiting.
  void ShowSystemLine(const QString &line);
  // The title shows that it answers to a click (on 23 January 1971).
  void ShowTitleAnswersClicks();
  // The About picture, shown on the page and kept for its fade.
  void SetPicture(const QImage &picture);
  const QImage &Picture() const { return AboutBitmap; }

private:
  void ConnectAboutPage();

  TForm1 &Form;
  class QLabel *AboutImg = nullptr, *Label645 = nullptr, *About273 = nullptr, *Label273 = nullptr,
               *About83 = nullptr, *About348 = nullptr, *About274 = nullptr, *About209 = nullptr,
               *Label371 = nullptr, *About651 = nullptr;
  class QLabel *AboutCredits = nullptr; // the credits the data licences ask for
  class QSlider *TrackBar5 = nullptr;
  class QLabel *AboutVersionLabel = nullptr;    // "v1.02 (Build 1), <date>"
  class QLabel *AboutStartCountLabel = nullptr; // the number of starts
  class QProgressBar *ProgressBar2 = nullptr;

  QImage AboutBitmap; // the About picture, for its fade
  std::function<void(int step)> FadeStepShown;
};
