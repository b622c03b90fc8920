#pragma once

// Downloads through the real network code, to the loopback server only, with
// limits short enough for a test: a total of 2 s, 8 MiB and 5 redirects, and the
// idle limit the test names. The download's target is a file of the test's name
// in a folder of its own.

#include "platform/Download.h"
#include "support/LoopbackHttpServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TLoopbackDownloads : public ::testing::Test {
protected:
  TLoopbackDownloads(const char *fileName, int idleMs)
      : FileName(QString::fromLatin1(fileName)), Quick{TDownloadLimits{2000, idleMs,
                                                                       8 * 1024 * 1024, 5},
                                                       true} {}

  void SetUp() override {
    Saved = &CurrentDownloader();
    SetDownloader(&Quick);
    ASSERT_TRUE(Server.IsListening());
  }
  void TearDown() override { SetDownloader(Saved); }
  QString Target() const { return Dir.path() + QLatin1Char('/') + FileName; }
  QByteArray Content() const {
    QFile f(Target());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
  }

  const QString FileName;
  TDownloader *Saved = nullptr;
  TNetworkDownloader Quick;
  TLoopbackHttpServer Server;
  QTemporaryDir Dir;
};
