/*
 * Carries out power and desktop requests through D-Bus and the kernel. The login manager powers
 * off, reboots, hibernates and suspends; the session's screen saver is inhibited, released or
 * started; CD drives are found under /sys/class/block and ejected by ioctl. Requests add to
 * BusRequests. CurrentPowerService hands out the system implementation unless SetPowerService has
 * put another in its place.
 */
#include "platform/PowerService.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// A short wait: a session service that does not answer must not freeze the window.
constexpr int kTimeoutMs = 5000;

bool CallLogin(const char *method) {
  // The count is made before the interface is built, so a request that fails because the login
  // manager is absent still counts.
  ++TSystemPowerService::BusRequests;
  QDBusInterface login(
      QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
      QStringLiteral("org.freedesktop.login1.Manager"), QDBusConnection::systemBus());
  if (!login.isValid())
    return false;
  login.setTimeout(kTimeoutMs);
  // Interactive: the login manager may ask the user to authenticate.
  const QDBusMessage reply = login.call(QString::fromLatin1(method), true);
  // Only a normal reply counts as done; an error reply, or no reply within kTimeoutMs, gives
  // false.
  return reply.type() == QDBusMessage::ReplyMessage;
}

std::unique_ptr<QDBusInterface> ScreenSaver() {
  auto saver = std::make_unique<QDBusInterface>(
      QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
      QStringLiteral("org.freedesktop.ScreenSaver"), QDBusConnection::sessionBus());
  saver->setTimeout(kTimeoutMs);
  return saver;
}

TSystemPowerService gSystem;
TPowerService *gCurrent = nullptr;

} // namespace

int TSystemPowerService::BusRequests = 0;

bool TSystemPowerService::PowerOff() {
  return CallLogin("PowerOff");
}
bool TSystemPowerService::Reboot() {
  return CallLogin("Reboot");
}
bool TSystemPowerService::Hibernate() {
  return CallLogin("Hibernate");
}
bool TSystemPowerService::Suspend() {
  return CallLogin("Suspend");
}

bool TSystemPowerService::InhibitScreenSaver() {
  ++BusRequests;
  const auto saver = ScreenSaver();
  if (!saver->isValid())
    return false;
  // Releasing the earlier cookie first keeps repeated calls from piling up inhibitions; whether
  // that release worked is not checked.
  if (Inhibited)
    saver->call(QStringLiteral("UnInhibit"), Cookie);
  const QDBusReply<quint32> reply =
      saver->call(QStringLiteral("Inhibit"), QStringLiteral("Veltrano"),
                  QStringLiteral("Prevent Screen Saver"));
  Inhibited = reply.isValid();
  // The cookie is what UnInhibit needs later; it is 0 whenever no inhibition is held.
  Cookie = Inhibited ? reply.value() : 0;
  return Inhibited;
}

bool TSystemPowerService::UninhibitScreenSaver() {
  // With nothing held there is no bus call and no count.
  if (!Inhibited)
    return true;
  ++BusRequests;
  const auto saver = ScreenSaver();
  if (!saver->isValid())
    return false;
  const QDBusMessage reply = saver->call(QStringLiteral("UnInhibit"), Cookie);
  // On failure the inhibition stays recorded, so a later call tries the same cookie again.
  Inhibited = reply.type() != QDBusMessage::ReplyMessage;
  return !Inhibited;
}

bool TSystemPowerService::ActivateScreenSaver() {
  ++BusRequests;
  const auto saver = ScreenSaver();
  if (!saver->isValid())
    return false;
  const QDBusMessage reply = saver->call(QStringLiteral("SetActive"), true);
  return reply.type() == QDBusMessage::ReplyMessage;
}

QStringList TSystemPowerService::CdDrives() {
  ++BusRequests;
  return CdDrivesOfBlockDevices(
      QDir(QStringLiteral("/sys/class/block")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot));
}

bool TSystemPowerService::EjectCd(const QString &device) {
  EjectReason.clear();
  // Only names of the form sr followed by one to three digits pass, so no other block device is
  // ever opened.
  if (CdDrivesOfBlockDevices({device}).isEmpty()) {
    EjectReason = QStringLiteral("it is not a CD drive.");
    return false;
  }
  ++BusRequests;
  const QString path = QStringLiteral("/dev/%1").arg(device);
  // O_NONBLOCK lets a CD drive be opened with no disc in it.
  const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) {
    EjectReason = QString::fromLocal8Bit(std::strerror(errno)) + QLatin1Char('.');
    return false;
  }
  const bool done = ::ioctl(fd, CDROMEJECT, 0) == 0;
  // errno is saved first because close may change it.
  const int error = errno;
  ::close(fd);
  if (!done) {
    // A mounted disc keeps the tray locked: say where, so the user can unmount it.
    const QString mountPoint = MountPointOf(path);
    EjectReason = mountPoint.isEmpty()
                      ? QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char('.')
                      : QStringLiteral("the disc is in use, mounted at ") + mountPoint +
                            QStringLiteral(". Unmount it first.");
  }
  return done;
}

QString MountPointOf(const QString &device, const QString &mountsFile) {
  QFile mounts(mountsFile);
  if (!mounts.open(QIODevice::ReadOnly | QIODevice::Text))
    return {};
  while (!mounts.atEnd()) {
    // Each line is split on spaces: the first field is the device and the second its mount point;
    // at most 4096 bytes of a line are read at a time.
    const QList<QByteArray> fields = mounts.readLine(4096).split(' ');
    // The device must match exactly, as the /dev path EjectCd builds.
    if (fields.size() >= 2 && QString::fromLocal8Bit(fields[0]) == device)
      // Blanks and other bytes in the path are written as octal escapes.
      return QString::fromLocal8Bit(fields[1]).replace(QStringLiteral("\\040"),
                                                       QStringLiteral(" "));
  }
  return {};
}

QStringList CdDrivesOfBlockDevices(const QStringList &names) {
  static const QRegularExpression drive(QStringLiteral("^sr(\\d{1,3})$"));
  std::vector<std::pair<int, QString>> found;
  for (const QString &name : names) {
    const QRegularExpressionMatch match = drive.match(name);
    if (match.hasMatch())
      found.emplace_back(match.captured(1).toInt(), name);
  }
  // Pairs sort by drive number first, so {sr10, sda, sr2} gives {sr2, sr10} rather than text
  // order.
  std::sort(found.begin(), found.end());
  QStringList drives;
  for (const auto &entry : found)
    drives << entry.second;
  return drives;
}

TPowerService &CurrentPowerService() {
  // A null gCurrent, the start state and what SetPowerService(nullptr) restores, means the system
  // service.
  return gCurrent ? *gCurrent : gSystem;
}
void SetPowerService(TPowerService *service) {
  // The pointer is only stored; the caller must keep the service alive while it is set.
  gCurrent = service;
}
