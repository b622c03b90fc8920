#pragma once

#include <QImage>
#include <Qt>

#include <functional>

class TForm1;

// The About page: its controls, its picture and the handlers of its labels. The
// window owns one (TForm1::About()) and makes its controls on the page's first
// visit; the date, the home, the program folder and the web links its handlers
// use stay with the window, reached through Form. Only the sources that use the
// page include this header.
class TAboutPage {
public:
  explicit TAboutPage(TForm1 &form);
  TAboutPage(const TAboutPage &) = delete;
  TAboutPage &operator=(const TAboutPage &) = delete;

  // The window whose shared state the page reads and writes.
  TForm1 &Form;

  // Controls of the About page (AboutPageBuild.cpp).
  void BuildAboutPage();
  class QLabel *AboutImg = nullptr, *Label645 = nullptr, *About273 = nullptr, *Label273 = nullptr,
               *About83 = nullptr, *About348 = nullptr, *About274 = nullptr, *About209 = nullptr,
               *Label371 = nullptr, *About651 = nullptr;
  class QLabel *AboutCredits = nullptr; // the credits the data licences ask for
  class QSlider *TrackBar5 = nullptr;
  class QLabel *AboutVersionLabel = nullptr;    // "v1.02 (Build 1), <date>"
  class QLabel *AboutStartCountLabel = nullptr; // the number of starts
  class QProgressBar *ProgressBar2 = nullptr;

  QImage AboutBitmap; // the About picture, for its fade

  // The labels' actions (AboutPage.cpp).
  void ConnectAboutPage();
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
  std::function<void(int step)> FadeStepShown;
};
