#pragma once

// A tray that records what the program does with its icons, so tests can click
// an icon and see whether it was added, changed, given a balloon or removed.
// Installs itself for its lifetime.

#include "platform/Tray.h"

#include <functional>
#include <memory>
#include <vector>

class TFakeTrayIcon;

// What happened to one icon; it outlives the icon, so a test can look after the
// program has dropped it.
struct TFakeIconRecord {
  bool Added = false;
  int AddCalls = 0;
  int Removals = 0;
  bool Destroyed = false;
  QString Tip;
  QString AddedTip; // the tip the icon was added with
  struct TBalloon {
    QString Title, Text;
    int TimeoutMs = 0;
  };
  std::vector<TBalloon> Balloons;
  TFakeTrayIcon *Icon = nullptr; // nullptr once destroyed
};

class TFakeTrayIcon : public TTrayIcon {
public:
  // refuse tells, at each Add, whether the tray refuses the icon then.
  TFakeTrayIcon(std::shared_ptr<TFakeIconRecord> record, std::function<bool()> refuse)
      : Record(std::move(record)), Refuse(std::move(refuse)) {
    Record->Icon = this;
  }
  ~TFakeTrayIcon() override {
    Record->Destroyed = true;
    Record->Icon = nullptr;
  }
  bool Add(const QIcon &, const QString &tip) override {
    ++Record->AddCalls;
    if (Refuse())
      return false;
    Record->Added = true;
    Record->Tip = Record->AddedTip = tip;
    return true;
  }
  bool Modify(const QIcon &, const QString &tip) override {
    if (!Record->Added)
      return false;
    Record->Tip = tip;
    return true;
  }
  void Remove() override {
    ++Record->Removals;
    Record->Added = false;
  }
  bool IsAdded() const override { return Record->Added; }
  bool ShowBalloon(const QString &title, const QString &text, int timeoutMs) override {
    if (!Record->Added)
      return false;
    Record->Balloons.push_back({title, text, timeoutMs});
    return true;
  }
  void Click(TTrayMouse message) {
    if (OnMouse)
      OnMouse(message);
  }
  void Notice(TBalloonNotice notice) {
    if (OnBalloon)
      OnBalloon(notice);
  }

private:
  std::shared_ptr<TFakeIconRecord> Record;
  std::function<bool()> Refuse;
};

class TFakeTray : public TTray {
public:
  TFakeTray() { SetTray(this); }
  ~TFakeTray() override { SetTray(nullptr); }
  TFakeTray(const TFakeTray &) = delete;
  TFakeTray &operator=(const TFakeTray &) = delete;

  bool Available() const override { return HasTray; }
  std::unique_ptr<TTrayIcon> CreateIcon() override {
    auto record = std::make_shared<TFakeIconRecord>();
    Icons.push_back(record);
    return std::make_unique<TFakeTrayIcon>(record, [this] { return !HasTray || RefuseIcons; });
  }

  bool HasTray = true;                                 // a notification area exists
  bool RefuseIcons = false;                            // it exists but refuses new icons
  std::vector<std::shared_ptr<TFakeIconRecord>> Icons; // in order of creation
};
