/*
 * Writes the marker file named by the variable, then polls every 20 ms until it disappears or two
 * minutes pass; a marker that cannot be opened skips the wait.
 */
#include "platform/TestPause.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

void PauseForTest(const char *variable, const char *said) {
  const QString marker = qEnvironmentVariable(variable);
  if (marker.isEmpty())
    return;
  {
    QFile f(marker);
    if (!f.open(QIODevice::WriteOnly))
      return;
    f.write(said);
  }
  QElapsedTimer waited;
  waited.start();
  while (QFileInfo::exists(marker) && waited.elapsed() < 120000)
    QThread::msleep(20);
}
