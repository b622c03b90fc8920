#include "support/FuzzCorpus.h"

// Every events scheme the fuzzer kept, replayed on each build.
TEST(FuzzCorpus, EventSchemeInputsRunClean) {
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/event_scheme"));
}

extern "C" int FuzzUpgradeScheme(const std::uint8_t *data, std::size_t size);

// Every old scheme and extra events file the upgrade's fuzzer kept.
TEST(FuzzCorpus, UpgradeSchemeInputsRunClean) {
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/upgrade_scheme"), FuzzUpgradeScheme);
}
