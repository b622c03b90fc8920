#pragma once

#include <QString>
#include <QStringList>

// Starting other programs goes through this seam, so that tests record what would
// be started instead of starting it.
class TProcessStarter {
public:
  virtual ~TProcessStarter() = default;
  // Starts program with its arguments without waiting; false when it could not
  // be started.
  virtual bool StartDetached(const QString &program, const QStringList &arguments) = 0;
  // The full path of a program found in PATH, or "" when there is none.
  virtual QString FindExecutable(const QString &name) = 0;
};

// The seam in use (the real starter unless a test set another), and the one to
// use from now on (nullptr: the real one). The caller keeps ownership.
TProcessStarter &CurrentProcessStarter();
void SetProcessStarter(TProcessStarter *starter);
