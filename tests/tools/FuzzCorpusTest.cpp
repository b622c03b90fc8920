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

extern "C" int FuzzNewsFile(const std::uint8_t *data, std::size_t size);
extern "C" int FuzzRtfReader(const std::uint8_t *data, std::size_t size);
extern "C" int FuzzRssFeed(const std::uint8_t *data, std::size_t size);

// The news file, newsletter and feed inputs the fuzzers kept.
TEST(FuzzCorpus, NewsFeedAndNewsletterInputsRunClean) {
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/news_file"), FuzzNewsFile);
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/rtf_reader"), FuzzRtfReader);
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/rss_feed"), FuzzRssFeed);
}
