#include "support/FuzzCorpus.h"

// Every diary file the fuzzer kept, replayed on each build.
TEST(DiaryFuzzCorpus, DiaryFilesRunClean) {
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/diary_files"));
}
