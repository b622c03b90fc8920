#pragma once

// Reads the tab-separated reference tables of tests/data/events: "#" lines are
// comments, every other line is "<number>\t<yyyy-mm-dd>".

#include <QDate>
#include <QFile>
#include <QMap>
#include <QString>

inline QMap<int, QDate> ReadDateTable(const QString &name) {
  QMap<int, QDate> table;
  QFile file(QStringLiteral(EVENTS_REFERENCE_DIR "/") + name);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return table;
  while (!file.atEnd()) {
    const QString line = QString::fromLatin1(file.readLine()).trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
      continue;
    const QStringList parts = line.split(QLatin1Char('\t'));
    if (parts.size() == 2)
      table.insert(parts[0].toInt(), QDate::fromString(parts[1], QStringLiteral("yyyy-MM-dd")));
  }
  return table;
}
