/*
 * Builds a month picture's file name relative to the program folder and reads the user's own
 * calendar picture. The overload that writes into a string reuses the one that returns the name.
 * The reader checks that the path is an existing file before decoding, so every failure is a plain
 * false and the decoder's reason is dropped.
 */
#include "ui/MonthPicture.h"

#include "ui/JpegReader.h"

#include <QFileInfo>
#include <QImage>

#include <algorithm>

QString MonthPictureName(int Month, int NaturePack, double HomeLatitude) {
  static const char *const names[12] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
  if (Month < 1 || Month > 12)
    return QString();
  const QString folder = NaturePack >= 1 && NaturePack <= 3
                             ? QStringLiteral("Seasons_Nature_0%1").arg(NaturePack)
                             : QString();
  // South of the equator, January gives (1+5)%12+1 = 7 (July) and December gives 17%12+1 = 6
  // (June).
  const int shown = HomeLatitude < 0 ? (Month + 5) % 12 + 1 : Month;
  return folder + QStringLiteral("\\") + QString::fromLatin1(names[shown - 1]) +
         QStringLiteral(".JPG");
}

void MonthPictureName(int Month, QString &Destination, int MaxLength, int NaturePack,
                      double HomeLatitude) {
  if (Month < 1 || Month > 12)
    return;
  // QString::left returns the whole string for a negative length, so std::max makes a negative
  // MaxLength give an empty name.
  Destination = MonthPictureName(Month, NaturePack, HomeLatitude).left(std::max(0, MaxLength));
}

bool ReadUserCalendarPicture(const QString &file, QImage &picture) {
  QString error;
  QImage read;
  if (file.isEmpty() || !QFileInfo(file).isFile() || !ReadJpegFile(file, read, error))
    return false;
  picture = read;
  return true;
}
