#include "support/FuzzCorpus.h"

// Every quotations file the fuzzer kept, replayed on each build.
TEST(QuotesFuzzCorpus, QuotationFilesRunClean) {
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/quotes_file"));
}
