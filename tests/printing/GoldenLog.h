#pragma once

// Compares a recorded page log with its golden file in tests/printing/golden/;
// with VELTRANO_UPDATE_GOLDEN set it writes the file instead (look at the
// difference before committing it).

#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

inline QString GoldenPath(const QString &name) {
  return QStringLiteral(VELTRANO_PRINTING_GOLDEN "/") + name;
}

inline void ExpectGoldenLog(const QStringList &log, const QString &name) {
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
