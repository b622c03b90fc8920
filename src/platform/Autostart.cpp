/*
 * Builds, writes and removes the desktop-session autostart entries. AutostartFile joins the
 * autostart folder with one of two fixed names. AutostartEntry renders the entry text, quoting
 * each Exec argument through DesktopExecArgument. WriteAutostart makes the folder and writes that
 * text through WriteFileAtomically. For the run-once kind, the Exec line runs sh and passes it the
 * entry's own path and the executable as arguments.
 */
#include "platform/Autostart.h"

#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString AutostartFolder() {
  // An empty or unset XDG_CONFIG_HOME falls back to ~/.config.
  QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (config.isEmpty())
    config = QDir::homePath() + QStringLiteral("/.config");
  return config + QStringLiteral("/autostart/");
}
} // namespace

QString DesktopExecArgument(const QString &arg) {
  QString quoted;
  for (const QChar c : arg) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
        c == QLatin1Char('\\'))
      quoted += QLatin1Char('\\');
    quoted += c;
  }
  quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
  // Doubles every backslash, the ones just added too: a\b holds two backslashes after the loop and
  // four between the quotes in the file.
  quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  return quoted;
}

namespace {
QString ExecArgument(const QString &arg) {
  return DesktopExecArgument(arg);
}
} // namespace

QString AutostartFile(TAutostartKind kind) {
  return AutostartFolder() + (kind == TAutostartKind::Run
                                  ? QStringLiteral("veltrano.desktop")
                                  : QStringLiteral("veltrano-runonce.desktop"));
}

QByteArray AutostartEntry(TAutostartKind kind, const QString &executable) {
  QString exec;
  if (kind == TAutostartKind::Run) {
    exec = ExecArgument(executable);
  } else {
    // sh removes the entry ($0) and then becomes the program ($1).
    exec = QStringLiteral("sh -c ") + ExecArgument(QStringLiteral("rm -f -- \"$0\"; exec \"$1\"")) +
           QLatin1Char(' ') + ExecArgument(AutostartFile(kind)) + QLatin1Char(' ') +
           ExecArgument(executable);
  }
  const QString text = QStringLiteral("[Desktop Entry]\n"
                                      "Type=Application\n"
                                      "Name=Veltrano\n"
                                      "Exec=%1\n"
                                      "X-GNOME-Autostart-enabled=true\n")
                           .arg(exec);
  return text.toUtf8();
}

bool WriteAutostart(TAutostartKind kind, const QString &executable) {
  const QString file = AutostartFile(kind);
  // The result of making the folder is not checked; a folder that could not be made shows up as
  // the write's false.
  QDir().mkpath(QFileInfo(file).path());
  return WriteFileAtomically(file, AutostartEntry(kind, executable));
}

bool RemoveAutostart(TAutostartKind kind) {
  const QString file = AutostartFile(kind);
  // Also true when no entry existed, so removing twice succeeds.
  return !QFile::exists(file) || QFile::remove(file);
}
