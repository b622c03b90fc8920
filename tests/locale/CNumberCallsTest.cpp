// The numbers the program writes and reads through the C library keep the C
// locale's "." whatever locale the process runs in: each such call is checked
// under the process's own locale and under German set here, and the sources hold
// no other call of that kind.
#include "globe/geometry/GlobeUnits.h"
#include "platform/CNumbers.h"
#include "platform/SettingsFile.h"
#include "platform/TypedNumber.h"
#include "tools/ConversionTables.h"
#include "ui/components/NumEditText.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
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

// The settings files' numbers: written with a ".", read back, and a "6,5" that
// no writer of the program makes read as the default.
void CheckSettingsFileNumbers() {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.path() + QStringLiteral("/QZ600.INI");
  {
    TSettingsFile file(path);
    ASSERT_TRUE(file.WriteFloat("Numbers", "Half: ", 6.5));
    ASSERT_TRUE(file.WriteFloat("Numbers", "Small: ", -2.5e-7));
    ASSERT_TRUE(file.WriteFloat("Numbers", "Third: ", 1.0 / 3));
    ASSERT_TRUE(file.WriteString("Numbers", "Comma: ", "6,5"));
  }
  QFile written(path);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll().toStdString(), "[Numbers]\r\nHalf: =6.5\r\nSmall: =-2.5e-07\r\n"
                                             "Third: =0.333333333333333\r\nComma: =6,5\r\n");
  const TSettingsFile again(path);
  EXPECT_EQ(again.ReadFloat("Numbers", "Half: ", 0), 6.5);
  EXPECT_EQ(again.ReadFloat("Numbers", "Small: ", 0), -2.5e-7);
  EXPECT_NEAR(again.ReadFloat("Numbers", "Third: ", 0), 1.0 / 3, 1e-15);
  EXPECT_EQ(again.ReadFloat("Numbers", "Comma: ", 7), 7);
}

} // namespace

TEST(CNumberCalls, TheSettingsFilesNumbersAreTheCFormInTheProcesssLocale) {
  CheckSettingsFileNumbers();
}

TEST(CNumberCalls, TheSettingsFilesNumbersAreTheCFormUnderGerman) {
  WithNumericLocale("de_DE.UTF-8", [] { CheckSettingsFileNumbers(); });
}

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

namespace {

// The scan's allow mark: on the line of a printf-family call whose format is no
// string literal, it says that the format converts no floating-point number.
constexpr QLatin1String kAllowMark("c-number-scan:");

// The text with its comments blanked (line breaks kept), and with the insides of
// its string and character literals blanked too when `strings` is set.
QString WithoutComments(const QString &text, bool strings) {
  QString code = text;
  for (qsizetype i = 0; i < code.size(); ++i) {
    const QChar c = code[i];
    const QChar next = i + 1 < code.size() ? code[i + 1] : QChar();
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      for (++i; i < code.size() && code[i] != c && code[i] != QLatin1Char('\n'); ++i) {
        if (code[i] == QLatin1Char('\\') && i + 1 < code.size() &&
            code[i + 1] != QLatin1Char('\n')) {
          if (strings)
            code[i] = QLatin1Char(' ');
          ++i;
        }
        if (strings)
          code[i] = QLatin1Char(' ');
      }
    } else if (c == QLatin1Char('/') && (next == QLatin1Char('/') || next == QLatin1Char('*'))) {
      const bool line = next == QLatin1Char('/');
      qsizetype end =
          line ? code.indexOf(QLatin1Char('\n'), i) : code.indexOf(QLatin1String("*/"), i + 2);
      end = end < 0 ? code.size() : (line ? end : end + 2);
      for (qsizetype k = i; k < end; ++k)
        if (code[k] != QLatin1Char('\n'))
          code[k] = QLatin1Char(' ');
      i = end - 1;
    }
  }
  return code;
}

// The text of a string literal or a char literal skipped from `i` (at its quote);
// the index after it.
qsizetype AfterQuoted(const QString &code, qsizetype i) {
  const QChar quote = code[i];
  for (++i; i < code.size() && code[i] != quote; ++i)
    if (code[i] == QLatin1Char('\\'))
      ++i;
  return i + 1;
}

// The arguments of the call whose opening parenthesis is at `open`, split at its
// own commas; nothing when the call does not close.
std::optional<QStringList> CallArguments(const QString &code, qsizetype open) {
  QStringList arguments;
  QString current;
  int depth = 0;
  for (qsizetype i = open; i < code.size();) {
    const QChar c = code[i];
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      const qsizetype end = AfterQuoted(code, i);
      current += code.mid(i, end - i);
      i = end;
      continue;
    }
    if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
      if (depth++ == 0) {
        ++i;
        continue;
      }
    } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
      if (--depth == 0) {
        arguments << current.trimmed();
        return arguments;
      }
    } else if (c == QLatin1Char(',') && depth == 1) {
      arguments << current.trimmed();
      current.clear();
      ++i;
      continue;
    }
    current += c;
    ++i;
  }
  return std::nullopt;
}

// The conversions of a format made of string literals only ("%.2f" or
// "%" PRId64 "\n"); nothing when the argument is anything else.
std::optional<QString> LiteralFormat(const QString &argument) {
  static const QRegularExpression literals(
      QStringLiteral(R"re(^(?:(?:u8|u|U|L)?"(?:[^"\\]|\\.)*"|PRI\w+|\s)+$)re"));
  static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
  if (!literals.match(argument).hasMatch() || !argument.contains(QLatin1Char('"')))
    return std::nullopt;
  QString format;
  for (auto it = literal.globalMatch(argument); it.hasNext();)
    format += it.next().captured(1);
  return format;
}

int LineOf(const QString &code, qsizetype index) {
  return static_cast<int>(code.left(index).count(QLatin1Char('\n'))) + 1;
}

} // namespace

// The C-library number calls in one source text, each as "line: text": a
// printf-family call with a floating-point conversion, or whose format is no
// string literal in the call (unless its line carries the allow mark), strtod
// and its kin, strfromd, atof, gcvt, std::stod, std::to_string (which is printf),
// each called or taken as a function to call later, and the standard streams,
// narrow or wide (which follow the global C++ locale). printf's
// whole-number conversions write the same in every locale, and
// QString::asprintf is Qt's own, with no locale.
QStringList CNumberCallsIn(const QString &text) {
  // Plain, from std:: or from the global namespace; not a class's own.
  static const QRegularExpression printfCall(
      QStringLiteral(R"((?<![\w:])(?:(?:std)?::)?(v?((?:[sfd]?n?|[sf]?w|as)printf))\s*\()"));
  static const QRegularExpression floatConversion(
      QStringLiteral(R"(%[-+ #0'0-9.*$]*(?:hh|h|ll|l|L|q|j|z|t)?[fFeEgGaA])"));
  static const QRegularExpression otherCall(QStringLiteral(
      R"((?<![\w])(?:std::|::)?(?:strto(?:d|f|ld)(?:_l)?|wcsto(?:d|f|ld)|strfrom[dfl]|atof|)"
      R"(q?gcvt|sto(?:d|f|ld)|to_w?string|v?[sf]?w?scanf|newlocale|uselocale)(?!\w)|)"
      R"(std::(?:w?[io]?stringstream|w?[io]?fstream|w?ostream|w?istream|w?cout|w?cerr|w?clog|)"
      R"(basic_\w*stream\w*|locale)\b)"));
  const QString withStrings = WithoutComments(text, false);
  const QString code = WithoutComments(text, true);
  const QStringList lines = text.split(QLatin1Char('\n'));
  std::map<int, QString> found;
  const auto report = [&](qsizetype at) {
    const int line = LineOf(code, at);
    found[line] = lines.value(line - 1).trimmed();
  };
  for (auto it = printfCall.globalMatch(code); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString name = m.captured(2);
    const qsizetype formatAt =
        name == QLatin1String("printf") || name == QLatin1String("wprintf")      ? 0
        : name == QLatin1String("snprintf") || name == QLatin1String("swprintf") ? 2
                                                                                 : 1;
    const std::optional<QStringList> arguments = CallArguments(withStrings, m.capturedEnd() - 1);
    const std::optional<QString> format = arguments && arguments->size() > formatAt
                                              ? LiteralFormat(arguments->at(formatAt))
                                              : std::nullopt;
    if (format) {
      if (floatConversion.match(QString(*format).remove(QLatin1String("%%"))).hasMatch())
        report(m.capturedStart());
    } else if (!lines.value(LineOf(code, m.capturedStart()) - 1).contains(kAllowMark)) {
      report(m.capturedStart());
    }
  }
  for (auto it = otherCall.globalMatch(code); it.hasNext();)
    report(it.next().capturedStart());
  QStringList places;
  for (const auto &[line, what] : found)
    places << QStringLiteral("%1: %2").arg(line).arg(what);
  return places;
}

// The scan finds each kind of call however it is written, and lets pass what
// writes no locale's separator.
TEST(CNumberCalls, TheScanFindsEveryWayOfWritingACall) {
  struct TCase {
    const char *Text;
    QStringList Found; // the lines found, from 1
  };
  // clang-format off
  const TCase cases[] = {
      {"std::snprintf(b, n, \"%.2f\", x);", {"1"}},
      {"::snprintf(b, n, \"%.2f\", x);", {"1"}},
      {"snprintf(b, n, \"%lf\", x);", {"1"}},
      {"std::printf(\"%'.2f\", x);", {"1"}},
      {"std::printf(\"%Lg %hhd\", x, c);", {"1"}},
      {"const char *format = \"%.2f\";\nstd::snprintf(b, n, format, x);", {"2"}},
      {"std::snprintf(b, n, kFormat, x);", {"1"}},
      {"std::snprintf(text,\n              sizeof text,\n\n\n\n              \"%.3f\", x);", {"1"}},
      {"strfromd(b, n, \"%.2f\", x);", {"1"}},
      {"const double d = std::wcstod(w, &end);", {"1"}},
      {"asprintf(&text, \"%.1f\", x);", {"1"}},
      {"vasprintf(&text, format, list);", {"1"}},
      {"std::fwprintf(stderr, L\"%f\", x);", {"1"}},
      {"double d = std::strtod(s, &end);\nfloat f = std::stof(s);", {"1", "2"}},
      {"std::ostringstream out;", {"1"}},
      {"std::wostringstream out;\nstd::wistringstream in(w);\nstd::wcout << x;", {"1", "2", "3"}},
      {"gcvt(x, 6, buffer);\nqgcvt(x, 18, buffer);", {"1", "2"}},
      {"const auto read = &std::strtod;\nstd::transform(b, e, out, std::stod);", {"1", "2"}},
      // Whole numbers, Qt's own formatter, a literal format on the next lines,
      // a format the allow mark vouches for, comments and strings.
      {"std::snprintf(b, n, \"%02d:%02d %s\", h, m, s);", {}},
      {"std::fprintf(stderr,\n             \"%s: %d%%f\\n\", what, n);", {}},
      {"QString::asprintf(\"%.2f\", x);\nQString::vasprintf(format, list);", {}},
      {"std::snprintf(b, n, Whole(k), x); // c-number-scan: a whole-number format", {}},
      {"// std::snprintf(b, n, \"%.2f\", x);\n/* strtod(s, 0) */", {}},
      {"Log(\"strtod(s) failed\");", {}},
  };
  // clang-format on
  for (const TCase &c : cases) {
    QStringList lines;
    for (const QString &place : CNumberCallsIn(QString::fromUtf8(c.Text)))
      lines << place.section(QLatin1Char(':'), 0, 0);
    EXPECT_EQ(lines.join(QLatin1Char(',')).toStdString(),
              c.Found.join(QLatin1Char(',')).toStdString())
        << c.Text;
  }
}

// The sources write and read numbers through the C library only in
// platform/CNumbers.cpp: any call the scan finds anywhere else fails here, with
// the place named.
TEST(CNumberCalls, NoOtherCLibraryNumberCallInTheSources) {
  const QString root = QStringLiteral(VELTRANO_SOURCE_DIR "/src");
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
    for (const QString &place : CNumberCallsIn(QString::fromUtf8(file.readAll())))
      found << relative + QLatin1Char(':') + place;
  }
  EXPECT_GT(read, 100);
  EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}
