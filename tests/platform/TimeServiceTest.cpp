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
  void TearDown() override {
    SetTimeServiceBus(nullptr);
    SetTimeServiceLimitHook(nullptr);
  }

  TPrivateBus Bus;
  std::unique_ptr<QDBusConnection> Client;
};

// The clock 10.25 s behind the server's.
constexpr qint64 kLead = 10'250'000;

// The kernel refuses (a normal user); the service sets the time, asked to let
// the user authenticate.
TEST_F(TimeServiceTest, ClockIsSetThroughTheServiceWhenTheKernelRefuses) {
  TFakeTimeService service(Bus);
  int kernelTries = 0;
  TSystemClockSetter setter([&](qint64) {
    ++kernelTries;
    return false;
  });
  EXPECT_TRUE(setter.MoveBy(kLead));
  EXPECT_EQ(kernelTries, 1);
  EXPECT_EQ(service.Calls(), QStringList{QStringLiteral("SetTime %1 true true").arg(kLead)});
  EXPECT_TRUE(setter.FailureReason().isEmpty());
}

// Where the process may set the clock itself the service is not asked.
TEST_F(TimeServiceTest, KernelSettingLeavesTheServiceAlone) {
  TFakeTimeService service(Bus);
  TSystemClockSetter setter([](qint64) { return true; });
  EXPECT_TRUE(setter.MoveBy(kLead));
  EXPECT_TRUE(service.Calls().isEmpty());
}

// A refusal (the user cancelled the password, or time synchronisation is on)
// is a failure with the service's own words, never a success.
TEST_F(TimeServiceTest, RefusedSettingFailsWithTheServiceReason) {
  TFakeTimeService service(Bus);
  service.Refuse(QStringLiteral("org.freedesktop.timedate1.AutomaticTimeSyncEnabled"),
                 QStringLiteral("Automatic time synchronization is enabled"));
  TSystemClockSetter setter([](qint64) { return false; });
  EXPECT_FALSE(setter.MoveBy(kLead));
  EXPECT_EQ(setter.FailureReason(), QStringLiteral("Automatic time synchronization is enabled"));
}

// A password prompt that was cancelled or refused, and a desktop with no prompt
// to ask through, are said in the user's terms.
TEST_F(TimeServiceTest, PermissionRefusalsAreSaidPlainly) {
  struct Row {
    const char *Error, *Message, *Reason;
  } const rows[] = {
      {"org.freedesktop.DBus.Error.AccessDenied", "Permission denied",
       "Permission to set the clock was not given."},
      {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired",
       "Interactive authentication required.",
       "The time service asks for a password to set the clock, and no password prompt is "
       "running on this desktop."},
  };
  TSystemClockSetter setter([](qint64) { return false; });
  for (const Row &r : rows) {
    TFakeTimeService service(Bus);
    service.Refuse(QString::fromLatin1(r.Error), QString::fromLatin1(r.Message));
    EXPECT_FALSE(setter.MoveBy(kLead));
    EXPECT_EQ(setter.FailureReason().toStdString(), r.Reason);
  }
}

// A setting the user did not start lets the service ask for no password; what
// would need one is refused, and said so.
TEST_F(TimeServiceTest, AnUnaskedSettingAllowsNoPasswordPrompt) {
  TSystemClockSetter setter([](qint64) { return false; });
  {
    TFakeTimeService service(Bus);
    EXPECT_TRUE(setter.MoveByUnasked(kLead));
    EXPECT_EQ(service.Calls(), QStringList{QStringLiteral("SetTime %1 true false").arg(kLead)});
    EXPECT_EQ(service.PromptsAllowed(), QList<bool>{false});
    EXPECT_TRUE(setter.MoveBy(kLead));
    EXPECT_EQ(service.PromptsAllowed(), (QList<bool>{false, true}));
  }
  TFakeTimeService service(Bus);
  service.Refuse(QStringLiteral("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired"),
                 QStringLiteral("Interactive authentication required."));
  EXPECT_FALSE(setter.MoveByUnasked(kLead));
  EXPECT_EQ(setter.FailureReason().toStdString(),
            "The time service asks for a password to set the clock, and only the user's own Set "
            "Time asks for one.");
}

// A setting the user did not start waits seconds for the service, not as long as
// a password prompt may take; one that never answers fails and says so.
TEST_F(TimeServiceTest, AnUnaskedSettingWaitsAShortLimit) {
  struct TLimit {
    QString Method;
    bool MayAsk;
    int Ms;
  };
  QList<TLimit> limits;
  SetTimeServiceLimitHook([&](const QString &method, bool mayAsk, int limitMs) {
    limits << TLimit{method, mayAsk, limitMs};
    // The service below never answers: the test waits a moment, not the limit.
    return mayAsk ? limitMs : 300;
  });
  TSystemClockSetter setter([](qint64) { return false; });
  {
    TFakeTimeService answering(Bus);
    EXPECT_TRUE(setter.MoveBy(kLead));
  }
  TFakeTimeService silent(Bus);
  silent.HoldAnswers(600000);
  EXPECT_FALSE(setter.MoveByUnasked(kLead));
  SetTimeServiceLimitHook(nullptr);
  EXPECT_EQ(setter.FailureReason().toStdString(), "The time service did not answer within 0.3 s.");
  ASSERT_EQ(limits.size(), 2);
  EXPECT_EQ(limits[0].Method, "SetTime");
  EXPECT_TRUE(limits[0].MayAsk);
  EXPECT_EQ(limits[0].Ms, 120000); // time to type a password
  EXPECT_FALSE(limits[1].MayAsk);
  EXPECT_GE(limits[1].Ms, 1000);
  EXPECT_LE(limits[1].Ms, 15000);
}

TEST_F(TimeServiceTest, NoServiceOnTheBusFailsAndSaysSo) {
  TSystemClockSetter setter([](qint64) { return false; });
  EXPECT_FALSE(setter.MoveBy(kLead));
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
  EXPECT_EQ(reason, QStringLiteral("Permission to change the time zone was not given."));
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
