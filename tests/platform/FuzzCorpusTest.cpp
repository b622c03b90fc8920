#include "support/FuzzCorpus.h"

// Every settings file the fuzzer kept, replayed on each build.
TEST(FuzzCorpus, SettingsFileInputsRunClean) {
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/settings_file"));
}
