#include "support/FuzzCorpus.h"

// Every SNTP reply the fuzzer kept, replayed on each build.
TEST(SntpFuzzCorpus, RepliesRunClean) {
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/sntp_reply"));
}
