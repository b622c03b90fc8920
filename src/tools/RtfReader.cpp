// Control words of Rich Text Format 1.9.1; only the ones a newsletter needs for
// its look are read.
#include "tools/RtfReader.h"

#include "platform/Cp1252.h"

#include <QColor>

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// Groups deeper than this are not pushed. Each extra "{" is counted in Overflow instead, so its
// "}" pops nothing, and text inside keeps the state of the deepest real group.
constexpr int kMaxDepth = 512;
// Colour table entries past this count are dropped, and a "\cf" that points past the table shows
// the default colour.
constexpr int kMaxColours = 256;

// One group's formatting. "{" pushes a copy and "}" restores the outer one. The equality decides
// whether the next character can stay in the open span or needs a new one.
struct TState {
  bool Bold = false, Italic = false, Underline = false;
  int HalfPoints = 24; // \fs: font size in half points
  int Colour = 0;      // \cf: index into the colour table, 0 the default
  int UnicodeSkip = 1; // \uc: characters of fallback after \uN
  bool Skip = false;   // inside a destination that shows nothing
  bool ColourTable = false;
  bool operator==(const TState &) const = default;
};

// Destinations whose text is not part of the document.
bool SkippedDestination(const QByteArray &word) {
  static const char *const kSkipped[] = {
      "fonttbl",   "stylesheet",   "info",       "pict",
      "header",    "footer",       "headerl",    "headerr",
      "headerf",   "footerl",      "footerr",    "footerf",
      "fldinst",   "object",       "themedata",  "colorschememapping",
      "datastore", "latentstyles", "listtable",  "listoverridetable",
      "rsidtbl",   "generator",    "xmlnstbl",   "filetbl",
      "revtbl",    "footnote",     "annotation", "bkmkstart",
      "bkmkend",   "nonshppict"};
  return std::any_of(std::begin(kSkipped), std::end(kSkipped),
                     [&](const char *name) { return word == name; });
}

class TRtfReader {
public:
  explicit TRtfReader(const QByteArray &input) : In(input) {}

  // Reads the input in one pass without recursion. The bottom state is never popped, so a stray
  // "}" at top level changes nothing. Example "{\b x}y": the brace copies the state, "\b" sets
  // Bold, "x" opens a bold span, "}" pops, and "y" closes it and opens a plain one.
  QString Read() {
    Stack.push_back(TState{});
    while (Pos < In.size()) {
      const char c = In.at(Pos);
      if (c == '{') {
        ++Pos;
        if (Stack.size() < kMaxDepth)
          Stack.push_back(Stack.back());
        else
          ++Overflow;
        // An ignorable destination: "{\*\word ...}" is skipped whole when unknown,
        // and every such destination is unknown here.
        if (Pos + 1 < In.size() && In.at(Pos) == '\\' && In.at(Pos + 1) == '*')
          Current().Skip = true;
      } else if (c == '}') {
        ++Pos;
        // At the depth bound, "{" raises Overflow to 1 and the matching "}" lowers it back. The
        // real stack stays aligned with the braces that were actually pushed.
        if (Overflow > 0)
          --Overflow;
        else if (Stack.size() > 1)
          Stack.pop_back();
      } else if (c == '\\') {
        ControlSequence();
      } else if (c == '\r' || c == '\n') {
        ++Pos; // line breaks of the file carry no meaning
      } else {
        ++Pos;
        // A raw byte goes through Windows-1252, so bytes of 0x80 and above become the characters
        // of that code page.
        Character(Cp1252Decode(QByteArray(1, c)).at(0));
      }
    }
    // Closes the last span so the HTML is balanced, even when the input ends inside a group.
    CloseRun();
    return QStringLiteral("<html><body>") + Html + QStringLiteral("</body></html>");
  }

private:
  TState &Current() { return Stack.back(); }

  void ControlSequence() {
    ++Pos; // the backslash
    if (Pos >= In.size())
      return;
    const char c = In.at(Pos);
    // A control symbol is a backslash and one non-letter. It is consumed whole here and never
    // takes a parameter.
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++Pos;
      switch (c) {
      case '\\':
      case '{':
      case '}':
        Character(QLatin1Char(c));
        break;
      case '~':
        Character(QChar(0x00A0));
        break;
      case '_':
        Character(QChar(0x2011));
        break;
      case '\'':
        HexCharacter();
        break;
      case '*':
        Current().Skip = true;
        break;
      // A backslash followed by a line break is a paragraph break, the same as "\par".
      case '\r':
      case '\n':
        Break();
        break;
      default:
        break; // \- and others show nothing
      }
      return;
    }
    const qsizetype start = Pos;
    // A control word is at most 32 letters. Letters after that are read as plain text.
    while (Pos < In.size() && Pos - start < 32 &&
           std::isalpha(static_cast<unsigned char>(In.at(Pos))))
      ++Pos;
    const QByteArray word = In.mid(start, Pos - start);
    bool hasParam = false;
    long long param = 0;
    bool negative = false;
    if (Pos < In.size() && In.at(Pos) == '-') {
      negative = true;
      ++Pos;
    }
    const qsizetype digits = Pos;
    while (Pos < In.size() && std::isdigit(static_cast<unsigned char>(In.at(Pos)))) {
      // Only the first 10 digits count, so the value fits a long long. Further digits are consumed
      // and ignored. "\fs99999999999" gives 9999999999, then 2147483647 after the clamp below,
      // then 144 in Word.
      if (Pos - digits < 10)
        param = param * 10 + (In.at(Pos) - '0');
      ++Pos;
    }
    hasParam = Pos > digits;
    if (negative)
      param = -param;
    if (Pos < In.size() && In.at(Pos) == ' ')
      ++Pos; // the delimiting blank belongs to the control word
    Word(word, hasParam, int(std::clamp(param, -2147483647LL, 2147483647LL)));
  }

  // Order matters here. Skipped destinations come first, then "colortbl". Inside the colour table
  // only "red", "green" and "blue" have an effect, so any formatting word there is ignored.
  void Word(const QByteArray &word, bool hasParam, int param) {
    TState &state = Current();
    if (SkippedDestination(word)) {
      state.Skip = true;
      return;
    }
    if (word == "colortbl") {
      state.ColourTable = true;
      // A second table replaces the first rather than adding to it.
      Colours.clear();
      Pending = QColor();
      return;
    }
    if (state.ColourTable) {
      const int value = std::clamp(param, 0, 255);
      // An invalid Pending means the entry has no component yet, and its first component starts it
      // from black. An entry that is only ";" stays invalid and later gives the default colour.
      if (!Pending.isValid())
        Pending = QColor(0, 0, 0);
      if (word == "red")
        Pending.setRed(value);
      else if (word == "green")
        Pending.setGreen(value);
      else if (word == "blue")
        Pending.setBlue(value);
      return;
    }
    const bool on = !hasParam || param != 0;
    if (word == "par" || word == "line" || word == "sect" || word == "page")
      Break();
    else if (word == "tab")
      Character(QLatin1Char('\t'));
    else if (word == "b")
      state.Bold = on;
    else if (word == "i")
      state.Italic = on;
    else if (word == "ul")
      state.Underline = on;
    else if (word == "ulnone")
      state.Underline = false;
    else if (word == "fs")
      state.HalfPoints = hasParam ? std::clamp(param, 8, 144) : 24;
    else if (word == "cf")
      state.Colour = std::max(0, param);
    else if (word == "plain") {
      // Resets the formatting but keeps Skip and the fallback count. A "\plain" inside a skipped
      // destination must not make its text visible.
      const TState keep = state;
      state = TState{};
      state.Skip = keep.Skip;
      state.UnicodeSkip = keep.UnicodeSkip;
    } else if (word == "uc")
      state.UnicodeSkip = std::clamp(param, 0, 8);
    else if (word == "u" && hasParam) {
      // A negative value stands for the character 65536 higher (signed 16 bits).
      const int code = param < 0 ? param + 65536 : param;
      if (code > 0 && code <= 0xFFFF)
        Character(QChar(char16_t(code)));
      SkipFallback(state.UnicodeSkip);
    } else if (word == "emdash")
      Character(QChar(0x2014));
    else if (word == "endash")
      Character(QChar(0x2013));
    else if (word == "bullet")
      Character(QChar(0x2022));
    else if (word == "lquote")
      Character(QChar(0x2018));
    else if (word == "rquote")
      Character(QChar(0x2019));
    else if (word == "ldblquote")
      Character(QChar(0x201C));
    else if (word == "rdblquote")
      Character(QChar(0x201D));
  }

  // Skips the characters that stand in for a \uN for readers without Unicode: each
  // is one character, one \'hh or one control word.
  void SkipFallback(int count) {
    while (count > 0 && Pos < In.size()) {
      const char c = In.at(Pos);
      if (c == '{' || c == '}')
        return;
      if (c == '\\') {
        if (Pos + 1 < In.size() && In.at(Pos + 1) == '\'')
          Pos = std::min(In.size(), Pos + 4);
        else
          return; // a control word ends the fallback
      } else {
        ++Pos;
      }
      --count;
    }
  }

  static int HexDigit(char c) {
    if (c >= '0' && c <= '9')
      return c - '0';
    const int lower = std::tolower(static_cast<unsigned char>(c));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
  }

  // Reads up to two hex digits and stops at the first non-hex one without consuming it. "\'9"
  // gives 9, and "\'" followed by no digit shows nothing.
  void HexCharacter() {
    int value = 0;
    int digits = 0;
    for (; digits < 2 && Pos < In.size(); ++digits, ++Pos) {
      const int digit = HexDigit(In.at(Pos));
      if (digit < 0)
        break;
      value = value * 16 + digit;
    }
    if (digits > 0)
      Character(Cp1252Decode(QByteArray(1, char(value))).at(0));
  }

  void Character(QChar c) {
    TState &state = Current();
    if (state.Skip)
      return;
    if (state.ColourTable) {
      // In the colour table each ";" ends one entry. Other text there is dropped.
      if (c == QLatin1Char(';') && Colours.size() < kMaxColours) {
        Colours.push_back(Pending);
        Pending = QColor();
      }
      return;
    }
    // A span is reopened only when the state differs from the open span's state, so a run of equal
    // characters shares one span.
    if (!RunOpen || !(RunState == state)) {
      CloseRun();
      OpenRun(state);
    }
    switch (c.unicode()) {
    case '<':
      Html += QStringLiteral("&lt;");
      break;
    case '>':
      Html += QStringLiteral("&gt;");
      break;
    case '&':
      Html += QStringLiteral("&amp;");
      break;
    case '"':
      Html += QStringLiteral("&quot;");
      break;
    case '\t':
      Html += QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
      break;
    default:
      // Characters below 32 are dropped. Tab never reaches this line, because it was turned into
      // four non-breaking spaces above.
      if (c.unicode() >= 32 || c == QLatin1Char('\t'))
        Html += c;
    }
  }

  // Closing the span first keeps each "<br>" between spans rather than inside one.
  void Break() {
    if (Current().Skip || Current().ColourTable)
      return;
    CloseRun();
    Html += QStringLiteral("<br>");
  }

  void OpenRun(const TState &state) {
    // 24 half points give "12pt", 25 give "12.5pt".
    QString style = QStringLiteral("font-size:%1pt;").arg(state.HalfPoints / 2.0);
    if (state.Bold)
      style += QStringLiteral("font-weight:bold;");
    if (state.Italic)
      style += QStringLiteral("font-style:italic;");
    if (state.Underline)
      style += QStringLiteral("text-decoration:underline;");
    // Index 0, an index past the table and an entry without components all leave the colour to the
    // text box.
    if (state.Colour > 0 && state.Colour < int(Colours.size()) && Colours[state.Colour].isValid())
      style += QStringLiteral("color:%1;").arg(Colours[std::size_t(state.Colour)].name());
    Html += QStringLiteral("<span style=\"") + style + QStringLiteral("\">");
    RunState = state;
    RunOpen = true;
  }

  void CloseRun() {
    if (RunOpen)
      Html += QStringLiteral("</span>");
    RunOpen = false;
  }

  // A reference: the input must outlive the reader, as it does in RtfToHtml.
  const QByteArray &In;
  qsizetype Pos = 0;
  std::vector<TState> Stack;
  int Overflow = 0; // groups opened beyond the depth bound
  std::vector<QColor> Colours;
  QColor Pending;
  QString Html;
  // The state the open span was made with. It is meaningful only while RunOpen is set.
  TState RunState;
  bool RunOpen = false;
};

} // namespace

QString RtfToHtml(const QByteArray &rtf) {
  return TRtfReader(rtf).Read();
}
