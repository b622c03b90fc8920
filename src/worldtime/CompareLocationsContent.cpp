// What each world-clock refresh writes into the compare-locations window (Form4):
// names, positions, distances, sun times, clocks and hour strips of the home
// favourite and the compared favourite.
#include "app/PagesF.h"
#include "platform/Clock.h"
#include "platform/HomeClock.h"
#include "worldtime/AnalogClock.h"
#include "worldtime/CompareLocations.h"
#include "worldtime/CompareLogic.h"
#include "worldtime/OwnColour.h"
#include "worldtime/WorldClockControls.h"
#include "worldtime/WorldClocksLogic.h"
#include "worldtime/WorldLocationsLogic.h"

#include <QFrame>
#include <QLabel>

namespace {
const QColor kNavy(0, 0, 128);

void Colour(QWidget *w, QPalette::ColorRole role, const QColor &colour) {
  OwnColour::Set(w, role, colour);
}

// Any favourite number outside 1..FavouriteCount, 0 included, falls back to favourite 1, so the
// index arithmetic below never yields 0 or a negative index.
int Clamped(int n) {
  return n >= 1 && n <= FavouriteCount ? n : 1;
}
} // namespace

void TForm1::ShowCompareLocations(const TWorldLocationsRun &run) {
  // Nothing is written before the compare window exists.
  if (!Form4)
    return;
  TForm4 &f = *Form4;
  const int home = Clamped(HomeFavouriteIndex), other = Clamped(ComparedFavourite);
  const TFavouriteEntry &h = FavouriteTable.Entry(home), &o = FavouriteTable.Entry(other);
  // The run's arrays are zero-based while favourite numbers start at 1, hence the minus one.
  const TWorldLocationTexts &ht = run.Favourites[home - 1], &ot = run.Favourites[other - 1];
  f.Label8->setText(ht.SunText);
  f.Label1->setText(h.FavouriteLabel);
  f.Label7->setText(ZoneAndDistanceText(h.ZoneOffsetText, ht.DistanceText, ht.UnitText));
  f.Label4->setText(o.FavouriteLabel);
  f.Label11->setText(ot.SunText);
  f.Label10->setText(ZoneAndDistanceText(o.ZoneOffsetText, ot.DistanceText, ot.UnitText));
  f.Label61->setText(h.FavouriteLabel);
  f.Label62->setText(o.FavouriteLabel);
  f.Label63->setText(ht.TwilightText);
  f.Label64->setText(ot.TwilightText);

  // Both strips highlight the same cell, the home clock's current hour, in navy; every other cell
  // is white.
  const int hour = HomeNow().time().hour();
  for (const auto *strip : {&f.Home, &f.Away})
    for (int k = 0; k < 24; ++k)
      Colour((*strip)[k], QPalette::Window, k == hour ? kNavy : QColor(Qt::white));
  // Texts are the inverse of the cells: white on the navy cell and black elsewhere, for the hour
  // and minute labels of both strips.
  for (const auto *labels : {&f.TextA, &f.TextB, &f.HomeMinutes, &f.AwayMinutes})
    for (int k = 0; k < 24; ++k)
      Colour((*labels)[k], QPalette::WindowText, k == hour ? QColor(Qt::white) : QColor(Qt::black));

  const QColor face = ClockFaceTableColour(ClockFaceColour);
  const QColor hands = ClockFaceTableColour(ClockHandsColour);
  for (TFenwelAnalogClock *clock : {f.HomeAnalogClock, f.HolidayAnalogClock}) {
    // An invalid colour, from a list index outside the table, leaves that clock's existing colours
    // untouched.
    if (face.isValid()) {
      clock->SetColorBack(face);
      clock->SetColorFace(face);
      clock->SetColorFaceOutline(face);
    }
    if (hands.isValid()) {
      clock->SetColorHour(hands);
      clock->SetColorMinute(hands);
    }
  }
}

void TForm1::ShowCompareClocks(const TWorldClocksRun &run) {
  if (!Form4)
    return;
  TForm4 &f = *Form4;
  // Same clamping as ShowCompareLocations, so both refreshes always describe the same pair of
  // favourites.
  const int home = Clamped(HomeFavouriteIndex), other = Clamped(ComparedFavourite);
  const TFavouriteEntry &h = FavouriteTable.Entry(home), &o = FavouriteTable.Entry(other);
  const TFavouriteClock &hc = run.Rows[home - 1].Clock, &oc = run.Rows[other - 1].Clock;
  f.Label3->setText(hc.DateText + QStringLiteral(", ") + hc.TimeText);
  f.Label2->setText(PositionText(h, Settings().ShowDegreesMinutes()));
  f.Label6->setText(oc.DateText + QStringLiteral(", ") + oc.TimeText);
  f.Label5->setText(PositionText(o, Settings().ShowDegreesMinutes()));
  // Only the compared clock gets an offset, from the compared favourite's clock row; the home
  // clock is given none here.
  f.HolidayAnalogClock->SetDifHour(oc.Offset.Hours);
  f.HolidayAnalogClock->SetDifMinute(oc.Offset.Minutes);
  // The home column is compared with itself, so its difference is fixed at zero.
  f.Label9->setText(QStringLiteral("0 hours, 0 mins"));
  // The compared favourite's hour, minute, year and day-of-year values go first and the home
  // favourite's second.
  f.Label12->setText(ClockDifferenceText(oc.HourText, oc.MinuteText, hc.HourText, hc.MinuteText,
                                         oc.Year, hc.Year, oc.DayOfYear, hc.DayOfYear, false));
  // The strips depend only on the compared favourite's offset and the PC's hour and minute; the
  // home hour labels keep the 00..23 texts they were built with.
  const TCompareStrips strips = CompareStripTexts(oc.Offset.Hours, oc.Offset.Minutes, run.Pc.Hour,
                                                  run.Pc.Minute, oc.MinuteText);
  for (int k = 0; k < 24; ++k) {
    f.TextB[k]->setText(strips.AwayHours[k]);
    f.AwayMinutes[k]->setText(strips.AwayMinutes[k]);
    f.HomeMinutes[k]->setText(strips.HomeMinutes[k]);
  }
  // Both names are always bold; underline marks a favourite whose InEffect flag is set.
  const auto style = [](QLabel *label, bool underline) {
    QFont font = label->font();
    font.setBold(true);
    font.setUnderline(underline);
    label->setFont(font);
  };
  style(f.Label1, h.InEffect);
  style(f.Label4, o.InEffect);

  // The right-hand panels and every label in them take the compared favourite's day-part
  // background and text colours.
  const TDayPartColours right = DayPartColours(run.DayParts[other - 1], false);
  for (QFrame *shape : {f.Shape2, f.Shape4})
    Colour(shape, QPalette::Window, right.Background);
  for (QLabel *label : {f.Label4, f.Label5, f.Label6, f.Label10, f.Label11, f.Label12, f.Label64})
    Colour(label, QPalette::WindowText, right.Text);
  // The left column gets no day-part colouring: its text copies the colour of the home favourite's
  // city label on the main clocks page, or black when that control is absent.
  const TFavouriteControls homeControls = FavouriteControls(*this, home);
  const QColor homeText = homeControls.ClocksCity
                              ? homeControls.ClocksCity->palette().color(QPalette::WindowText)
                              : QColor(Qt::black);
  for (QLabel *label : {f.Label1, f.Label2, f.Label7, f.Label3, f.Label63, f.Label8, f.Label9})
    Colour(label, QPalette::WindowText, homeText);
}
