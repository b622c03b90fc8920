// Setting the clock and the zone through the desktop's time service, answered by
// a stand-in on a private bus: nothing here touches the real clock or zone.
#include "platform/TimeService.h"
#include "platform/ClockSetter.h"
#include "support/PrivateTimeService.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class TimeServiceTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (!Bus.Started())
      GTEST_SKIP() << "dbus-daemon is not installed: no private bus for the time service";
    Client = std::make_unique<QDBusConnection>(Bus.Connect(QStringLiteral("client")));
    ASSERT_TRUE(Client->isConnected());
    SetTimeServiceBus(Client.get());
  }
  void TearDown() override { SetTimeServiceBus(nullptr); }

  TPrivateBus Bus;
  std::unique_ptr<QDBusConnection> Client;
};

const QDateTime kWhen(QDate(2026, 12, 13), QTime(4, 52, 7, 250), Qt::UTC);

// The kernel refuses (a normal user); the service sets the time, asked to let
// the user authenticate.
TEST_F(TimeServiceTest, ClockIsSetThroughTheServiceWhenTheKernelRefuses) {
  TFakeTimeService service(Bus);
  int kernelTries = 0;
  TSystemClockSetter setter([&](const QDateTime &) {
    ++kernelTries;
    return false;
  });
  EXPECT_TRUE(setter.SetUtc(kWhen));
  EXPECT_EQ(kernelTries, 1);
  EXPECT_EQ(
      service.Calls(),
      QStringList{QStringLiteral("SetTime %1 false true").arg(kWhen.toMSecsSinceEpoch() * 1000)});
  EXPECT_TRUE(setter.FailureReason().isEmpty());
}

// Where the process may set the clock itself the service is not asked.
TEST_F(TimeServiceTest, KernelSettingLeavesTheServiceAlone) {
  TFakeTimeService service(Bus);
  TSystemClockSetter setter([](const QDateTime &) { return true; });
  EXPECT_TRUE(setter.SetUtc(kWhen));
  EXPECT_TRUE(service.Calls().isEmpty());
}

// A refusal (the user cancelled the password, or time synchronisation is on)
// is a failure with the service's own words, never a success.
TEST_F(TimeServiceTest, RefusedSettingFailsWithTheServiceReason) {
  TFakeTimeService service(Bus);
  service.Refuse(QStringLiteral("org.freedesktop.timedate1.AutomaticTimeSyncEnabled"),
                 QStringLiteral("Automatic time synchronization is enabled"));
  TSystemClockSetter setter([](const QDateTime &) { return false; });
  EXPECT_FALSE(setter.SetUtc(kWhen));
  EXPECT_EQ(setter.FailureReason(), QStringLiteral("Automatic time synchronization is enabled"));
}

TEST_F(TimeServiceTest, NoServiceOnTheBusFailsAndSaysSo) {
  TSystemClockSetter setter([](const QDateTime &) { return false; });
  EXPECT_FALSE(setter.SetUtc(kWhen));
  EXPECT_TRUE(setter.FailureReason().contains(QStringLiteral("org.freedesktop.timedate1")))
      << setter.FailureReason().toStdString();
  EXPECT_FALSE(TTimeService(*Client).Present());
}

TEST_F(TimeServiceTest, ZoneIsSetInteractively) {
  TFakeTimeService service(Bus);
  TTimeService time(*Client);
  EXPECT_TRUE(time.Present());
  QString reason;
  EXPECT_TRUE(time.SetTimezone(QStringLiteral("Europe/Paris"), reason));
  EXPECT_EQ(service.Calls(), QStringList{QStringLiteral("SetTimezone Europe/Paris true")});
}

TEST_F(TimeServiceTest, RefusedZoneGivesTheReason) {
  TFakeTimeService service(Bus);
  service.Refuse(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                 QStringLiteral("Permission denied"));
  QString reason;
  EXPECT_FALSE(TTimeService(*Client).SetTimezone(QStringLiteral("Europe/Paris"), reason));
  EXPECT_EQ(reason, QStringLiteral("Permission denied"));
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
