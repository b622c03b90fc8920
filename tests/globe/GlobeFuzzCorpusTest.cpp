#include "support/FuzzCorpus.h"

// Every input the globe readers' fuzzer kept reads or fails cleanly.
TEST(GlobeFuzzCorpus, EveryInputIsHandled) {
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/globe_readers"));
}
