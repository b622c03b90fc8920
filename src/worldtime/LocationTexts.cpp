#include "worldtime/LocationTexts.h"

#include "platform/Cp1252.h"

#include <QChar>

#include <algorithm>
#include <cmath>

namespace {
const QChar kDegreeSign(0x00B0);
constexpr qsizetype kWholeLabelMax = 19;
constexpr qsizetype kCountryScanMax = 20;
} // namespace

QString DegreesMinutesText(double degrees) {
  // A damaged file can hold any number; keep the conversion to an integer defined.
  if (!std::isfinite(degrees))
    degrees = 0.0;
  degrees = std::clamp(degrees, -1e9, 1e9);
  double whole = std::trunc(degrees);
  const double minutesExact = std::fabs(degrees - whole) * 60.0;
  double minutes = std::trunc(minutesExact);
  const double seconds = (minutesExact - minutes) * 60.0;
  if (seconds >= 59.99)
    minutes += 1.0;
  // A whole degree reached by rounding the seconds up is shown as the next degree
  // rather than as 60 minutes.
  if (minutes >= 60.0) {
    minutes -= 60.0;
    whole += degrees < 0.0 ? -1.0 : 1.0;
  }
  const long long d = static_cast<long long>(whole);
  const int m = static_cast<int>(minutes);
  const QString body = QString::number(d) + kDegreeSign +
                       QString::number(m).rightJustified(2, QLatin1Char('0')) + QLatin1Char('\'');
  return degrees < 0.0 && d == 0 ? QLatin1Char('-') + body : body;
}

QString TwoDecimalText(double value) {
  if (!std::isfinite(value))
    value = 0.0;
  return QString::number(value, 'f', 2);
}

QString CoordinateText(double value, bool degreesMinutes) {
  return degreesMinutes ? DegreesMinutesText(value) + QLatin1Char(' ')
                        : TwoDecimalText(value) + kDegreeSign + QLatin1Char(' ');
}

QString FavouriteLabelText(const QString &city, const QString &country) {
  const QString whole = city + QLatin1String(", ") + country;
  if (CharacterCount(whole) <= kWholeLabelMax)
    return whole;
  // The country is read a whole character at a time (an emoji, a flag, a
  // letter with its accent), so the short form never shows half of one.
  const QStringList characters = Characters(country);
  int words = 0;
  QString initials;
  QString firstThree;
  qsizetype firstThreeCount = 0;
  bool inWord = false;
  const qsizetype scan = qMin(characters.size(), kCountryScanMax);
  for (qsizetype i = 0; i < scan; ++i) {
    const QString &c = characters[i];
    if (inWord) {
      if (c == QLatin1String(" ")) {
        inWord = false;
        ++words;
      } else if (firstThreeCount < 3) {
        firstThree += c;
        ++firstThreeCount;
      }
    } else {
      if (firstThreeCount < 3) {
        firstThree += c;
        ++firstThreeCount;
      }
      initials += c;
      inWord = true;
    }
  }
  return city + QLatin1String(", ") + (words > 0 ? initials : firstThree);
}
