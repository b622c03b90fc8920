// The numbers the program writes and reads through the C library keep the C
// locale's "." whatever locale the process runs in: each such call is checked
// under the process's own locale and under German set here, and the sources hold
// no other call of that kind.
#include "globe/geometry/GlobeUnits.h"
#include "platform/CNumbers.h"
#include "platform/TypedNumber.h"
#include "tools/ConversionTables.h"
#include "ui/components/NumEditText.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

// The locale the runner asked for, as the C library names it ("de_DE.UTF-8"), or
// empty for the C locale.
std::string AskedLocale() {
  for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char *value = std::getenv(variable);
    if (value && *value)
      return value;
  }
  return {};
}

// Runs check with the process's numbers in locale, then puts back what was.
void WithNumericLocale(const char *locale, const std::function<void()> &check) {
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  ASSERT_NE(std::setlocale(LC_NUMERIC, locale), nullptr)
      << locale << " is not generated on this machine (scripts/install-deps makes it)";
  check();
  std::setlocale(LC_NUMERIC, saved.c_str());
}

// Each of the program's C-library number paths, with a number that has a
// fraction: what it writes, or what it reads from the C locale's spelling.
void CheckEveryPath() {
  // Written.
  EXPECT_EQ(CScientific(6.5L, 3), "6.500e+00");
  EXPECT_EQ(CScientific(-1234.5L, 2), "-1.23e+03");
  EXPECT_EQ(FormatGeneral(6.5L, 15, QLatin1Char('.')).toStdString(), "6.5");
  EXPECT_EQ(FormatGeneral(1.0L / 3, 15, QLatin1Char('.')).toStdString(), "0.333333333333333");
  EXPECT_EQ(FormatGeneral(1.5e20L, 15, QLatin1Char('.')).toStdString(), "1.5E20");
  EXPECT_EQ(FormatGeneral(-2.5e-7L, 15, QLatin1Char('.')).toStdString(), "-2.5E-7");
  EXPECT_EQ(FormatFloatPicture(1234.56789L, ",0.####", TNumberSeparators{}).toStdString(),
            "1,234.5679");
  EXPECT_EQ(FormatFloatPicture(0.125L, "0.00", TNumberSeparators{}).toStdString(), "0.13");
  EXPECT_EQ(RangeErrorMessage(2, 1, 9, QLatin1Char('.')).toStdString(),
            "Value must be between 1.00 and 9.00");
  EXPECT_EQ(FormatConversionOutput(6.5, 2).toStdString(), "6.50");
  EXPECT_EQ(CNumberText(6.5, 3).toStdString(), "6.5");
  // Qt's printf-like formatter, which many texts use, follows no locale either.
  EXPECT_EQ(QString::asprintf("%8.2f|%.3Lf", 6.5, 0.25L).toStdString(), "    6.50|0.250");
  // Read.
  char *end = nullptr;
  const char *text = "6.5x";
  EXPECT_EQ(CStrtold(text, &end), 6.5L);
  EXPECT_EQ(end, text + 3);
  EXPECT_EQ(ParseNumberText("6.5", QLatin1Char('.')), std::optional<long double>(6.5L));
  EXPECT_EQ(StrToExtended("-0.1275"), -0.1275L);
  EXPECT_EQ(ReadTypedNumber("6.5", QLocale::c()).Value, 6.5);
}

} // namespace

// The reruns' locales must be there: a rerun under a missing one runs in the C
// locale and proves nothing.
TEST(CNumberCalls, TheProcessRunsInTheLocaleTheRunnerAskedFor) {
  const std::string asked = AskedLocale();
  if (asked.rfind("de_DE", 0) == 0 || asked.rfind("fr_FR", 0) == 0) {
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), asked)
        << asked << " is not generated on this machine (scripts/install-deps makes it)";
  }
}

TEST(CNumberCalls, WriteAndReadTheCFormInTheProcesssLocale) {
  CheckEveryPath();
}

TEST(CNumberCalls, WriteAndReadTheCFormUnderGerman) {
  WithNumericLocale("de_DE.UTF-8", [] {
    // The C library itself writes the German form here: the check means something.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 6.5);
    ASSERT_STREQ(buffer, "6,5");
    CheckEveryPath();
  });
}

// The sources write and read numbers through the C library only in
// platform/CNumbers.cpp: a printf-family call with a floating-point conversion,
// strtod and its kin, atof, std::stod, std::to_string (which is printf) and the
// standard streams (which follow the global C++ locale) anywhere else fails here,
// with the place named. printf's whole-number conversions write the same in every
// locale, and QString::asprintf is Qt's own, with no locale.
TEST(CNumberCalls, NoOtherCLibraryNumberCallInTheSources) {
  const QString root = QStringLiteral(VELTRANO_SOURCE_DIR "/src");
  const QRegularExpression printfCall(
      QStringLiteral(R"((?<![\w:])(?:std::)?v?[sfd]?n?printf\s*\()"));
  const QRegularExpression floatConversion(QStringLiteral(R"(%[-+ #0-9.*]*L?[fFeEgGaA])"));
  const QRegularExpression otherCall(QStringLiteral(
      R"((?<![\w])(?:std::)?(?:strto(?:d|f|ld)(?:_l)?|atof|sto(?:d|f|ld)|to_string|sscanf|)"
      R"(fscanf|scanf|newlocale|uselocale)\s*\(|std::(?:[io]?stringstream|[io]?fstream|ostream|)"
      R"(istream|cout|cerr|locale)\b)"));
  QStringList found;
  QDirIterator files(root, {"*.cpp", "*.h", "*.inc"}, QDir::Files, QDirIterator::Subdirectories);
  int read = 0;
  while (files.hasNext()) {
    const QString path = files.next();
    const QString relative = path.mid(root.size() + 1);
    if (relative == QLatin1String("platform/CNumbers.cpp"))
      continue;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    ++read;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
      const QString &line = lines.at(i);
      if (line.trimmed().startsWith(QLatin1String("//")))
        continue;
      // A call's format may follow on the next lines.
      const QString call = QStringList(lines.mid(i, 3)).join(QLatin1Char(' '));
      const QRegularExpressionMatch p = printfCall.match(line);
      const bool floatPrintf =
          p.hasMatch() && floatConversion.match(call, p.capturedStart()).hasMatch();
      if (floatPrintf || otherCall.match(line).hasMatch())
        found << QStringLiteral("%1:%2: %3").arg(relative).arg(i + 1).arg(line.trimmed());
    }
  }
  EXPECT_GT(read, 100);
  EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}
