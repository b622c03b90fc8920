#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

// Every diary file the fuzzer kept runs here on each build, so a reader fault it
// once found stays found.
TEST(DiaryFuzzCorpus, DiaryFilesRunClean) {
  QDirIterator it(QStringLiteral(VELTRANO_FUZZ_CORPUS "/diary_files"), QDir::Files);
  int count = 0;
  while (it.hasNext()) {
    QFile f(it.next());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                     std::size_t(bytes.size())),
              0)
        << it.fileName().toStdString();
    ++count;
  }
  EXPECT_GT(count, 0);
}
