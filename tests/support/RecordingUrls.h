#pragma once

// The web-address seam for tests: records each address the program hands to the
// browser instead of starting one. It is the seam in use for as long as it lives.

#include "platform/UrlOpener.h"

#include <QStringList>

class TRecordingUrls : public TUrlOpener {
public:
  TRecordingUrls() { SetUrlOpener(this); }
  ~TRecordingUrls() override { SetUrlOpener(nullptr); }
  TRecordingUrls(const TRecordingUrls &) = delete;
  TRecordingUrls &operator=(const TRecordingUrls &) = delete;

  bool Open(const QString &address) override {
    Opened << address;
    return Reachable;
  }

  QStringList Opened;    // in the order opened
  bool Reachable = true; // what Open answers: false when no browser is reached
};
