#pragma once

#include <QString>

// The month picture's file name relative to the program folder: the pack folder
// "Seasons_Nature_01" .. "_03" for NaturePack 1..3 (no folder for another value),
// "\", the English month name and ".JPG". South of the equator (HomeLatitude below
// 0) the month six months on is shown ("\July.JPG" for January). A month outside
// 1..12 gives an empty name.
QString MonthPictureName(int Month, int NaturePack, double HomeLatitude);

// The same name written into Destination, cut to MaxLength characters; a month
// outside 1..12 leaves Destination as it was.
void MonthPictureName(int Month, QString &Destination, int MaxLength, int NaturePack,
                      double HomeLatitude);

class QImage;

// Reads the picture the user chose for the calendar (a real path). False when
// the file is gone, is not a file, or does not decode as a picture: the month's
// own picture is shown instead and the choice is dropped, at start-up as on a
// month change.
bool ReadUserCalendarPicture(const QString &file, QImage &picture);
