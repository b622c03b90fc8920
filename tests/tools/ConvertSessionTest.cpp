// Random sessions of the Convert page on the real main window: units chosen by
// clicks, numbers typed key by key (plain, signed, with an exponent, with the
// locale's decimal point or "."), keys the boxes refuse, texts that are no number,
// the groups' arrows clicked and keyed, the right button's reset, the precision
// typed and stepped, round trips through another unit, and the pages changed
// between.
//
// The test keeps its own model of each group (the text its input holds, the unit
// chosen, the precision its outputs were last written with, its arrows' position)
// and of the precision, moved by each control's rule. After every step it checks
// every output of every group against its own conversion from exact unit
// definitions: the whole value (the box's tip) within half a unit of its last
// decimal and the page's six-figure factors, the text shown as that value or a
// shorter form of it, a refused input leaving the outputs empty and its reason in
// the input's tip. Each seed of the fixed list is a session of its own
// (SessionSeed.h), in the C locale and in German, where "," is the decimal point.
// The unit conversion window the page opens has sessions of its own, below.
#include "support/PageControls.h"
#include "support/SessionSeed.h"
#include "support/SessionSteps.h"
#include "support/WindowFixture.h"
#include "tools/ConversionPageControls.h"
#include "tools/ConvertItUnit.h"
#include "tools/EditUpDown.h"
#include "tools/EuroConv.h"
#include "tools/StdConvs.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <tuple>

namespace {

constexpr int kSteps = 200;
constexpr double kInputLimit = 1e100; // what an input box takes
constexpr int kArrowLimit = 32000;    // where the groups' arrows stop

const char *const kLocales[] = {"C", "de_DE"};

// Every unit of a group in one base unit, by definition; the temperatures are
// converted by formula. The page's factors are six-figure values, so its results
// may differ from these by a few parts in a million.
const std::vector<std::vector<double>> kUnitSize = {
    {},                                                       // temperature: by formula
    {0.56826125, 1.0, 4.54609},                               // litres
    {1609.344, 1000, 0.0254, 0.3048, 0.9144, 0.001, 1, 0.01}, // metres
    {28.349523125, 1, 453.59237, 1000, 1e6, 6350.29318},      // grams
    {0.44704, 1 / 3.6, 0.3048, 1, 1852.0 / 3600, 331.46},     // metres per second
    {2589988.110336, 1e6, 0.09290304, 1, 0.00064516, 0.83612736, 4046.8564224, 1e4}, // m²
};
constexpr double kFactorError = 2e-5;

double Kelvin(int unit, double x) {
  switch (unit) {
  case 0:
    return x + 273.15;
  case 1:
    return (x + 459.67) / 1.8;
  default:
    return x;
  }
}
double FromKelvin(int unit, double k) {
  switch (unit) {
  case 0:
    return k - 273.15;
  case 1:
    return k * 1.8 - 459.67;
  default:
    return k;
  }
}
double Converted(int group, int from, int to, double x) {
  if (group == 0)
    return FromKelvin(to, Kelvin(from, x));
  return x * kUnitSize[std::size_t(group)][std::size_t(from)] /
         kUnitSize[std::size_t(group)][std::size_t(to)];
}

// Key events as the window system delivers them.
void Key(QWidget *w, int key, const QString &text = QString(),
         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(w, &release);
}
void Click(QWidget *w, Qt::MouseButton button, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(w->mapToGlobal(at)), button,
                    button, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(w->mapToGlobal(at)), button,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}
int KeyOf(QChar c) {
  if (c.isDigit() || c.isLetter())
    return c.toUpper().unicode();
  switch (c.unicode()) {
  case '-':
    return Qt::Key_Minus;
  case '+':
    return Qt::Key_Plus;
  case '.':
    return Qt::Key_Period;
  case ',':
    return Qt::Key_Comma;
  default:
    return Qt::Key_unknown;
  }
}

// The number a box's text is, read by the test's own rule: blanks around it, an
// optional sign, digits with "." or the locale's decimal point, an optional
// exponent. Nothing (or nothing but a sign) is 0; anything else is no number.
struct TReading {
  bool Number = false;
  double Value = 0;
};
TReading Read(const QString &text, QChar point) {
  const QString t = text.trimmed();
  if (t.isEmpty() || t == "-" || t == "+")
    return {true, 0};
  QString c = t;
  if (point != '.')
    c.replace(point, '.');
  static const QRegularExpression number(
      QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
  if (!number.match(c).hasMatch())
    return {};
  return {true, QLocale::c().toDouble(c)};
}

// The text an arrow's step writes: plain digits, the locale's decimal point, no
// trailing zeros, and up to ten decimals, as many as fit the box's characters.
QString StepText(double value, QChar point, int width = 10) {
  QString text;
  for (int decimals = 10; decimals >= 0 && (text.isEmpty() || text.size() > width); --decimals) {
    text = QString::number(value, 'f', decimals);
    while (decimals > 0 && text.endsWith('0'))
      text.chop(1);
    if (text.endsWith('.'))
      text.chop(1);
    if (text == "-0")
      text = "0";
  }
  return text.replace('.', point);
}

struct TGroupModel {
  QString Text = "0";
  int Chosen = 0;
  int WrittenPrecision = 8;
  int Position = 0;
  // The key the box refused last, when nothing changed its text since: the box's
  // tip says so.
  QString Refused;
};

class ConvertSession : public WindowFixture,
                       public ::testing::WithParamInterface<std::tuple<int, unsigned>> {
protected:
  void SetUp() override {
    Saved = QLocale();
    QLocale::setDefault(QLocale(QString::fromLatin1(kLocales[std::get<0>(GetParam())])));
    Point = QLocale().decimalPoint().at(0);
    WindowFixture::SetUp();
    Random.seed(std::get<1>(GetParam()));
    ASSERT_NO_FATAL_FAILURE(NotTheFirstStart());
    ASSERT_EQ(Create(), -1) << "the creation ended the program";
    Form->show();
    Form->PageControl1->setCurrentIndex(TForm1::ConversionPage);
    Settle();
  }
  void TearDown() override {
    WindowFixture::TearDown();
    QLocale::setDefault(Saved);
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }
  static const TConversionGroupControls &Group(int g) { return ConversionGroupControls(g); }
  QLineEdit *Edit(const char *name) const {
    return PageControl<QLineEdit>(*Form, TForm1::ConversionPage, name);
  }
  QLineEdit *Input(int g) const { return Edit(Group(g).EditName); }
  QLineEdit *Output(int g, int u) const { return Edit(Group(g).Units[u].OutputName); }
  TEditUpDown *Arrows(const char *name) const {
    return PageControl<TEditUpDown>(*Form, TForm1::ConversionPage, name);
  }
  QRadioButton *Radio(int g, int u) const {
    return PageControl<QRadioButton>(*Form, TForm1::ConversionPage, Group(g).Units[u].RadioName);
  }

  // A text the user types into an input, at most the box's ten characters.
  QString RandomNumberText() {
    const QChar point = Pick(2) ? Point : QChar('.');
    QString sign = Pick(3) == 0 ? (Pick(3) ? "-" : "+") : "";
    QString digits = QString::number(Pick(2) ? Pick(100) : Pick(100000));
    switch (Pick(5)) {
    case 0: // plain
      return sign + digits;
    case 1: // decimals
      return sign + QString::number(Pick(1000)) + point + QString::number(Pick(1000));
    case 2: // an exponent, small or large
      return sign + QString::number(1 + Pick(9)) + (Pick(2) ? QString(point) + "25" : "") +
             (Pick(2) ? "e" : "E") + (Pick(2) ? "-" : "") +
             QString::number(Pick(2) ? Pick(10) : 90 + Pick(10));
    case 3: // a leading point
      return sign + point + QString::number(Pick(1000));
    default: // near the arrows' ends
      return sign + QString::number(kArrowLimit - Pick(3));
    }
  }

  // --- The user's steps, each with its rule on the model ---

  // Ctrl+A and Backspace, then the text key by key; a key the box refuses leaves
  // the text as it was, the rest goes in.
  void TypeInto(QLineEdit *edit, const QString &text) {
    Key(edit, Qt::Key_A, QString(), Qt::ControlModifier);
    Key(edit, Qt::Key_Backspace);
    for (const QChar c : text)
      Key(edit, KeyOf(c), QString(c));
  }

  void ChooseUnit() {
    const int g = Pick(6), u = Pick(Group(g).UnitCount);
    Log += QString(" click %1").arg(Group(g).Units[u].RadioName);
    Click(Radio(g, u), Qt::LeftButton, QPoint(5, 8));
    Groups[g].Chosen = u;
    Recomputed(g);
  }
  // A recomputation writes the outputs with the precision, and a refused reading's
  // reason into the input's tip.
  void Recomputed(int g) {
    Groups[g].WrittenPrecision = Precision;
    Groups[g].Refused.clear();
  }

  void TypeNumber() {
    const int g = Pick(6);
    QString typed, kept, refused;
    switch (Pick(8)) {
    case 0: { // a refused key in the middle: the box keeps the rest
      kept = RandomNumberText().left(9);
      const int at = 1 + Pick(int(kept.size()));
      // A letter, or in the C locale the thousands separator.
      const QString bad = QStringList({"x", "q", Point == '.' ? "," : "x"})[Pick(3)];
      typed = kept.left(at) + bad + kept.mid(at);
      if (at == kept.size())
        refused = bad;
      break;
    }
    case 1: // no number yet, though the start of one
      typed = kept = QStringList({"1e", "-2e", "3e-", "+", "-", ""})[Pick(6)];
      break;
    case 2: // beyond what the box takes
      typed = kept = QStringList({"1e101", "-5e200", "1e999"})[Pick(3)];
      break;
    default:
      typed = kept = RandomNumberText();
    }
    Log += QString(" type '%1' into %2").arg(typed, Group(g).EditName);
    TypeInto(Input(g), typed);
    // Nothing typed into an empty box changes nothing, and recomputes nothing.
    if (!(Groups[g].Text.isEmpty() && kept.isEmpty()))
      Groups[g].WrittenPrecision = Precision;
    Groups[g].Text = kept;
    Groups[g].Refused = refused;
  }

  // Letters pasted whole: the box refuses the paste and keeps its text.
  void PasteLetters() {
    const int g = Pick(6);
    Log += QString(" paste 'abc' into %1").arg(Group(g).EditName);
    QGuiApplication::clipboard()->setText("abc");
    Input(g)->selectAll();
    Key(Input(g), Qt::Key_V, QString(), Qt::ControlModifier);
    Groups[g].Refused = "abc";
  }

  void StepArrows() {
    const int g = Pick(6);
    const int step = Pick(2) ? 1 : -1;
    TGroupModel &m = Groups[g];
    const int how = Pick(3);
    switch (how) {
    case 0:
      Log += QString(" key %1 in %2").arg(step > 0 ? "Up" : "Down", Group(g).EditName);
      Key(Input(g), step > 0 ? Qt::Key_Up : Qt::Key_Down);
      break;
    case 1:
      Log += QString(" click %1 of %2").arg(step > 0 ? "up" : "down", Group(g).UpDownName);
      Click(Arrows(Group(g).UpDownName), Qt::LeftButton, QPoint(9, step > 0 ? 4 : 15));
      break;
    default: // the right button puts the group back to 0
      Log += QString(" right click %1").arg(Group(g).UpDownName);
      Click(Arrows(Group(g).UpDownName), Qt::RightButton, QPoint(9, 4 + 11 * Pick(2)));
      // A box that reads "0" already is not rewritten, nor recomputed.
      if (m.Text != "0") {
        m.Text = "0";
        m.WrittenPrecision = Precision;
        m.Refused.clear();
      }
      m.Position = 0;
      return;
    }
    // The step starts from what the box reads, else from the arrows' position.
    const TReading read = Read(m.Text, Point);
    const bool number = read.Number && !m.Text.trimmed().isEmpty() && m.Text.trimmed() != "-" &&
                        m.Text.trimmed() != "+" && std::isfinite(read.Value);
    const double from = number ? read.Value : m.Position;
    // A number beyond the arrows' range stays as typed when stepped further out.
    if ((from > kArrowLimit && step > 0) || (from < -kArrowLimit && step < 0))
      return;
    const double to = std::clamp(from + step, double(-kArrowLimit), double(kArrowLimit));
    // A click on an arrow that would not move the number does nothing.
    if (how == 1 && to == from)
      return;
    const QString text = StepText(to, Point);
    if (text != m.Text) {
      m.Text = text;
      m.WrittenPrecision = Precision;
      m.Refused.clear();
    }
    m.Position = int(std::trunc(to));
  }

  // The precision as typed: each key's text counts when it is a whole number 0 to
  // 9 (or nothing: 0); otherwise the precision stays and the box says why.
  void TypePrecision() {
    const QString typed = QStringList({QString::number(Pick(10)), QString::number(Pick(10)),
                                       "1" + QString::number(Pick(10)),
                                       "-" + QString::number(Pick(10)), ""})[Pick(5)];
    Log += QString(" type '%1' into PrecisionEdit").arg(typed);
    TypeInto(Edit("PrecisionEdit"), typed);
    ApplyPrecisionText("");
    for (int n = 1; n <= typed.size(); ++n)
      ApplyPrecisionText(typed.left(n));
    PrecisionText = typed;
  }
  void ApplyPrecisionText(const QString &text) {
    const TReading read = Read(text, Point);
    if (text.isEmpty())
      Precision = 0;
    else if (text != "-" && read.Number && read.Value >= 0 && read.Value <= 9 &&
             read.Value == std::trunc(read.Value))
      Precision = int(read.Value);
  }

  // The precision's arrows: a left press or a key steps the precision; any press
  // rewrites every group with it.
  void StepPrecision() {
    const int step = Pick(2) ? 1 : -1;
    const int how = Pick(3);
    switch (how) {
    case 0:
      Log += QString(" key %1 in PrecisionEdit").arg(step > 0 ? "Up" : "Down");
      Key(Edit("PrecisionEdit"), step > 0 ? Qt::Key_Up : Qt::Key_Down);
      break;
    case 1:
      Log += QString(" click %1 of UpDown11").arg(step > 0 ? "up" : "down");
      Click(Arrows("UpDown11"), Qt::LeftButton, QPoint(9, step > 0 ? 4 : 15));
      break;
    default:
      Log += " right click UpDown11";
      Click(Arrows("UpDown11"), Qt::RightButton, QPoint(9, 4));
      for (int g = 0; g < 6; ++g)
        Recomputed(g);
      return;
    }
    const TReading read = Read(PrecisionText, Point);
    const bool number =
        read.Number && !PrecisionText.trimmed().isEmpty() && PrecisionText.trimmed() != "-";
    const double from = number ? read.Value : PrecisionPosition;
    const double to = std::clamp(from + step, 0.0, 9.0);
    // A precision beyond 0 to 9 stays as typed when stepped further out.
    const bool out = (from > 9 && step > 0) || (from < 0 && step < 0);
    if (!out && (how == 0 || to != from)) {
      PrecisionText = StepText(to, Point);
      PrecisionPosition = int(std::trunc(to));
      ApplyPrecisionText(PrecisionText);
    }
    for (int g = 0; g < 6; ++g)
      Recomputed(g);
  }

  // Another unit's whole result typed back as that unit's input: the first unit's
  // output comes back to the first input within what the precision shows.
  void RoundTrip() {
    const int g = Pick(6);
    TGroupModel &m = Groups[g];
    const TReading read = Read(m.Text, Point);
    const int to = Pick(Group(g).UnitCount);
    const QString whole = Output(g, to)->toolTip();
    if (!read.Number || whole.isEmpty() || whole.size() > 10 || to == m.Chosen)
      return ChooseUnit();
    const int from = m.Chosen;
    // The whole result was written with the group's precision then.
    const int p = m.WrittenPrecision;
    Log += QString(" round trip %1 -> %2 ('%3')").arg(from).arg(to).arg(whole);
    Click(Radio(g, to), Qt::LeftButton, QPoint(5, 8));
    TypeInto(Input(g), whole);
    m.Chosen = to;
    m.Text = whole;
    m.WrittenPrecision = Precision;
    m.Refused.clear();
    const TReading back = Read(Output(g, from)->toolTip(), Point);
    ASSERT_TRUE(back.Number) << Output(g, from)->toolTip().toStdString();
    // The text typed back was rounded to half a unit of its last decimal, which the
    // conversion back scales by the factor between the units; the result is
    // rounded again with the precision now.
    const double scale = std::abs(Converted(g, to, from, 1) - Converted(g, to, from, 0));
    const double allowed = 0.5 * std::pow(10.0, -p) * scale + 0.5 * std::pow(10.0, -Precision);
    EXPECT_NEAR(back.Value, read.Value,
                allowed * 1.0001 + kFactorError * 2 * std::abs(read.Value) + 1e-9)
        << Group(g).Units[from].OutputName;
  }

  void Step() {
    switch (Pick(10)) {
    case 0:
    case 1:
      return ChooseUnit();
    case 2:
    case 3:
    case 4:
      return TypeNumber();
    case 5:
      return StepArrows();
    case 6:
      return Pick(3) ? TypePrecision() : PasteLetters();
    case 7:
      return StepPrecision();
    case 8:
      return RoundTrip();
    default: { // another page and back
      const int other = Pick(2) ? TForm1::CalendarPage : TForm1::QZOriginalPage;
      Log += QString(" visit page %1").arg(other);
      Form->PageControl1->setCurrentIndex(other);
      Form->PageControl1->setCurrentIndex(TForm1::ConversionPage);
    }
    }
  }

  // --- What the user sees, against the model ---

  void CheckGroup(int g) {
    const TConversionGroupControls &group = Group(g);
    const TGroupModel &m = Groups[g];
    SCOPED_TRACE(group.EditName);
    ASSERT_EQ(Input(g)->text().toStdString(), m.Text.toStdString());
    for (int u = 0; u < group.UnitCount; ++u)
      ASSERT_EQ(Radio(g, u)->isChecked(), u == m.Chosen) << group.Units[u].RadioName;
    const TReading read = Read(m.Text, Point);
    const bool inRange = read.Number && std::abs(read.Value) <= kInputLimit;
    if (!inRange) {
      for (int u = 0; u < group.UnitCount; ++u) {
        EXPECT_EQ(Output(g, u)->text().toStdString(), "") << group.Units[u].OutputName;
        EXPECT_EQ(Output(g, u)->toolTip().toStdString(), "") << group.Units[u].OutputName;
      }
      const QString tip = Input(g)->toolTip();
      const QString why = !m.Refused.isEmpty() ? "\"" + m.Refused + "\" is not taken here."
                          : read.Number ? QString::fromLatin1(group.Caption) + " must be between"
                                        : QString::fromLatin1(group.Caption) + ": \"" + m.Text +
                                              "\" is not a number.";
      EXPECT_TRUE(tip.startsWith(why)) << tip.toStdString() << " / " << why.toStdString();
      return;
    }
    const int p = m.WrittenPrecision;
    const QRegularExpression form(QStringLiteral("^-?\\d+") +
                                  (p > 0 ? QString("\\%1\\d{%2}").arg(Point).arg(p) : "") + "$");
    const double half = 0.5 * std::pow(10.0, -p);
    for (int u = 0; u < group.UnitCount; ++u) {
      SCOPED_TRACE(group.Units[u].OutputName);
      const double expected = Converted(g, m.Chosen, u, read.Value);
      const QString whole = Output(g, u)->toolTip();
      ASSERT_TRUE(form.match(whole).hasMatch()) << whole.toStdString() << " at precision " << p;
      const double value = Read(whole, Point).Value;
      ASSERT_NEAR(value, expected, half * 1.0001 + kFactorError * std::abs(expected) + 1e-9);
      // The box shows the whole value, or what fits of it: fewer decimals, or the
      // exponent form.
      QString shown = Output(g, u)->text().trimmed();
      if (shown == whole)
        continue;
      shown.replace(Point, '.');
      bool ok = false;
      const double near = QLocale::c().toDouble(shown, &ok);
      ASSERT_TRUE(ok) << shown.toStdString();
      const qsizetype e = shown.indexOf('e');
      const QString mantissa = e < 0 ? shown : shown.left(e);
      const qsizetype dot = mantissa.indexOf('.');
      const int decimals = dot < 0 ? 0 : int(mantissa.size() - dot - 1);
      ASSERT_LT(decimals, e < 0 ? p : 15) << shown.toStdString();
      const double allowed = e < 0 ? 0.5 * std::pow(10.0, -decimals)
                                   : 0.5 * std::pow(10.0, -decimals) * std::abs(value);
      ASSERT_NEAR(near, value, allowed * 1.0001 + 1e-9 * std::abs(value)) << shown.toStdString();
    }
  }

  void CheckScreen() {
    ASSERT_EQ(Form->PageControl1->currentIndex(), TForm1::ConversionPage);
    for (int g = 0; g < 6; ++g)
      ASSERT_NO_FATAL_FAILURE(CheckGroup(g));
    ASSERT_EQ(Edit("PrecisionEdit")->text().toStdString(), PrecisionText.toStdString());
    ASSERT_EQ(Form->ConversionPrecision, Precision);
  }

  QLocale Saved;
  QChar Point;
  std::mt19937 Random;
  std::array<TGroupModel, 6> Groups{};
  int Precision = 8, PrecisionPosition = 8;
  QString PrecisionText = "8";
  QString Log;
};

} // namespace

TEST_P(ConvertSession, EveryPathShowsItsConversion) {
  SCOPED_TRACE(SessionSeedTrace(std::get<1>(GetParam())) + " in the " +
               kLocales[std::get<0>(GetParam())] + " locale");
  ASSERT_NO_FATAL_FAILURE(CheckScreen());
  TSessionTrail trail;
  const auto where = [&](int step) { return trail.Where(step); };
  for (int step = 1; step <= kSteps; ++step) {
    Log.clear();
    Dialogs.Shown.clear();
    Step();
    trail.Add(step, Log);
    ASSERT_FALSE(HasFatalFailure()) << where(step);
    CheckScreen();
    ASSERT_FALSE(HasFatalFailure()) << where(step);
    ASSERT_FALSE(HasFailure()) << where(step);
    // Nothing on this page shows a message box.
    ASSERT_TRUE(Dialogs.Shown.isEmpty())
        << Dialogs.Shown[0].Text.toStdString() << " " << where(step);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ConvertSession,
                         ::testing::Combine(::testing::Range(0, int(std::size(kLocales))),
                                            ::testing::ValuesIn(SessionSeeds())),
                         [](const ::testing::TestParamInfo<std::tuple<int, unsigned>> &info) {
                           return std::string(std::get<0>(info.param) ? "German" : "C") + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

namespace {
class ConvertSessionCase : public WindowFixture {
protected:
  void SetUp() override {
    Saved = QLocale();
    QLocale::setDefault(QLocale::c());
    WindowFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(NotTheFirstStart());
    ASSERT_EQ(Create(), -1) << "the creation ended the program";
    Form->show();
    Form->PageControl1->setCurrentIndex(TForm1::ConversionPage);
    Settle();
  }
  void TearDown() override {
    WindowFixture::TearDown();
    QLocale::setDefault(Saved);
  }
  QLocale Saved;
};
} // namespace

// Shrunk from the sessions: the arrows step from what the box reads, also when
// their last step left them at an end of their range and the box was typed over
// since; a click on the arrow towards that end is not refused.
TEST_F(ConvertSessionCase, AClickedArrowStepsFromWhatTheBoxReads) {
  auto *precision = PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "PrecisionEdit");
  auto *precisionArrows = PageControl<TEditUpDown>(*Form, TForm1::ConversionPage, "UpDown11");
  Key(precision, Qt::Key_Up); // 8 to 9, the arrows' top
  ASSERT_EQ(precision->text(), "9");
  precision->setText("5");
  Click(precisionArrows, Qt::LeftButton, QPoint(9, 4));
  EXPECT_EQ(precision->text(), "6");
  EXPECT_EQ(Form->ConversionPrecision, 6);
  EXPECT_EQ(PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "CenEdit1")->text(), "0.000000");

  auto *distance = PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "DistanceEdit");
  auto *distanceArrows = PageControl<TEditUpDown>(*Form, TForm1::ConversionPage, "UpDown2");
  distance->setText("-32000");
  Click(distanceArrows, Qt::LeftButton, QPoint(9, 15)); // held at the bottom
  ASSERT_EQ(distance->text(), "-32000");
  distance->setText("12.5");
  Click(distanceArrows, Qt::LeftButton, QPoint(9, 15));
  EXPECT_EQ(distance->text(), "11.5");
}

// Shrunk from the sessions: a step whose number has more decimals than the box's
// ten characters hold writes it rounded to what fits, not cut short.
TEST_F(ConvertSessionCase, AStepFitsItsNumberIntoTheBox) {
  auto *area = PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "AreaEdit");
  area->setText("0.18587111");
  Key(area, Qt::Key_Down);
  EXPECT_EQ(area->text(), "-0.8141289");
  auto *weight = PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "WeightEdit");
  weight->setText("3.25e-9");
  Key(weight, Qt::Key_Up);
  EXPECT_EQ(weight->text(), "1");
  EXPECT_EQ(PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "OuncesEdit1")->toolTip(),
            "1.00000000");
}

// Random sessions of the unit conversion window: families chosen on their tabs,
// units clicked in the list, values typed key by key, refused keys and texts, and
// the arrows clicked. The test keeps its own model (the family, the unit chosen,
// the text of the value, the arrows' position) and after every step compares the
// whole list of results with its own conversion from the units' definitions.
namespace {

struct TWindowUnit {
  const char *Name;
  double Size; // in the family's base unit; temperatures by formula
};
struct TWindowFamily {
  const char *Name;
  std::vector<TWindowUnit> Units;
};
const TWindowFamily kWindowFamilies[] = {
    {"Area",
     {{"Square Millimeters", 1e-6},
      {"Square Centimeters", 1e-4},
      {"Square Meters", 1},
      {"Hectares", 1e4},
      {"Square Kilometers", 1e6},
      {"Square Inches", 0.0254 * 0.0254},
      {"Square Feet", 0.3048 * 0.3048},
      {"Square Yards", 0.9144 * 0.9144},
      {"Acres", 4840 * 0.9144 * 0.9144},
      {"Square Miles", 1609.344 * 1609.344}}},
    {"Distance",
     {{"Millimeters", 1e-3},
      {"Centimeters", 1e-2},
      {"Meters", 1},
      {"Kilometers", 1e3},
      {"Inches", 0.0254},
      {"Feet", 0.3048},
      {"Yards", 0.9144},
      {"Miles", 1609.344},
      {"Nautical Miles", 1852}}},
    {"Mass",
     {{"Milligrams", 1e-6},
      {"Grams", 1e-3},
      {"Kilograms", 1},
      {"Metric Tons", 1e3},
      {"Ounces", 0.45359237 / 16},
      {"Pounds", 0.45359237},
      {"Stones", 0.45359237 * 14},
      {"Short Tons", 0.45359237 * 2000},
      {"Long Tons", 0.45359237 * 2240}}},
    {"Time",
     {{"Milliseconds", 1e-3},
      {"Seconds", 1},
      {"Minutes", 60},
      {"Hours", 3600},
      {"Days", 86400},
      {"Weeks", 7 * 86400},
      {"Fortnights", 14 * 86400},
      {"Julian Years", 365.25 * 86400}}},
    {"Volume",
     {{"Milliliters", 1e-6},
      {"Liters", 1e-3},
      {"Cubic Meters", 1},
      {"Cubic Inches", 0.0254 * 0.0254 * 0.0254},
      {"Cubic Feet", 0.3048 * 0.3048 * 0.3048},
      {"UK Pints", 4.54609e-3 / 8},
      {"UK Gallons", 4.54609e-3},
      {"US Pints", 231 * 0.0254 * 0.0254 * 0.0254 / 8},
      {"US Gallons", 231 * 0.0254 * 0.0254 * 0.0254}}},
    {"Temperature", {{"Celsius", 0}, {"Fahrenheit", 0}, {"Kelvin", 0}, {"Rankine", 0}}},
};

double WindowKelvin(const QString &unit, double x) {
  if (unit == "Celsius")
    return x + 273.15;
  if (unit == "Fahrenheit")
    return (x + 459.67) / 1.8;
  if (unit == "Rankine")
    return x / 1.8;
  return x;
}
double WindowFromKelvin(const QString &unit, double k) {
  if (unit == "Celsius")
    return k - 273.15;
  if (unit == "Fahrenheit")
    return k * 1.8 - 459.67;
  if (unit == "Rankine")
    return k * 1.8;
  return k;
}

class ConvertWindowSession : public ::testing::TestWithParam<std::tuple<int, unsigned>> {
protected:
  void SetUp() override {
    Saved = QLocale();
    QLocale::setDefault(QLocale(QString::fromLatin1(kLocales[std::get<0>(GetParam())])));
    Point = QLocale().decimalPoint().at(0);
    Random.seed(std::get<1>(GetParam()));
    Rates = EuroRates;
    EuroRates = ShippedEuroRates();
    Form = std::make_unique<TConvertForm1>();
    Form->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    Form.reset();
    EuroRates = Rates;
    QLocale::setDefault(Saved);
  }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }

  // The family's units as the list shows them: by name, whatever the case.
  QStringList SortedUnits() const {
    QStringList names;
    for (const TWindowUnit &unit : kWindowFamilies[Family].Units)
      names << QString::fromLatin1(unit.Name);
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
      return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
  }
  double Convert(const QString &from, const QString &to, double x) const {
    const TWindowFamily &family = kWindowFamilies[Family];
    if (QString::fromLatin1(family.Name) == "Temperature")
      return WindowFromKelvin(to, WindowKelvin(from, x));
    double fromSize = 0, toSize = 0;
    for (const TWindowUnit &unit : family.Units) {
      if (from == QString::fromLatin1(unit.Name))
        fromSize = unit.Size;
      if (to == QString::fromLatin1(unit.Name))
        toSize = unit.Size;
    }
    return x * fromSize / toSize;
  }

  void ChooseFamily() {
    const int before = Family;
    Family = Pick(int(std::size(kWindowFamilies)));
    const QString name = QString::fromLatin1(kWindowFamilies[Family].Name);
    Log += " tab " + name;
    int tab = -1;
    for (int t = 0; t < Form->ConvFamilies->count(); ++t)
      if (Form->ConvFamilies->tabText(t) == name)
        tab = t;
    ASSERT_GE(tab, 0) << name.toStdString();
    Click(Form->ConvFamilies, Qt::LeftButton, Form->ConvFamilies->tabRect(tab).center());
    // Another family lists its units with the first chosen; the same tab again
    // changes nothing.
    if (Family != before || Fresh)
      Chosen = 0;
    Fresh = false;
  }
  void ChooseUnit() {
    const int row = Pick(int(SortedUnits().size()));
    Log += " unit " + SortedUnits()[row];
    QListWidgetItem *item = Form->ConvTypes->item(row);
    ASSERT_NE(item, nullptr);
    Form->ConvTypes->scrollToItem(item);
    Click(Form->ConvTypes->viewport(), Qt::LeftButton,
          Form->ConvTypes->visualItemRect(item).center());
    Chosen = row;
  }
  void TypeValue() {
    QString typed, kept;
    switch (Pick(6)) {
    case 0: { // a letter in the middle: the box refuses it and keeps the rest
      kept = QStringList({"12", "-3" + QString(Point) + "5", "7e2", "0"})[Pick(4)];
      const int at = 1 + Pick(int(kept.size()));
      typed = kept.left(at) + "x" + kept.mid(at);
      break;
    }
    case 1:
      typed = kept = QStringList({"1e", "-2e", "+", "-", "", "1e101"})[Pick(6)];
      break;
    default: {
      const QChar point = Pick(2) ? Point : QChar('.');
      const QString sign = Pick(3) == 0 ? "-" : "";
      typed = kept = Pick(2) ? sign + QString::number(Pick(100000))
                             : sign + QString::number(Pick(1000)) + point +
                                   QString::number(Pick(10000)) +
                                   (Pick(3) ? "" : "e" + QString::number(Pick(99)));
    }
    }
    Log += " type '" + typed + "'";
    Key(Form->ConvValue, Qt::Key_A, QString(), Qt::ControlModifier);
    Key(Form->ConvValue, Qt::Key_Backspace);
    for (const QChar c : typed)
      Key(Form->ConvValue, KeyOf(c), QString(c));
    Text = kept;
  }
  // The window's arrows step from the number the box reads, else from their own
  // place, and write the number into the box; the right button writes "0" and
  // leaves the place.
  void Arrows() {
    switch (Pick(3)) {
    case 0:
    case 1: {
      const int step = Pick(2) ? 1 : -1;
      Log += step > 0 ? " arrow up" : " arrow down";
      Click(Form->ConvValueIncDec, Qt::LeftButton, QPoint(9, step > 0 ? 5 : 18));
      const TReading read = Read(Text, Point);
      const bool number = read.Number && !Text.trimmed().isEmpty() && Text.trimmed() != "-" &&
                          Text.trimmed() != "+" && std::isfinite(read.Value);
      const double from = number ? read.Value : Position;
      // A number beyond the arrows' range stays as typed when stepped further out.
      if ((from > kArrowLimit && step > 0) || (from < -kArrowLimit && step < 0))
        break;
      const double to = std::clamp(from + step, double(-kArrowLimit), double(kArrowLimit));
      if (to != from) {
        Text = StepText(to, Point, Form->ConvValue->maxLength());
        Position = int(std::trunc(to));
      }
      break;
    }
    default:
      Log += " right click arrows";
      Click(Form->ConvValueIncDec, Qt::RightButton, QPoint(9, 5));
      Text = "0";
    }
  }

  void CheckWindow() {
    ASSERT_EQ(Form->ConvFamilies->tabText(Form->ConvFamilies->currentIndex()).toStdString(),
              kWindowFamilies[Family].Name);
    const QStringList units = SortedUnits();
    QStringList listed;
    for (int row = 0; row < Form->ConvTypes->count(); ++row)
      listed << Form->ConvTypes->item(row)->text();
    ASSERT_EQ(listed.join(" | ").toStdString(), units.join(" | ").toStdString());
    ASSERT_EQ(Form->ConvTypes->currentRow(), Chosen);
    ASSERT_EQ(Form->ConvValue->text().toStdString(), Text.toStdString());
    QStringList lines;
    for (int row = 0; row < Form->ConvResults->count(); ++row)
      lines << Form->ConvResults->item(row)->text();
    const TReading read = Read(Text, Point);
    if (!read.Number || std::abs(read.Value) > kInputLimit) {
      ASSERT_EQ(lines.size(), 1) << lines.join(" | ").toStdString();
      const QString why = read.Number ? QString("Value must be between")
                                      : "Value: \"" + Text + "\" is not a number.";
      ASSERT_TRUE(lines[0].startsWith(why)) << lines[0].toStdString();
      return;
    }
    ASSERT_EQ(lines.size(), units.size()) << lines.join(" | ").toStdString();
    const QRegularExpression form(QString("^(-?\\d+\\%1\\d{4}) (.+)$").arg(Point));
    for (int row = 0; row < units.size(); ++row) {
      const QRegularExpressionMatch match = form.match(lines[row]);
      ASSERT_TRUE(match.hasMatch()) << lines[row].toStdString();
      ASSERT_EQ(match.captured(2).toStdString(), units[row].toStdString());
      const double expected = Convert(units[Chosen], units[row], read.Value);
      ASSERT_NEAR(Read(match.captured(1), Point).Value, expected,
                  0.5e-4 * 1.0001 + 1e-12 * std::abs(expected))
          << lines[row].toStdString();
    }
  }

  QLocale Saved;
  QChar Point;
  std::mt19937 Random;
  const TEuroFamilyRegistration Euro;
  const TStandardFamiliesRegistration Standard;
  TEuroRateTable Rates;
  std::unique_ptr<TConvertForm1> Form;
  int Family = 0, Chosen = 0, Position = 1;
  bool Fresh = true; // still on the currencies the window opens with
  QString Text = "1";
  QString Log;
};

} // namespace

TEST_P(ConvertWindowSession, EveryPathListsItsConversions) {
  SCOPED_TRACE(SessionSeedTrace(std::get<1>(GetParam())) + " in the " +
               kLocales[std::get<0>(GetParam())] + " locale");
  TSessionTrail trail;
  const auto where = [&](int step) { return trail.Where(step); };
  for (int step = 1; step <= kSteps; ++step) {
    Log.clear();
    // The window opens on the currencies, whose rates the test does not model:
    // the session starts on another family.
    switch (step == 1 ? 0 : Pick(6)) {
    case 0:
      ChooseFamily();
      break;
    case 1:
      ChooseUnit();
      break;
    case 2:
    case 3:
      TypeValue();
      break;
    default:
      Arrows();
    }
    trail.Add(step, Log);
    ASSERT_FALSE(HasFatalFailure()) << where(step);
    CheckWindow();
    ASSERT_FALSE(HasFailure()) << where(step);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ConvertWindowSession,
                         ::testing::Combine(::testing::Range(0, int(std::size(kLocales))),
                                            ::testing::ValuesIn(SessionSeeds())),
                         [](const ::testing::TestParamInfo<std::tuple<int, unsigned>> &info) {
                           return std::string(std::get<0>(info.param) ? "German" : "C") + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });
