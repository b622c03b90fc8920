/*
 * Tests the main timer's helpers as plain functions of plain values, so no window is needed. They
 * cover the decisions for a clock jump and for the minute's work, the tray's day phase and icon
 * names, the screensaver mirror, tool-menu visibility by screen height and system, and the texts
 * built on each tick.
 */
#include "app/MainTimerLogic.h"
#include "app/TrayPictures.h"
#include "organiser/AlarmDialogs.h"
#include "tools/SystemServices.h"

#include <gtest/gtest.h>

TEST(ClockJumped, ByTheTimeOfDayOfThePreviousTick) {
  EXPECT_TRUE(ClockJumped(10, 0, 10, 5));   // set forward 5 minutes
  EXPECT_TRUE(ClockJumped(10, 5, 10, 0));   // and back
  EXPECT_FALSE(ClockJumped(10, 0, 10, 1));  // 1 minute is no jump
  EXPECT_FALSE(ClockJumped(10, 59, 11, 0)); // an ordinary minute boundary
  EXPECT_TRUE(ClockJumped(23, 59, 0, 0));   // midnight always counts
  EXPECT_TRUE(ClockJumped(10, 0, 10, 2));   // 2 minutes pass the 0.0013 of a day
}

// The counts are seconds: 118 lies in minute 1 and 121 in minute 2, so the minute changed even
// though second 120 was never ticked.
TEST(MinuteWork, OnANewMinuteOrWhenForced) {
  EXPECT_TRUE(MinuteWorkDue(false, 59, 60));   // second 0
  EXPECT_FALSE(MinuteWorkDue(false, 60, 61));  // second 1
  EXPECT_FALSE(MinuteWorkDue(false, 60, 60));  // a second tick within second 0
  EXPECT_TRUE(MinuteWorkDue(false, 118, 121)); // second 0 skipped
  EXPECT_TRUE(MinuteWorkDue(true, 61, 62));    // ForceRefresh
}

TEST(TrayPicture, ByTimeOfDay) {
  // Day runs from 07:00 to 19:00, with twilight from 06:00 and until 20:00, all given as fractions
  // of a day.
  const TSunFractions sun{7.0 / 24, 19.0 / 24, 6.0 / 24, 20.0 / 24};
  struct Case {
    double hour;
    int phase;
  } cases[] = {{5.9, kTrayNight},
               {6.5, kTrayTwilight},
               {12, kTrayDay},
               {19.5, kTrayTwilight},
               {20.5, kTrayNight}};
  for (const Case &c : cases)
    EXPECT_EQ(TrayDayPhase(c.hour / 24, sun), c.phase) << c.hour;
  // A twilight end of "N/A" (1.0): twilight from sunset to midnight.
  const TSunFractions noEnd{7.0 / 24, 19.0 / 24, 6.0 / 24, 1.0};
  EXPECT_EQ(TrayDayPhase(23.9 / 24, noEnd), kTrayTwilight);

  EXPECT_EQ(TrayIconName(kTrayNight, true, true), "NQZICON");
  EXPECT_EQ(TrayIconName(kTrayDay, true, true), "PQZDAY");
  EXPECT_EQ(TrayIconName(kTrayTwilight, true, true), "PQZTWI");
  EXPECT_EQ(TrayIconName(kTrayNight, false, true), "ZNIGHT");
  EXPECT_EQ(TrayIconName(kTrayDay, false, true), "ZDAY");
  EXPECT_EQ(TrayIconName(kTrayTwilight, false, true), "ZTWI");
  EXPECT_EQ(TrayIconName(kTrayDay, true, false), "NQZICON"); // night/day icon off at noon
  EXPECT_EQ(TrayIconName(kTrayDay, false, false), "NQZICON");

  // Each known icon name draws a 32 by 32 picture.
  for (const char *name : {"NQZICON", "PQZDAY", "PQZTWI", "ZNIGHT", "ZDAY", "ZTWI"}) {
    const QImage picture = DrawTrayPicture(QString::fromLatin1(name));
    EXPECT_EQ(picture.size(), QSize(32, 32)) << name;
  }
  EXPECT_NE(DrawTrayPicture("PQZDAY"), DrawTrayPicture("ZDAY"));
  // An unknown name gives a null image.
  EXPECT_TRUE(DrawTrayPicture("OTHER").isNull());
}

// In every case ScreenSaverOn copies the system's state and Marked is its opposite, whatever the
// previous mark and setting were.
TEST(ScreenSaverMirror, MarksFollowTheSystem) {
  struct Case {
    bool active, marked, on;
    bool wantOn, wantMarked;
  } cases[] = {{true, true, false, true, false},
               {false, false, true, false, true},
               {true, false, true, true, false},
               {false, true, false, false, true}};
  for (const Case &c : cases) {
    const TScreenSaverMirror m = MirrorScreenSaver(c.active, c.marked, c.on);
    EXPECT_EQ(m.ScreenSaverOn, c.wantOn);
    EXPECT_EQ(m.Marked, c.wantMarked);
  }
}

TEST(ToolMenus, ByScreenHeightAndSystem) {
  // A height of 600 hides these menus, while 601 shows them.
  const TToolMenuVisibility low = ToolMenuVisibility(600, 6);
  EXPECT_EQ(low.HibernateComputer, false);
  EXPECT_EQ(low.SystemRestoreAndBackup, false);
  EXPECT_EQ(low.Wordpad, false);
  EXPECT_FALSE(low.DiskCleanup.has_value()); // left as it is
  EXPECT_FALSE(low.SecurityAndConfig.has_value());

  const TToolMenuVisibility high = ToolMenuVisibility(601, 6);
  EXPECT_EQ(high.HibernateComputer, true);
  EXPECT_EQ(high.SystemRestoreAndBackup, true);
  EXPECT_EQ(high.PhoneDialer, false);
  EXPECT_FALSE(high.ScandiskAndConfig32.has_value());
  EXPECT_FALSE(high.FreeCell.has_value());

  const TToolMenuVisibility old = ToolMenuVisibility(768, 2);
  EXPECT_EQ(old.ScandiskAndConfig32, true);
  EXPECT_EQ(old.FreeCell, false);
  EXPECT_FALSE(old.SystemRestoreAndBackup.has_value());
  EXPECT_EQ(ToolMenuVisibility(768, 11).SecurityAndConfig, true);
  // At a height of 480 the security and configuration menu is hidden even on system 11.
  EXPECT_EQ(ToolMenuVisibility(480, 11).SecurityAndConfig, false);
}

TEST(TickTexts, Forms) {
  EXPECT_EQ(JulianDateText(2460371.916667), "Julian Date: 2460371.916667");
  // Always six decimals, even for a short value.
  EXPECT_EQ(JulianDateText(5.5), "Julian Date: 5.500000");
  EXPECT_EQ(DayCountText(62, 304), ", Day: 62-304");
  EXPECT_EQ(SystemLineText("Debian", true, "Uptime: 5 Mins"), "Debian (64 bit) Uptime: 5 Mins");
  EXPECT_EQ(CaptionClockText("Veltrano", "Sat, 2 Mar 2024 at 10:00:00 am", "512.25"),
            "Veltrano - Sat, 2 Mar 2024 at 10:00:00 am - 512.25 MB");
}

// Hours are left out when a day count is present and they are zero. Otherwise units are singular
// at 1, and 59,999 ms rounds down to 0 minutes.
TEST(SystemServices, UptimeAndMemoryTexts) {
  struct Case {
    qint64 ms;
    const char *text;
  } cases[] = {{2 * 86400000LL + 60000, "Uptime: 2 Days 1 Min"},
               {86400000LL + 3600000, "Uptime: 1 Day 1 Hour 0 Mins"},
               {3 * 3600000LL + 5 * 60000, "Uptime: 3 Hours 5 Mins"},
               {59999, "Uptime: 0 Mins"}};
  for (const Case &c : cases)
    EXPECT_EQ(UptimeText(c.ms), QString::fromLatin1(c.text));
  EXPECT_TRUE(UptimeText().startsWith("Uptime: "));
  // Megabytes with two decimals; the short value gets a leading space.
  EXPECT_EQ(AvailablePhysicalMemoryText(5 * 1048576LL), " 5.00");
  EXPECT_EQ(AvailablePhysicalMemoryText(1536LL * 1048576), "1536.00");
  EXPECT_TRUE(AvailablePhysicalMemoryMB().trimmed().toDouble() > 0);
}

// Captions are given to the buttons in order. Buttons left without one fall back to their standard
// name, and extra captions are dropped.
TEST(CaptionedDialog, ButtonCaptionsRunOutIntoStandardOnes) {
  TCaptionedMessage m;
  m.Buttons = {TDialogButton::Abort, TDialogButton::Retry, TDialogButton::Ignore};
  m.Captions = {"Cancel", "Snooze 5"};
  EXPECT_EQ(ButtonCaptions(m), (QStringList{"Cancel", "Snooze 5", "Ignore"}));
  m.Captions = {"Cancel", "Snooze 5", "Snooze 10", "extra"};
  EXPECT_EQ(ButtonCaptions(m), (QStringList{"Cancel", "Snooze 5", "Snooze 10"}));
  // These are the same Abort, Retry and Ignore results the alarm tests queue as answers.
  EXPECT_EQ(ModalResultOf(TDialogButton::Abort), 3);
  EXPECT_EQ(ModalResultOf(TDialogButton::Retry), 4);
  EXPECT_EQ(ModalResultOf(TDialogButton::Ignore), 5);
}
