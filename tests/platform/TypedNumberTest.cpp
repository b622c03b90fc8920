/*
 * Checks how text typed into a number box is read in the C, German and French locales.
 * ReadTypedNumber sorts text into Number, Empty, NotANumber, OutOfRange or NotWhole, and with a
 * TNumberRange also checks bounds and wholeness. The message functions turn a range and a failed
 * reading into text for the user. IsTypedNumberStart accepts any prefix that could still grow into
 * a number, and LocaleNumberText and CNumberText write numbers for the user and for files.
 */
#include "platform/TypedNumber.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// C takes only "." as its decimal point; de_DE and fr_FR take ",", and "." is accepted in every
// locale.
const QLocale kC = QLocale::c();
const QLocale kDE(QStringLiteral("de_DE"));
const QLocale kFR(QStringLiteral("fr_FR"));

} // namespace

// What a box reads, in each locale: the locale's decimal point and "." alike,
// exponents, blanks around; nothing else.
TEST(TypedNumber, ReadsTheLocalesPointAndTheFullStop) {
  const struct {
    const char *Text;
    const QLocale *Locale;
    TTypedKind Kind;
    double Value;
  } cases[] = {
      {"6.5", &kC, TTypedKind::Number, 6.5},
      {"6.5", &kDE, TTypedKind::Number, 6.5},
      {"6.5", &kFR, TTypedKind::Number, 6.5},
      {"6,5", &kDE, TTypedKind::Number, 6.5},
      {"6,5", &kFR, TTypedKind::Number, 6.5},
      {"6,5", &kC, TTypedKind::NotANumber, 0},
      {" -1e1 ", &kC, TTypedKind::Number, -10},
      {"+1,5E-1", &kDE, TTypedKind::Number, 0.15},
      {".5", &kC, TTypedKind::Number, 0.5},
      {"5.", &kC, TTypedKind::Number, 5},
      {"", &kC, TTypedKind::Empty, 0},
      {"   ", &kDE, TTypedKind::Empty, 0},
      {"-", &kC, TTypedKind::NotANumber, 0},
      {".", &kC, TTypedKind::NotANumber, 0},
      {"1e", &kC, TTypedKind::NotANumber, 0},
      {"6,5,1", &kDE, TTypedKind::NotANumber, 0},
      {"1.5,2", &kDE, TTypedKind::NotANumber, 0},
      {"1.234,5", &kDE, TTypedKind::NotANumber, 0},
      {"1,234.5", &kC, TTypedKind::NotANumber, 0},
      {"12a", &kC, TTypedKind::NotANumber, 0},
      {"1 5", &kC, TTypedKind::NotANumber, 0},
      {"1e999", &kC, TTypedKind::OutOfRange, 0},
      {"1e-999", &kC, TTypedKind::Number, 0},
  };
  // Value is compared only for Number, since other kinds carry no meaningful value.
  for (const auto &c : cases) {
    const TTypedNumber read = ReadTypedNumber(QString::fromLatin1(c.Text), *c.Locale);
    EXPECT_EQ(read.Kind, c.Kind) << c.Text << " in " << c.Locale->name().toStdString();
    if (c.Kind == TTypedKind::Number) {
      EXPECT_DOUBLE_EQ(read.Value, c.Value) << c.Text;
    }
  }
  // The French group separator (a narrow blank) groups nothing a user types.
  EXPECT_EQ(ReadTypedNumber(QStringLiteral("1") + kFR.groupSeparator() + "234", kFR).Kind,
            TTypedKind::NotANumber);
}

TEST(TypedNumber, RangesAndWholeNumbers) {
  // The fields are minimum, maximum and whole-only. "1.2e1" reads as 12, so it passes, while
  // "12.5" fails as NotWhole.
  const TNumberRange perYear{1, 365, true};
  EXPECT_TRUE(ReadTypedNumber("12", perYear, kC).Ok());
  EXPECT_TRUE(ReadTypedNumber("1.2e1", perYear, kC).Ok());
  EXPECT_EQ(ReadTypedNumber("12.5", perYear, kC).Kind, TTypedKind::NotWhole);
  for (const char *outside : {"0", "-12", "366", "1e9"})
    EXPECT_EQ(ReadTypedNumber(outside, perYear, kC).Kind, TTypedKind::OutOfRange) << outside;
  EXPECT_EQ(TypedRangeMessage("Payments a year", perYear, kC),
            "Payments a year must be a whole number between 1 and 365.");
  EXPECT_EQ(TypedRangeMessage("Rate", {0, 1000, false}, kDE), "Rate must be between 0 and 1000.");
  // The message groups thousands with the locale's separator, unlike LocaleNumberText.
  EXPECT_EQ(TypedRangeMessage("Amount", {0.01, 1e12, false}, kDE),
            "Amount must be between 0,01 and 1.000.000.000.000.");
  const TTypedNumber bad = ReadTypedNumber("6,5,1", perYear, kDE);
  // The reason and the locale's hint are joined by "\r".
  EXPECT_EQ(TypedNumberMessage("Rate", "6,5,1", bad, perYear, kDE),
            QStringLiteral("Rate: \"6,5,1\" is not a number.\r") + TypedNumberHint(kDE));
  EXPECT_TRUE(TypedNumberHint(kDE).contains("\",\" or \".\""));
}

// What a key filter lets through: a number or the start of one.
TEST(TypedNumber, StartsOfNumbers) {
  // Prefixes such as "1e-" or ",5" may still become numbers. "6 ", a second point or a second sign
  // cannot, and in C "," is no point at all.
  for (const char *start : {"", "-", "+", "6", "6,", "6,5", "1e", "1e-", ",5", "6.5e+3"})
    EXPECT_TRUE(IsTypedNumberStart(QString::fromLatin1(start), kDE)) << start;
  for (const char *not_ : {"6,5,", "e", "a", "6 ", "1e5.", "--", "6,5.1"})
    EXPECT_FALSE(IsTypedNumberStart(QString::fromLatin1(not_), kDE)) << not_;
  EXPECT_FALSE(IsTypedNumberStart(",", kC));
}

TEST(TypedNumber, TextsForTheUserAndForFiles) {
  // Drops trailing zeros and writes no group separator. -0.0000001 rounded to 3 digits gives "0",
  // not "-0".
  EXPECT_EQ(LocaleNumberText(6.5, 6, kDE), "6,5");
  EXPECT_EQ(LocaleNumberText(1234.5, 2, kDE), "1234,5"); // no thousands separator
  EXPECT_EQ(LocaleNumberText(10, 5, kFR), "10");
  EXPECT_EQ(LocaleNumberText(-0.0000001, 3, kC), "0");
  // Always writes ".": 51.123456 to 5 digits rounds to 51.12346.
  EXPECT_EQ(CNumberText(51.123456, 5), "51.12346");
  EXPECT_EQ(CNumberText(1e1, 5), "10");
}
