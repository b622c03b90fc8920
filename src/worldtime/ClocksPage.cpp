// The Clocks page's answers and actions: what a favourite's clock shows, its
// controls for the world-clock routines, and the clock-face options applied to
// every face.
#include "worldtime/ClocksPage.h"
#include "worldtime/AnalogClock.h"
#include "worldtime/WorldClockControls.h"

#include <QFrame>
#include <QLabel>

// n is 1-based. An n outside 1..8 returns the defaults, and each control is checked for null
// because the pointers stay null until BuildClocksPage has run.
TClocksPage::TClockShown TClocksPage::ClockShown(int n) const {
  TClockShown shown{QString(), Qt::white, Qt::black};
  if (n < 1 || n > 8)
    return shown;
  const int f = n - 1;
  if (QLabel *time = this->*TimeMembers[f])
    shown.Time = time->text();
  if (QFrame *shape = this->*ShapeAMembers[f])
    shown.Background = shape->palette().color(QPalette::Window);
  if (QLabel *city = this->*CityMembers[f])
    shown.Text = city->palette().color(QPalette::WindowText);
  return shown;
}

// An n out of range leaves `controls` untouched. Before the page is built, the copied pointers are
// null.
void TClocksPage::AddFavouriteControls(int n, TFavouriteControls &controls) const {
  if (n < 1 || n > 8)
    return;
  const int i = n - 1;
  controls.Face = this->*FaceMembers[i];
  controls.ClocksCity = this->*CityMembers[i];
  controls.ClocksShapeA = this->*ShapeAMembers[i];
  controls.ClocksShapeB = this->*ShapeBMembers[i];
  controls.ClocksTime = this->*TimeMembers[i];
  controls.ClocksDate = this->*DateMembers[i];
  controls.ClocksZone = this->*ZoneMembers[i];
}

// Back, face and outline all take one colour, and null faces are skipped.
void TClocksPage::PaintFaces(const QColor &colour) {
  for (TFenwelAnalogClock *face : Faces())
    if (face) {
      face->SetColorBack(colour);
      face->SetColorFace(colour);
      face->SetColorFaceOutline(colour);
    }
}

void TClocksPage::PaintHands(const QColor &colour) {
  for (TFenwelAnalogClock *face : Faces())
    if (face) {
      face->SetColorHour(colour);
      face->SetColorMinute(colour);
    }
}

void TClocksPage::ShowDigitsOnFaces(bool show) {
  for (TFenwelAnalogClock *face : Faces())
    if (face)
      face->SetShowDigitsOnClock(show);
}

void TClocksPage::SetFaceTextColour(const QColor &colour) {
  for (TFenwelAnalogClock *face : Faces())
    if (face)
      face->SetTextColor(colour);
}

// `pressed` is copied into each handler and n is captured by value, so each face reports its own
// number after this call returns. Faces not yet built get no handler, so this must run after
// BuildClocksPage. Any earlier OnMouseDown is replaced.
void TClocksPage::OnFacePressed(const std::function<void(int favourite)> &pressed) {
  const auto faces = Faces();
  for (int n = 1; n <= 8; ++n)
    if (TFenwelAnalogClock *face = faces[n - 1]) {
      face->setCursor(Qt::PointingHandCursor);
      face->OnMouseDown = [pressed, n](QMouseEvent *) { pressed(n); };
    }
}
