/*
 * Checks how the process ends: tear-down duties run newest first and only once, and a duty that
 * throws does not stop the rest. The test kind throws EProcessEnded with the code, while the real
 * kind exits with it. Also checks scripted dialog answers and a clock that stands still.
 */
#include "platform/ProcessEnd.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <string>

TEST(ProcessEnd, RunsDutiesNewestFirstOnceThenEndsWithTheCode) {
  TTestProcessEnd end;
  std::string order;
  end.AddTearDown([&] { order += "a"; });
  const int b = end.AddTearDown([&] { order += "b"; });
  // This duty throws, yet "c" before it and "a" after it still run; "b" is removed, so the order
  // is "ca".
  end.AddTearDown([&] { throw 1; });
  end.AddTearDown([&] { order += "c"; });
  end.RemoveTearDown(b);
  try {
    end.End(1);
    FAIL() << "End returned";
  } catch (const EProcessEnded &e) {
    EXPECT_EQ(e.Code, 1);
  }
  EXPECT_EQ(order, "ca");
  EXPECT_THROW(end.End(0), EProcessEnded);
  EXPECT_EQ(order, "ca"); // duties run once
}

TEST(ProcessEnd, RealEndExitsTheProcess) {
  EXPECT_EXIT(
      {
        TProcessEnd end;
        end.AddTearDown([] { std::fputs("duty ran\n", stderr); });
        end.End(3);
      },
      ::testing::ExitedWithCode(3), "duty ran");
}

TEST(Dialogs, ScriptedAnswersThenCautiousAnswers) {
  TScriptedDialogs dialogs;
  dialogs.Answer(TMsgResult::Yes);
  EXPECT_EQ(MessageDlg("Sure?", TMsgKind::Confirmation, TMsgButtons::YesNo), TMsgResult::Yes);
  EXPECT_EQ(MessageDlg("Sure?", TMsgKind::Confirmation, TMsgButtons::YesNo), TMsgResult::No);
  EXPECT_EQ(MessageBox("Cap", "Text", TMsgButtons::YesNoCancel), TMsgResult::Cancel);
  ShowMessage("Hello");
  ASSERT_EQ(dialogs.Shown.size(), 4);
  // Only the first dialog had a scripted answer, so the other three, ShowMessage among them, count
  // as unanswered.
  EXPECT_EQ(dialogs.Unanswered, 3);
  EXPECT_EQ(dialogs.Shown[2].Caption, "Cap");
  EXPECT_EQ(dialogs.Shown[3].Buttons, TMsgButtons::Ok);
}

TEST(Clock, FixedClockStandsStillUntilAdvanced) {
  TFixedClock fixed(QDateTime(QDate(2008, 2, 29), QTime(23, 59, 59)));
  SetClock(&fixed);
  EXPECT_EQ(CurrentClock().Today(), QDate(2008, 2, 29));
  // A thousand milliseconds past 23:59:59 on 29 February crosses into 1 March.
  fixed.Advance(1000);
  EXPECT_EQ(CurrentClock().Now(), QDateTime(QDate(2008, 3, 1), QTime(0, 0)));
  SetClock(nullptr);
  EXPECT_GE(CurrentClock().Today().year(), 2024);
}
