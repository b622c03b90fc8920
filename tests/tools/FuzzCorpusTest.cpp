#include "support/FuzzCorpus.h"

extern "C" int FuzzFinCalc(const std::uint8_t *data, std::size_t size);

// Every rates file the fuzzer kept, replayed on each build.
TEST(FuzzCorpus, EuroRatesInputsRunClean) {
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/euro_rates"));
}

// Every set of calculator inputs the fuzzer kept.
TEST(FuzzCorpus, FinancialCalculatorInputsRunClean) {
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/fin_calc"), FuzzFinCalc);
}
