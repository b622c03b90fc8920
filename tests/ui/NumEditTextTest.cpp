/*
 * Checks the number routines of the number edit: normalising typed text against a locale's decimal
 * and thousands separators, strict parsing, thousands grouping, picture and general formatting,
 * range clamping and the text an edit shows. A fixture feeds TCalcEngine one key at a time, counts
 * beeps and finished results through its callbacks, and compares the display after each sequence.
 * The last test replays a stored fuzz corpus through the number-text fuzz entry point.
 */
#include "ui/components/NumEditText.h"
#include "support/FuzzCorpus.h"
#include "ui/components/CalcEngine.h"

#include <gtest/gtest.h>

// Entry point taking raw bytes; the corpus test passes it to ReplayFuzzCorpus, which gives it each
// stored input.
extern "C" int NumberTextFuzzEntry(const std::uint8_t *data, std::size_t size);

namespace {

// Each TNumberSeparators is the decimal separator, then the thousands separator: the cases show
// kDE turning "." into "," and grouping with "."; kFR groups with a narrow no-break space.
const TNumberSeparators kGB{QLatin1Char('.'), QLatin1Char(',')};
const TNumberSeparators kDE{QLatin1Char(','), QLatin1Char('.')};
const TNumberSeparators kFR{QLatin1Char(','), QChar(0x202F)};
// A system whose decimal and thousand separators are both ".".
const TNumberSeparators kSame{QLatin1Char('.'), QLatin1Char('.')};

struct TNormaliseCase {
  const char *In;
  const TNumberSeparators *Seps;
  const char *Out;
};

// Trace of " 1,234.5678 " with kGB: the blanks are trimmed and "," stands before a group of three,
// so it goes, leaving "1234.5678"; with kDE, "1.5" has its "." turned into the decimal ",".
TEST(NormaliseNumberText, SeparatorsBlanksAndEmptyTexts) {
  // "." is a decimal point in every locale; a thousands separator goes only
  // from well-formed groups of three, and anything else stays so that the text
  // is no number (never a misplaced separator dropped).
  const TNormaliseCase cases[] = {
      {" 1,234.5678 ", &kGB, "1234.5678"},
      {"1.0000 ", &kGB, "1.0000"},
      {"", &kGB, "0"},
      {"   ", &kGB, "0"},
      {"-", &kGB, "-0"},
      {"6,5", &kGB, "6,5"},           // not a group of three: stays, and is no number
      {"1,23,456", &kGB, "1,23,456"}, // likewise
      {"1.234,5", &kDE, "1,234,5"},   // "." is the point, so this has two
      {"1.5", &kDE, "1,5"},
      {"1.5", &kFR, "1,5"},
      {"1,5", &kFR, "1,5"},
      {"1\u202F234,5", &kFR, "1234,5"},
      {"1,5", &kSame, "1,5"}, // "," is neither separator: no decimal point
  };
  for (const TNormaliseCase &c : cases)
    EXPECT_EQ(NormaliseNumberText(QString::fromUtf8(c.In), *c.Seps), QString::fromUtf8(c.Out))
        << c.In;
}

// The text must already be normalised: leading or trailing blanks, the wrong decimal separator,
// overflow, hex, inf and nan all give an empty result.
TEST(ParseNumberText, AcceptsNumbersOnly) {
  EXPECT_DOUBLE_EQ(static_cast<double>(*ParseNumberText("12.5", '.')), 12.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(*ParseNumberText("-0", '.')), 0);
  EXPECT_DOUBLE_EQ(static_cast<double>(*ParseNumberText("1.5e-3", '.')), 0.0015);
  EXPECT_DOUBLE_EQ(static_cast<double>(*ParseNumberText("1,5", ',')), 1.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(*ParseNumberText("5.", '.')), 5);
  EXPECT_DOUBLE_EQ(static_cast<double>(*ParseNumberText(".5", '.')), 0.5);
  for (const char *bad : {"", "-", ".", "1e", "1e+", "abc", "1.2.3", " 1", "1 ", "1,5", "1e99999",
                          "--1", "0x10", "inf", "nan"})
    EXPECT_FALSE(ParseNumberText(QString::fromLatin1(bad), '.').has_value()) << bad;
}

// The 63 ones are parsed and the trailing "-" is the 64th character, so it is never seen.
TEST(IsValidNumberText, CharactersAndTheFirst63) {
  EXPECT_TRUE(IsValidNumberText("-12.5E3", '.'));
  EXPECT_FALSE(IsValidNumberText("12a", '.'));
  EXPECT_FALSE(IsValidNumberText("1e", '.'));
  // Only the first 63 characters are parsed.
  EXPECT_TRUE(IsValidNumberText(QString(63, '1') + "-", '.'));
}

// Only the digits before the decimal separator or the exponent are grouped; the sign stays in
// front, false returns the text unchanged and empty stays empty.
TEST(GroupThousands, IntegerPartOnly) {
  EXPECT_EQ(GroupThousands("1234567", true, kGB), "1,234,567");
  EXPECT_EQ(GroupThousands("-1234567.8912", true, kGB), "-1,234,567.8912");
  EXPECT_EQ(GroupThousands("123", true, kGB), "123");
  EXPECT_EQ(GroupThousands("-123", true, kGB), "-123");
  EXPECT_EQ(GroupThousands("1234E10", true, kGB), "1,234E10");
  EXPECT_EQ(GroupThousands("1234567,5", true, kDE), "1.234.567,5");
  EXPECT_EQ(GroupThousands("1234567", false, kGB), "1234567");
  EXPECT_EQ(GroupThousands("", true, kGB), "");
}

struct TPictureCase {
  long double Value;
  const char *Picture;
  const TNumberSeparators *Seps;
  const char *Out;
};

// A "0" forces a digit and a "#" shows one only if it is needed. For example, 999.99999 with
// "0.####" rounds to 1000.0000, then the trailing zeros and the point are dropped, giving "1000";
// -0.00001 rounds to zero and loses its sign.
TEST(FormatFloatPicture, PicturesOfTheProgram) {
  const TPictureCase cases[] = {
      {1234.56789L, ",0.####", &kGB, "1,234.5679"}, // fifth decimal rounds
      {1234.5L, ",0.####", &kGB, "1,234.5"},
      {0, ",0.####", &kGB, "0"},
      {0, ",0.##", &kGB, "0"},
      {-1234567.125L, ",0.##", &kGB, "-1,234,567.13"}, // half away from zero
      {1234.56789L, "0.####", &kGB, "1234.5679"},
      {10327.9737L, "#,##0.00", &kGB, "10,327.97"},
      {0.5L, "#,##0.00", &kGB, "0.50"},
      {1234.5L, ",0.####", &kDE, "1.234,5"},
      {12.0L, "0", &kGB, "12"},
      {12.5L, "0", &kGB, "13"},
      {-0.00001L, ",0.##", &kGB, "0"}, // no "-0"
      {5.0L, "0.000000", &kGB, "5.000000"},
      {999.99999L, "0.####", &kGB, "1000"},
  };
  for (const TPictureCase &c : cases)
    EXPECT_EQ(FormatFloatPicture(c.Value, c.Picture, *c.Seps), QString::fromUtf8(c.Out))
        << c.Picture << " " << static_cast<double>(c.Value);
}

// The second argument gives 15 significant digits. Exponent form with an upper-case E and no plus
// sign is used for 1.5e20 and below 0.0001: 0.0001 stays plain, 0.00001 becomes "1E-5".
TEST(FormatGeneral, ShortestForm) {
  EXPECT_EQ(FormatGeneral(25, 15, '.'), "25");
  EXPECT_EQ(FormatGeneral(12.5, 15, ','), "12,5");
  EXPECT_EQ(FormatGeneral(1.0 / 3, 15, '.'), "0.333333333333333");
  EXPECT_EQ(FormatGeneral(0.00001, 15, '.'), "1E-5");
  EXPECT_EQ(FormatGeneral(0.0001, 15, '.'), "0.0001");
  EXPECT_EQ(FormatGeneral(1.5e20, 15, '.'), "1.5E20");
  EXPECT_EQ(FormatGeneral(-8, 15, '.'), "-8");
  EXPECT_EQ(FormatGeneral(0, 15, '.'), "0");
}

// A zero bound counts as absent. With both bounds zero there is no range; with only the maximum
// zero, the minimum is the only bound; with only the minimum zero, the maximum is the only bound.
// A minimum above a nonzero maximum applies neither.
TEST(ClampToRange, TwoSidedAndOneSided) {
  EXPECT_EQ(ClampToRange(12, 0, 10), 10);
  EXPECT_EQ(ClampToRange(-1, 0, 10), 0);
  EXPECT_EQ(ClampToRange(1e9L, 0, 0), 1e9L); // no range
  EXPECT_EQ(ClampToRange(3, 5, 0), 5);       // only a lower bound
  EXPECT_EQ(ClampToRange(1e9L, 5, 0), 1e9L);
  EXPECT_EQ(ClampToRange(7, 0, -3), -3); // only an upper bound
  EXPECT_EQ(ClampToRange(-7, 0, -3), -7);
  EXPECT_EQ(ClampToRange(100, 5, 2), 100); // neither
}

// Both bounds are printed with the given number of decimals, using the given decimal separator.
TEST(RangeErrorMessage, BothBoundsWithTheDecimals) {
  EXPECT_EQ(RangeErrorMessage(2, 1, 9, '.'), "Value must be between 1.00 and 9.00");
  EXPECT_EQ(RangeErrorMessage(2, 1, 9, ','), "Value must be between 1,00 and 9,00");
  EXPECT_EQ(RangeErrorMessage(0, 1, 9, '.'), "Value must be between 1 and 9");
}

// Zero gives an empty text when the third argument is true. The value is rounded to the given
// decimals with trailing zeros dropped and no thousands grouping: 1234.5 at four decimals shows
// "1234,5" with kDE.
TEST(EditFormText, ZeroEmptyAndDecimals) {
  EXPECT_EQ(EditFormText(0, 2, true, kGB), "");
  EXPECT_EQ(EditFormText(0, 2, false, kGB), "0");
  EXPECT_EQ(EditFormText(1234.56789L, 4, true, kGB), "1234.5679");
  EXPECT_EQ(EditFormText(1234.5L, 4, true, kDE), "1234,5");
  EXPECT_EQ(EditFormText(7.6L, 0, true, kGB), "8");
}

// The calculator: each sequence of keys and the display it leaves, with what the
// edit would receive when a result is finished.
class CalcEngineTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine.OnBeep = [this] { ++Beeps; };
    Engine.OnResultReady = [this] { ++Results; };
  }
  void Keys(const QString &keys) {
    for (const QChar c : keys)
      Engine.ProcessCalcKey(c);
  }
  // As the pop-up opens on a value.
  void Start(double value) {
    // The pop-up's starting state: the value is shown, the engine awaits a first operand, and "="
    // is the pending operator.
    Engine.ShowNumber(value);
    Engine.SetState(TCalcState::csFirst);
    Engine.SetOperator('=');
  }
  TCalcEngine Engine;
  int Beeps = 0;
  int Results = 0;
};

struct TCalcCase {
  double Start;
  const char *Keys;
  const char *Display;
};

// Traces: "200+10%" adds 10% of 200, giving 220; "50/10%" divides by 0.1, giving 500; "q" and "r"
// take the square root and the reciprocal; "\b" removes the last digit; a second point is ignored;
// "C" and Esc clear.
TEST_F(CalcEngineTest, Sequences) {
  const TCalcCase cases[] = {
      {12.5, "*2\r", "25"},  {0, "5++3=", "8"},    {0, "200+10%", "220"}, {0, "200*10%", "20"},
      {0, "200-10%", "180"}, {0, "50/10%", "500"}, {0, "9q", "3"},        {0, "4r", "0.25"},
      {0, "12\b", "1"},      {0, "1\b", "0"},      {0, "1.5.5", "1.55"},  {0, "3*_", "-3"},
      {0, "3*_2=", "6"}, // "_" right after "*" negates the shown operand only
      {0, "7C", "0"},        {0, "7\x1b", "0"},
  };
  for (const TCalcCase &c : cases) {
    // A fresh engine for each case stops state and pending operators carrying over; the Beeps and
    // Results counters keep counting across cases.
    Engine = TCalcEngine();
    Start(c.Start);
    Keys(QString::fromLatin1(c.Keys));
    EXPECT_EQ(Engine.DisplayText(), c.Display) << c.Keys;
  }
}

// Once in the error state, other keys leave "Error" shown; only "C" brings back a number.
TEST_F(CalcEngineTest, DivisionByZeroShowsErrorUntilClear) {
  Keys("1/0=");
  EXPECT_EQ(Engine.DisplayText(), "Error");
  EXPECT_EQ(Engine.State(), TCalcState::csError);
  EXPECT_EQ(Beeps, 1);
  Keys("5+=");
  EXPECT_EQ(Engine.DisplayText(), "Error");
  Keys("C=");
  EXPECT_EQ(Engine.DisplayText(), "0");
  EXPECT_EQ(Engine.DisplayedNumber(), 0);
}

// "Q" on -4 and "R" on 0 both give Error.
TEST_F(CalcEngineTest, SquareRootOfANegativeAndReciprocalOfZero) {
  Keys("_");
  Keys("4_Q");
  EXPECT_EQ(Engine.DisplayText(), "Error");
  Keys("C0R");
  EXPECT_EQ(Engine.DisplayText(), "Error");
}

// Fifteen digits is the limit; the sixteenth beeps and is dropped, and a minus sign is not counted
// as a digit.
TEST_F(CalcEngineTest, TheSixteenthDigitBeepsAndIsDropped) {
  Keys("123456789012345");
  EXPECT_EQ(Beeps, 0);
  Keys("6");
  EXPECT_EQ(Beeps, 1);
  EXPECT_EQ(Engine.DisplayText(), "123456789012345");
  // A minus sign does not count.
  Keys("C5_");
  EXPECT_EQ(Engine.DisplayText(), "-5");
}

TEST_F(CalcEngineTest, NoBeepWhenSwitchedOff) {
  Engine.BeepOnError = false;
  Keys("1/0=");
  EXPECT_EQ(Beeps, 0);
}

// "\r%" is two keys, and each finishes a result, so the count goes from 1 to 3.
TEST_F(CalcEngineTest, ResultsAreReadyOnEnterEqualsAndPercentOnly) {
  Keys("1+2");
  EXPECT_EQ(Results, 0);
  Keys("=");
  EXPECT_EQ(Results, 1);
  Keys("\r%");
  EXPECT_EQ(Results, 3);
}

// The currency symbol and the blank are removed before parsing, and "12.50" shows as "12.5"; text
// that is no number shows 0. Copy sends the shown text.
TEST_F(CalcEngineTest, PasteDropsTheCurrencySymbol) {
  QString clipboard = QStringLiteral("\u00a3 12.50");
  Engine.CurrencySymbol = QStringLiteral("\u00a3");
  Engine.ClipboardText = [&] { return clipboard; };
  Engine.ProcessCalcKey(QChar(TCalcEngine::kPaste));
  EXPECT_EQ(Engine.DisplayText(), "12.5");
  clipboard = QStringLiteral("twelve");
  Engine.ProcessCalcKey(QChar(TCalcEngine::kPaste));
  EXPECT_EQ(Engine.DisplayText(), "0");
  QString copied;
  Engine.SetClipboardText = [&](const QString &text) { copied = text; };
  Keys("42");
  Engine.ProcessCalcKey(QChar(TCalcEngine::kCopy));
  EXPECT_EQ(copied, "42");
}

// A typed "." still acts as the decimal point, but the display uses ",".
TEST_F(CalcEngineTest, CommaDecimalSeparator) {
  Engine.DecimalSeparator = QLatin1Char(',');
  Keys("1.5*2=");
  EXPECT_EQ(Engine.DisplayText(), "3");
  Keys("1,25");
  EXPECT_EQ(Engine.DisplayText(), "1,25");
  EXPECT_DOUBLE_EQ(static_cast<double>(Engine.DisplayedNumber()), 1.25);
}

} // namespace

// Typed and pasted text that once troubled the number routines.
TEST(NumberText, FuzzCorpusRunsClean) {
  // The corpus folder is the one the VELTRANO_FUZZ_CORPUS macro names, with "/number_text"
  // appended.
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/number_text"), NumberTextFuzzEntry);
}
