#pragma once

#include <QString>
#include <QStringList>

// Turning the computer off, restarting and hibernating it, the screen saver and
// the CD drives go through this seam, so that tests record the requests and
// nothing real happens. The system's service asks the desktop's session services
// over D-Bus: the login manager (org.freedesktop.login1) for power, the screen
// saver service (org.freedesktop.ScreenSaver), and the kernel for the CD drives.
class TPowerService {
public:
  virtual ~TPowerService() = default;
  // Each request answers whether the service accepted it. The login manager may
  // ask the user for a password first (an interactive request).
  virtual bool PowerOff() = 0;
  virtual bool Reboot() = 0;
  virtual bool Hibernate() = 0;
  virtual bool Suspend() = 0;
  // Keeps the screen saver from starting until UninhibitScreenSaver; true when
  // the desktop granted it. A second inhibition replaces the first.
  virtual bool InhibitScreenSaver() = 0;
  virtual bool UninhibitScreenSaver() = 0;
  // Starts the screen saver now.
  virtual bool ActivateScreenSaver() = 0;
  // The CD and DVD drives' device names ("sr0", "sr1"), in the kernel's order.
  virtual QStringList CdDrives() = 0;
  // Opens the drive's tray; false when it could not.
  virtual bool EjectCd(const QString &device) = 0;
  // Why the last eject failed, in words for the user ("" when unknown).
  virtual QString EjectFailure() const { return {}; }
};

// The system's service. BusRequests counts the requests that reached a bus or a
// device, so tests can be sure none did.
class TSystemPowerService : public TPowerService {
public:
  bool PowerOff() override;
  bool Reboot() override;
  bool Hibernate() override;
  bool Suspend() override;
  bool InhibitScreenSaver() override;
  bool UninhibitScreenSaver() override;
  bool ActivateScreenSaver() override;
  QStringList CdDrives() override;
  bool EjectCd(const QString &device) override;
  QString EjectFailure() const override { return EjectReason; }
  static int BusRequests;

private:
  QString EjectReason;
  quint32 Cookie = 0;
  bool Inhibited = false;
};

// The CD drives of a /sys/class/block listing: the "sr<N>" entries in number
// order.
QStringList CdDrivesOfBlockDevices(const QStringList &names);

// Where the block device `device` ("/dev/sr0") is mounted, from a mount table in
// the form of /proc/mounts; "" when it is not mounted.
QString MountPointOf(const QString &device,
                     const QString &mountsFile = QStringLiteral("/proc/mounts"));

// The seam in use (the system's unless a test set another), and the one to use
// from now on (nullptr: the system's). The caller keeps ownership.
TPowerService &CurrentPowerService();
void SetPowerService(TPowerService *service);
