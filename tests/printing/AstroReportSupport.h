#pragma once

// What the month and moon-phase report tests share: golden page logs and the
// texts of a recorded page as values.

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace astroreport {

inline QString GoldenPath(const QString &name) {
  return QStringLiteral(VELTRANO_PRINTING_GOLDEN "/") + name;
}

// Compares a page log with its golden file; VELTRANO_UPDATE_GOLDEN=1 rewrites it.
inline void ExpectGolden(const QStringList &log, const QString &name) {
  const QString path = GoldenPath(name);
  if (qEnvironmentVariableIsSet("VELTRANO_UPDATE_GOLDEN")) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text));
    out.write((log.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return;
  }
  QFile in(path);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
  const QStringList want =
      QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(log.size(), want.size()) << name.toStdString();
  for (int i = 0; i < log.size(); ++i)
    ASSERT_EQ(log[i], want[i]) << name.toStdString() << " line " << i + 1;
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

// The lines of a log that start with an operation's name.
inline QStringList Ops(const QStringList &log, const QString &op) {
  QStringList out;
  for (const QString &line : log)
    if (line.startsWith(op + QLatin1Char(' ')))
      out << line;
  return out;
}

} // namespace astroreport
