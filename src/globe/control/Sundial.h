#pragma once

// What the Sundial and Location pages draw over their globes: day, twilight
// and night shaded into the rendered picture, the home and city markers, the
// sub-solar "S", the scale bar and the cursor readouts.

#include "globe/control/GlobeControl.h"

#include <QDateTime>

// A moment as a day count from 30 December 1899, the time of day as fraction.
double DateTimeToDays(const QDateTime &moment);

// The point the sun stands over at a universal time (days as above).
GlobePoint SubSolarPoint(double utcDays);

// Shades the globe canvas's picture in place: twilight a quarter and night half
// way toward their colours; day and pixels off the globe are left alone. Rows
// and columns are visited every step pixels (at least 1), and within a row one
// pixel in 16 is classified where the class does not change. Returns the
// sub-solar point. The globe and the plain and Mercator maps are classified
// without the per-pixel angle conversion; the picture is the one
// ShadeDayAndNightByProjection makes.
GlobePoint ShadeDayAndNight(TCustomGlobe4 &globe, TColor night, TColor twilight, int step,
                            double utcDays);
// The same scan with every sample taken through the projection's own
// screen-to-globe conversion (the reference for the above).
void ShadeDayAndNightByProjection(TCustomGlobe4 &globe, TColor night, TColor twilight, int step,
                                  double utcDays);
// The same shading with every pixel classified (the reference for the sampled scan).
void ShadeDayAndNightEveryPixel(TCustomGlobe4 &globe, TColor night, TColor twilight,
                                double utcDays);

// "KM", "M" or "CM" and the rounded length of one inch of screen in that unit.
struct TScaleBar {
  TGlobeUnitTypes Unit = Kilometer;
  int Length = 0;
  QString Text; // "250 KM"
};
TScaleBar ScaleBarFor(const TCustomGlobe4 &globe);
void DrawScaleBar(TCustomGlobe4 &globe);

// The page state the Sundial globe's render hook draws from.
struct TSundialOverlay {
  double MarkerLatitude = 0;      // degrees, north positive
  double MarkerLongitudeWest = 0; // degrees, WEST positive
  QString MarkerName;
  bool ShowSun = true, DisableSundial = false, Prediction = false, FullScreen = false;
  double LiveUtcDays = 0;       // now plus a minute, universal time
  double PredictionUtcDays = 0; // the predicted moment, universal time
};
// Circles and name of the marker, shading and "S", scale bar, and in prediction
// mode on the flat map the "Date" and "Time" captions. Returns whether the
// shading ran (the caller then asks for one more repaint).
bool DrawSundialOverlay(TCustomGlobe4 &globe, const TSundialOverlay &state);

// The Location globe's city marker and name.
void DrawLocationOverlay(TCustomGlobe4 &globe, double latitude, double longitudeWest,
                         const QString &name, bool maximised);

// The whole text lower-cased, then its first character and every character after
// a blank upper-cased.
QString CapitaliseWords(const QString &text);
// Latitude and longitude under a pixel in degrees, minutes and seconds, with the
// capitalised title of the map object there; empty off the globe.
QString CursorReadout(TCustomGlobe4 &globe, int x, int y);
