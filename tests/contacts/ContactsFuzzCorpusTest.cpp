#include "support/FuzzCorpus.h"

// Every contacts file the fuzzer kept, replayed on each build.
TEST(ContactsFuzzCorpus, ContactsFilesRunClean) {
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/contacts_file"));
}
