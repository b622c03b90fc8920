// Routines of the tools that the main window's creation calls.
#include "app/PagesF.h"

#include <QGuiApplication>
#include <QScreen>

int TForm1::GetResolution(int &BitsPerPixel, int &Width, int &Height) {
  const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) {
    BitsPerPixel = 0;
    Width = Height = 0;
    return 0;
  }
  BitsPerPixel = screen->depth();
  Width = screen->geometry().width();
  Height = screen->geometry().height();
  return static_cast<int>(screen->refreshRate());
}
