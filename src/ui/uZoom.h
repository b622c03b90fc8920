#pragma once

// The magnifier: while shown, 40 times a second it copies the screen around the pointer,
// enlarged 2, 4, 6 or 8 times, into its picture, with an optional crosshair;
// while the pointer is over the window it shows its settings instead.

#include <QImage>
#include <QWidget>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QFrame;
class QSlider;
class QTimer;

// Where the pointer is and what the screen shows, so that tests can stand in.
struct TScreenSeam {
  std::function<QPoint()> CursorPos;
  // The screen's pixels in a rectangle; a null image where the platform gives
  // no screen picture.
  std::function<QImage(const QRect &)> Grab;
  std::function<QSize()> ScreenSize;
};
TScreenSeam RealScreen();

class TForm11 : public QWidget {
public:
  TForm11(QWidget *parent, TScreenSeam screen);
  ~TForm11() override;

  QLabel *Image11 = nullptr; // the picture area
  QTimer *Timer11 = nullptr;
  QFrame *Panel11 = nullptr;
  QGroupBox *GroupBox11 = nullptr;
  QLabel *LabelA1 = nullptr, *LabelA2 = nullptr, *LabelA3 = nullptr, *LabelA4 = nullptr;
  QSlider *Slider = nullptr;
  QCheckBox *cbSrediste = nullptr;

  void FormResize();
  void Timer11Timer();
  QImage Picture() const { return FPicture; }

protected:
  void resizeEvent(class QResizeEvent *event) override;
  void showEvent(class QShowEvent *event) override;
  void hideEvent(class QHideEvent *event) override;

private:
  TScreenSeam FScreen;
  QImage FPicture;
};
