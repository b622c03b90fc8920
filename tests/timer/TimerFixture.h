#pragma once

// The real main window, created in a fresh program folder with its astronomy
// library, driven tick by tick on a fixed clock. Message boxes, the alarm dialog
// and the sound device are scripted or recorded; the process end throws.

#include "app/PagesF.h"
#include "organiser/AlarmClock.h"
#include "organiser/AlarmDialogs.h"
#include "platform/Clock.h"
#include "platform/KeyStore.h"
#include "platform/PathResolver.h"
#include "platform/ProcessEnd.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsFile.h"
#include "support/RecordingSound.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "support/WindowFixture.h"

#include <deque>
#include <functional>
#include <memory>

// Answers the captioned dialog from a queue (taken when a box opens) and records
// each box. WhileOpen, when set, runs inside the box that opens next, as the ticks
// of the message loop of a modal box would; it is used once.
class TScriptedCaptioned : public TCaptionedDialogs {
public:
  TScriptedCaptioned() : Previous(&CurrentCaptionedDialogs()) { SetCaptionedDialogs(this); }
  ~TScriptedCaptioned() override { SetCaptionedDialogs(Previous); }
  TScriptedCaptioned(const TScriptedCaptioned &) = delete;
  TScriptedCaptioned &operator=(const TScriptedCaptioned &) = delete;

  void Answer(int result) { Answers.push_back(result); }
  int Show(const TCaptionedMessage &message) override {
    Shown.push_back(message);
    int answer = ModalResult::Cancel;
    if (!Answers.empty()) {
      answer = Answers.front();
      Answers.pop_front();
    } else {
      ++Unanswered;
    }
    if (WhileOpen) {
      const std::function<void()> during = std::move(WhileOpen);
      WhileOpen = nullptr;
      during();
    }
    return answer;
  }

  QList<TCaptionedMessage> Shown;
  int Unanswered = 0;
  std::function<void()> WhileOpen;

private:
  std::deque<int> Answers;
  TCaptionedDialogs *Previous;
};

class TimerTest : public WindowFixture {
public:
  // The shipped favourite 4, Moscow, which a test may put another place in.
  static constexpr int kMoscowFavourite = 4;

protected:
  void SetUp() override {
    WindowFixture::SetUp();
    // The tenth start: no start-count message or backup among what the tests see.
    ASSERT_NO_FATAL_FAILURE(NotTheFirstStart());
  }

  // Makes the window at the given moment and runs its creation.
  void CreateAt(const QDateTime &when) {
    Clock.Set(when);
    ASSERT_EQ(Create(), -1) << "the creation ended the program";
    Form->Settings().SetUse24HourClock(true);
  }

  // One tick of the main timer with the clock at that moment.
  void TickAt(const QDateTime &when) {
    Clock.Set(when);
    Form->Timer1Timer();
  }
  void TickAt(int h, int m, int s, int ms = 0) {
    TickAt(QDateTime(Clock.Now().date(), QTime(h, m, s, ms)));
  }

  // Slot 1..4 on, ringing as the flags say, at that time and date.
  TAlarmSlot &SetSlot(int slot, bool date, bool time, const QTime &at,
                      const QDate &on = QDate(2024, 3, 2), int sound = 3) {
    TAlarmSlot &a = Form->AlarmSlots[slot];
    a = TAlarmSlot();
    a.AlarmOn = true;
    a.AlarmDate = date;
    a.AlarmTime = time;
    a.Hours = quint16(at.hour());
    a.Minutes = quint16(at.minute());
    a.Seconds = quint16(at.second());
    a.Year = quint16(on.year());
    a.Month = quint16(on.month());
    a.Day = quint16(on.day());
    a.Sound = quint16(sound);
    return a;
  }

  // Favourite 4 (Moscow as shipped) becomes the place of the fifteen lines given.
  void PutForMoscow(const QByteArray &record) {
    const QString path = Folder.Path() + "Data/Memorised Locations.TXT";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    const QByteArray moscow =
        "Moscow\r\nRussia\r\n55.75\r\nN\r\n37.62\r\nE\r\n23\r\nNo\r\n0\r\n0\r\n"
        "0\r\n0\r\n0\r\n0\r\n";
    ASSERT_TRUE(text.contains(moscow));
    text.replace(moscow, record);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  }
  // A user-defined Lord Howe Island (+10:30, the Australian rule) in its place.
  void PutLordHoweForMoscow() {
    PutForMoscow("Lord Howe Island\r\nAustralia\r\n31.55\r\nS\r\n159.08\r\nE\r\n40\r\n"
                 "Yes\r\n1\r\n6\r\n10\r\n1\r\n6\r\n4\r\n");
  }

  // The real path of a program-folder file given the program's way.
  QString Real(const QString &relative) const {
    return ResolvePath(Form->ProgramFolder + relative);
  }

  TScriptedCaptioned Captioned;
  TRecordingSoundPlayer Sound;
};
