#include "support/FuzzCorpus.h"

// Every quotations file the fuzzer kept, replayed on each build.
TEST(QuotesFuzzCorpus, QuotationFilesRunClean) {
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/quotes_file"));
}

extern "C" int FuzzOnThisDay(const std::uint8_t *data, std::size_t size);

// Every On This Day source and day file the fuzzer kept.
TEST(QuotesFuzzCorpus, OnThisDayInputsRunClean) {
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/on_this_day"), FuzzOnThisDay);
}
