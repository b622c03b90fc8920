#include "platform/PowerService.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// A short wait: a session service that does not answer must not freeze the window.
constexpr int kTimeoutMs = 5000;

bool CallLogin(const char *method) {
  ++TSystemPowerService::BusRequests;
  QDBusInterface login(QStringLiteral("org.freedesktop.login1"),
                       QStringLiteral("/org/freedesktop/login1"),
                       QStringLiteral("org.freedesktop.login1.Manager"),
                       QDBusConnection::systemBus());
  if (!login.isValid())
    return false;
  login.setTimeout(kTimeoutMs);
  // Interactive: the login manager may ask the user to authenticate.
  const QDBusMessage reply = login.call(QString::fromLatin1(method), true);
  return reply.type() == QDBusMessage::ReplyMessage;
}

std::unique_ptr<QDBusInterface> ScreenSaver() {
  auto saver = std::make_unique<QDBusInterface>(QStringLiteral("org.freedesktop.ScreenSaver"),
                                                QStringLiteral("/org/freedesktop/ScreenSaver"),
                                                QStringLiteral("org.freedesktop.ScreenSaver"),
                                                QDBusConnection::sessionBus());
  saver->setTimeout(kTimeoutMs);
  return saver;
}

TSystemPowerService gSystem;
TPowerService *gCurrent = nullptr;

} // namespace

int TSystemPowerService::BusRequests = 0;

bool TSystemPowerService::PowerOff() { return CallLogin("PowerOff"); }
bool TSystemPowerService::Reboot() { return CallLogin("Reboot"); }
bool TSystemPowerService::Hibernate() { return CallLogin("Hibernate"); }
bool TSystemPowerService::Suspend() { return CallLogin("Suspend"); }

bool TSystemPowerService::InhibitScreenSaver() {
  ++BusRequests;
  const auto saver = ScreenSaver();
  if (!saver->isValid())
    return false;
  if (Inhibited)
    saver->call(QStringLiteral("UnInhibit"), Cookie);
  const QDBusReply<quint32> reply =
      saver->call(QStringLiteral("Inhibit"), QStringLiteral("Veltrano"),
                 QStringLiteral("Prevent Screen Saver"));
  Inhibited = reply.isValid();
  Cookie = Inhibited ? reply.value() : 0;
  return Inhibited;
}

bool TSystemPowerService::UninhibitScreenSaver() {
  if (!Inhibited)
    return true;
  ++BusRequests;
  const auto saver = ScreenSaver();
  if (!saver->isValid())
    return false;
  const QDBusMessage reply = saver->call(QStringLiteral("UnInhibit"), Cookie);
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
  if (CdDrivesOfBlockDevices({device}).isEmpty())
    return false;
  ++BusRequests;
  const QByteArray path = QStringLiteral("/dev/%1").arg(device).toLocal8Bit();
  const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
  if (fd < 0)
    return false;
  const bool done = ::ioctl(fd, CDROMEJECT, 0) == 0;
  ::close(fd);
  return done;
}

QStringList CdDrivesOfBlockDevices(const QStringList &names) {
  static const QRegularExpression drive(QStringLiteral("^sr(\\d{1,3})$"));
  std::vector<std::pair<int, QString>> found;
  for (const QString &name : names) {
    const QRegularExpressionMatch match = drive.match(name);
    if (match.hasMatch())
      found.emplace_back(match.captured(1).toInt(), name);
  }
  std::sort(found.begin(), found.end());
  QStringList drives;
  for (const auto &entry : found)
    drives << entry.second;
  return drives;
}

TPowerService &CurrentPowerService() { return gCurrent ? *gCurrent : gSystem; }
void SetPowerService(TPowerService *service) { gCurrent = service; }
