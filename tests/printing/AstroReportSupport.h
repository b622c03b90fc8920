#pragma once

// What the month and moon-phase report tests share: the texts and operations of
// a recorded page log as values.

#include "GoldenLog.h"
#include "printing/layouts/ReportFrame.h"
#include "printing/layouts/YearCalendar.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace astroreport {

// A month of the pages with a line of Sun and Moon times a day: London's caption,
// the 24-hour clock and plain phase marks.
inline TReportContext DayLinesContext(int month, int year, int dpi, bool weekStartsSunday) {
  TReportContext c;
  c.Dpi = dpi;
  c.Year = year;
  c.Month = month;
  c.WeekStartsSunday = weekStartsSunday;
  c.FontName = QStringLiteral("Arial");
  c.XOffsetText = QStringLiteral("0.5");
  c.YOffsetText = QStringLiteral("0.5");
  c.Use24HourClock = true;
  c.Home.DaylightType = 2;
  c.HomeCaption = QStringLiteral("London [United Kingdom], TZ: GMT");
  std::array<int, 6> weeks{};
  GenerateCalendar(month, year, weekStartsSunday, c.Grid, weeks);
  for (size_t kind = 0; kind < 4; ++kind)
    c.PhaseMarks[kind] = QImage(18, 18, QImage::Format_RGB32);
  return c;
}

// One TextOut of a page log: where, what, in which colour and height.
struct TText {
  int X, Y;
  QString Text, Colour;
  int Height;
};

inline std::vector<TText> Texts(const QStringList &log) {
  std::vector<TText> texts;
  for (const QString &line : log) {
    if (!line.startsWith(QLatin1String("TextOut")))
      continue;
    const int q1 = line.indexOf('"'), q2 = line.lastIndexOf(QLatin1String("\" font="));
    const QStringList head = line.left(q1).split(' ', Qt::SkipEmptyParts);
    const int c = line.indexOf(QLatin1String("color="), q2);
    const int h = line.indexOf(QLatin1String(" h="), q2);
    texts.push_back({head[2].toInt(), head[3].toInt(), line.mid(q1 + 1, q2 - q1 - 1),
                     line.mid(c + 6, 6), line.mid(h + 3).section(' ', 0, 0).toInt()});
  }
  return texts;
}

// The texts that start at `x`.
inline std::vector<TText> At(const std::vector<TText> &texts, int x) {
  std::vector<TText> found;
  for (const TText &t : texts)
    if (t.X == x)
      found.push_back(t);
  return found;
}

// The lines of a log that start with an operation's name.
inline QStringList Ops(const QStringList &log, const QString &op) {
  QStringList out;
  for (const QString &line : log)
    if (line.startsWith(op + QLatin1Char(' ')))
      out << line;
  return out;
}

} // namespace astroreport
