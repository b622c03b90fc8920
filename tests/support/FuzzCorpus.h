#pragma once

// Replays every input a fuzzer kept (fuzz/corpus/<target>/) through the target's
// entry point, which the test binary links in, so a reader fault once found stays
// found. Each input must return 0; a folder without inputs is itself a failure.
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

using TFuzzEntry = int (*)(const std::uint8_t *data, std::size_t size);

// A binary that replays more than one target builds the others' sources with the
// entry point renamed (COMPILE_DEFINITIONS LLVMFuzzerTestOneInput=<name>) and
// passes that name as entry.
inline void ReplayFuzzCorpus(const QString &folder, TFuzzEntry entry = LLVMFuzzerTestOneInput) {
  QDirIterator it(folder, QDir::Files);
  int count = 0;
  while (it.hasNext()) {
    QFile f(it.next());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << it.fileName().toStdString();
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(
        entry(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())),
        0)
        << it.fileName().toStdString();
    ++count;
  }
  EXPECT_GT(count, 0) << folder.toStdString();
}
