#include "support/FuzzCorpus.h"

// Every settings file the fuzzer kept, replayed on each build.
TEST(FuzzCorpus, SettingsFileInputsRunClean) {
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/settings_file"));
}

extern "C" int FuzzKeyStore(const std::uint8_t *data, std::size_t size);
extern "C" int FuzzElfCheck(const std::uint8_t *data, std::size_t size);

// Every key store file and every library file the fuzzers kept.
TEST(FuzzCorpus, KeyStoreInputsRunClean) {
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/key_store"), FuzzKeyStore);
}

TEST(FuzzCorpus, LibraryCheckInputsRunClean) {
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/elf_check"), FuzzElfCheck);
}
