/*
 * Sends program starts and PATH lookups to QProcess and QStandardPaths, unless a test installed
 * another starter.
 */
#include "platform/Processes.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

class TRealProcessStarter : public TProcessStarter {
public:
  bool StartDetached(const QString &program, const QStringList &arguments) override {
    return QProcess::startDetached(program, arguments);
  }
  QString FindExecutable(const QString &name) override {
    return QStandardPaths::findExecutable(name);
  }
};

TProcessStarter *Installed = nullptr;

} // namespace

TProcessStarter &CurrentProcessStarter() {
  // Built on the first call, even while another starter is installed, and lives until the program
  // ends.
  static TRealProcessStarter real;
  return Installed ? *Installed : real;
}

void SetProcessStarter(TProcessStarter *starter) {
  Installed = starter;
}
