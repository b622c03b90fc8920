// The program's number paths in the locale the process runs in, which no test
// here pins: the default run is the machine's, and ./test runs them again under
// German and French, where "," is the decimal point and the C library's printf
// and strtod write and read "6,5". Expected texts are the C locale's with "."
// standing for the locale's decimal point.
#include "app/PagesOnFirstVisit.h"
#include "globe/Globe4.h"
#include "support/PageControls.h"
#include "support/TypedKeys.h"
#include "support/WindowFixture.h"
#include "tools/ConversionPage.h"
#include "tools/ConvertItUnit.h"
#include "tools/EditUpDown.h"
#include "tools/EuroConv.h"
#include "tools/Fc_unit1.h"
#include "tools/StdConvs.h"
#include "ui/components/AlignEdit.h"
#include "ui/components/CurrEdit.h"
#include "ui/components/VtCalc.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

namespace {

// "6.5" as the locale writes it.
QString InLocale(const char *cText) {
  return QString::fromLatin1(cText).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// A left click on an arrow, as the window system delivers it.
void Click(QWidget *w, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, {});
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, {}, {});
  QApplication::sendEvent(w, &release);
}

// The calculator's keys as typed, its memory keys and the clipboard's text.
struct TCalcCase {
  const char *Keys; // typed keys; "M" stores the display, "P" adds it, "R" recalls
  const char *Shows;
  double Reads;
};

const TCalcCase kCalcCases[] = {
    {"7+1=", "8", 8},
    {"6,5*2=", "13", 13},
    {"6.5*2=", "13", 13},
    {"1/3=", "0.333333333333333", 0.333333333333333},
    {"0,1+0,2=", "0.3", 0.3},
    {"2Q", "1.4142135623731", 1.4142135623731},
    {"1/8=", "0.125", 0.125},
    {"12,5_", "-12.5", -12.5},
    {"200+10%", "220", 220},
    {"1234567*1000000000=", "1.234567E15", 1.234567e15},
    {"1/100000=", "1E-5", 1e-5},
    {"6,5MC2,5P0R", "9", 9},
    {"0,25MC7R", "0.25", 0.25},
};

} // namespace

// The arithmetic and the display of the calculator, as its keys drive it: what it
// shows is in the locale, and reads back as the number it showed.
TEST(CalculatorInTheLocale, KeysShowAndReadBackTheNumber) {
  TCalculatorPanel panel(nullptr, TCalcPanelLayout::clDialog);
  for (TCalcButton *key : panel.Keys())
    key->PressWait = nullptr;
  for (const TCalcCase &c : kCalcCases) {
    panel.ClearCalculator();
    panel.Engine().SetMemory(0);
    for (const char k : std::string(c.Keys)) {
      if (k == 'M' || k == 'P' || k == 'R')
        panel.CalcButtonClicked(panel.Key(k == 'M' ? 24 : k == 'P' ? 23 : 25));
      else
        panel.HandleCalcKeyPress(QLatin1Char(k));
    }
    EXPECT_EQ(panel.DisplayText().toStdString(), InLocale(c.Shows).toStdString()) << c.Keys;
    EXPECT_EQ(static_cast<double>(panel.DisplayedNumber()), c.Reads) << c.Keys;
    // Shown again, the number keeps its text.
    const QString shown = panel.DisplayText();
    panel.ShowNumber(static_cast<double>(panel.DisplayedNumber()));
    EXPECT_EQ(panel.DisplayText().toStdString(), shown.toStdString()) << c.Keys;
  }
}

TEST(CalculatorInTheLocale, PastedNumbers) {
  TCalculatorPanel panel(nullptr, TCalcPanelLayout::clPopup);
  QString clipboard;
  panel.Engine().ClipboardText = [&clipboard] { return clipboard; };
  const struct {
    QString Pasted;
    const char *Shows;
  } cases[] = {
      {InLocale("12.5"), "12.5"},   {QStringLiteral("12.5"), "12.5"},
      {QStringLiteral(" 7 "), "7"}, {QStringLiteral("1e3"), "1000"},
      {QStringLiteral("abc"), "0"},
  };
  for (const auto &c : cases) {
    clipboard = c.Pasted;
    panel.ProcessCalcKey(QChar(TCalcEngine::kPaste));
    EXPECT_EQ(panel.DisplayText().toStdString(), InLocale(c.Shows).toStdString())
        << c.Pasted.toStdString();
  }
}

namespace {
// The calculator edit in a window, its calculator's keys not waiting.
class CalcEditInTheLocale : public ::testing::Test {
protected:
  void SetUp() override {
    Edit = new TVtCalcEdit(&Window);
    Edit->setGeometry(20, 20, 163, 22);
    Edit->SetDecimalPlaces(4);
    Edit->PopupScreen = QRect(0, 0, 1280, 1024);
    for (TCalcButton *key : static_cast<TPopupCalculator *>(Edit->Popup())->Calculator()->Keys())
      key->PressWait = nullptr;
    SetComponentBeep([] {});
    Window.show();
    Window.activateWindow();
    Edit->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
  void TearDown() override { SetComponentBeep(nullptr); }
  QWidget Window;
  TVtCalcEdit *Edit = nullptr;
};
} // namespace

// What the user types into the edit, then works in its calculator (Alt+Down),
// comes back into the edit in the locale and is the edit's value.
TEST_F(CalcEditInTheLocale, TheCalculatorsResultIsTheEditsNumber) {
  const struct {
    QString Typed;
    const char *Keys, *Text;
    double Value;
  } cases[] = {
      {"7", "+1=", "8", 8},
      {InLocale("6.5"), "*2\r", "13", 13},
      {"6.5", "*2=", "13", 13},
      {"1", "/3=", "0.333333333333333", 0.333333333333333},
      {InLocale("12.5"), "*2=", "25", 25},
  };
  for (const auto &c : cases) {
    Edit->SetText(QString());
    Type(Edit, c.Typed);
    Key(Edit, Qt::Key_Down, {}, Qt::AltModifier);
    ASSERT_TRUE(Edit->IsPopupOpen()) << c.Keys;
    EXPECT_EQ(Edit->Popup()->PopupText().toStdString(),
              InLocale(c.Typed.toLatin1().constData()).toStdString());
    Type(Edit, QString::fromLatin1(c.Keys));
    EXPECT_FALSE(Edit->IsPopupOpen()) << c.Keys;
    EXPECT_EQ(Edit->Text().toStdString(), InLocale(c.Text).toStdString()) << c.Keys;
    EXPECT_EQ(static_cast<double>(Edit->Value()), c.Value) << c.Keys;
  }
}

// Ctrl+V while the calculator is open pastes the clipboard's number into the
// calculator (in the locale or with "."), where the next key goes on with it; the
// edit's own text is not touched until the calculator hands its result back.
TEST_F(CalcEditInTheLocale, CtrlVPastesIntoTheOpenCalculator) {
  const struct {
    QString Clipboard;
    const char *Before, *Shown, *After, *Text;
  } cases[] = {
      {InLocale("2.5"), "4*", "2.5", "=", "10"},
      {"2.5", "4*", "2.5", "=", "10"},
      {" 3 ", "1+", "3", "\r", "4"},
      {"abc", "7+", "0", "=", "7"},
  };
  for (const auto &c : cases) {
    Edit->SetText(QString());
    QGuiApplication::clipboard()->setText(c.Clipboard);
    Key(Edit, Qt::Key_Down, {}, Qt::AltModifier);
    ASSERT_TRUE(Edit->IsPopupOpen()) << c.Before;
    Type(Edit, QString::fromLatin1(c.Before));
    Key(Edit, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    ASSERT_TRUE(Edit->IsPopupOpen()) << c.Before;
    EXPECT_EQ(Edit->Popup()->PopupText().toStdString(), InLocale(c.Shown).toStdString())
        << c.Clipboard.toStdString();
    Type(Edit, QString::fromLatin1(c.After));
    EXPECT_FALSE(Edit->IsPopupOpen()) << c.Before;
    EXPECT_EQ(Edit->Text().toStdString(), InLocale(c.Text).toStdString())
        << c.Clipboard.toStdString();
  }
}

namespace {
// The unit conversion window over the program's registry and the shipped rates,
// with the beeps counted.
class UnitWindowArrows : public ::testing::Test {
protected:
  void SetUp() override {
    Rates = EuroRates;
    EuroRates = ShippedEuroRates();
    SetComponentBeep([this] { ++Beeps; });
    Form = std::make_unique<TConvertForm1>();
    Form->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    Form.reset();
    SetComponentBeep(nullptr);
    EuroRates = Rates;
  }
  void Arrow(int step) { Click(Form->ConvValueIncDec, QPoint(9, step > 0 ? 5 : 18)); }
  QString Pounds() const {
    for (int row = 0; row < Form->ConvResults->count(); ++row)
      if (Form->ConvResults->item(row)->text().endsWith(QLatin1String(" British Pounds")))
        return Form->ConvResults->item(row)->text();
    return QString();
  }
  const TEuroFamilyRegistration Euro;
  const TStandardFamiliesRegistration Standard;
  TEuroRateTable Rates;
  std::unique_ptr<TConvertForm1> Form;
  int Beeps = 0;
};

// A box's text, an arrow, what the box then holds and whether it beeped.
struct TArrowCase {
  QString Typed;
  int Step;
  QString Then;
  bool Beeps;
};
} // namespace

// The arrows step by one from the number the box reads, as typed in the locale or
// with "."; a number beyond their range comes in at its nearer end, and an arrow
// leading further out beeps and leaves it as typed.
TEST_F(UnitWindowArrows, StepFromTheNumberInTheBox) {
  const TArrowCase cases[] = {
      {"50", 1, "51", false},
      {"50", -1, "49", false},
      {"1.5", -1, InLocale("0.5"), false},
      {InLocale("1.5"), 1, InLocale("2.5"), false},
      {"1e3", 1, "1001", false},
      {"-7", -1, "-8", false},
      {"99999999", 1, "99999999", true},
      {"99999999", -1, "32000", false},
      {"-99999999", -1, "-99999999", true},
      {"-99999999", 1, "-32000", false},
      {"32000", -1, "31999", false},
  };
  for (const TArrowCase &c : cases) {
    Form->ConvValue->setText(c.Typed);
    const int beeps = Beeps;
    Arrow(c.Step);
    EXPECT_EQ(Form->ConvValue->text().toStdString(), c.Then.toStdString())
        << c.Typed.toStdString() << " " << c.Step;
    EXPECT_EQ(Beeps - beeps, c.Beeps ? 1 : 0) << c.Typed.toStdString() << " " << c.Step;
  }
  // The results follow the stepped number.
  Form->ConvValue->setText("50");
  Arrow(1);
  EXPECT_EQ(Pounds().toStdString(), InLocale("51.0000 British Pounds").toStdString());
}

// A box that reads no number steps from the arrows' own place: where their last
// step left them.
TEST_F(UnitWindowArrows, ABoxWithoutANumberStepsFromTheArrowsPlace) {
  Form->ConvValue->setText("40");
  Arrow(1);
  EXPECT_EQ(Form->ConvValue->text().toStdString(), "41");
  for (const char *none : {"abc", "", "-"}) {
    Form->ConvValue->setText(QString::fromLatin1(none));
    Arrow(1);
    EXPECT_EQ(Form->ConvValue->text().toStdString(), "42") << none;
    Form->ConvValue->setText(QString::fromLatin1(none));
    Arrow(-1);
    EXPECT_EQ(Form->ConvValue->text().toStdString(), "41") << none;
  }
}

namespace {
class SundialMagnify : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
    ASSERT_EQ(Create(), -1);
    EnsurePageBuilt(*Form, TForm1::SunDialPage);
    Magnify = PageControl<QSpinBox>(*Form, TForm1::SunDialPage, "UpDown13");
    Globe = PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41");
  }
  double Scale() const { return static_cast<double>(Globe->Projection().ScaleFactor); }
  QSpinBox *Magnify = nullptr;
  TGlobe4 *Globe = nullptr;
};
} // namespace

// The Sundial's Magnify control is an up-down: its arrows and the Up and Down keys
// zoom by a twentieth, and nothing typed is read as a number, whatever the
// locale makes of it ("2.5" was 25 under German, "1,5" 15 under C), nor does
// Enter zoom without a step.
TEST_F(SundialMagnify, OnlyTheArrowsZoomInEveryLocale) {
  for (const QLocale &locale : {QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
    SCOPED_TRACE(locale.name().toStdString());
    Magnify->setLocale(locale);
    for (const char *typed : {"1,5\r", "2.5\r", "15\r", "-3\r", "abc\r"}) {
      const double before = Scale();
      const int position = Magnify->value();
      Type(Magnify, QString::fromLatin1(typed));
      QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
      QApplication::sendEvent(Magnify, &out);
      EXPECT_EQ(Scale(), before) << typed;
      EXPECT_EQ(Magnify->value(), position) << typed;
    }
    const double before = Scale();
    Key(Magnify, Qt::Key_Up);
    EXPECT_NEAR(Scale() / before, 1.05, 1e-12);
    Key(Magnify, Qt::Key_Down);
    Key(Magnify, Qt::Key_Down);
    EXPECT_NEAR(Scale() / before, 1 / 1.05, 1e-12);
    Key(Magnify, Qt::Key_Up);
    EXPECT_NEAR(Scale() / before, 1, 1e-12);
  }
}

namespace {
// The real main window's Convert page, and its calculator windows.
class ConvertPageInTheLocale : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    SetComponentBeep([this] { ++Beeps; });
    NotTheFirstStart();
    ASSERT_EQ(Create(), -1);
    EnsureAllPagesBuilt(*Form);
  }
  void TearDown() override {
    WindowFixture::TearDown();
    SetComponentBeep(nullptr);
  }
  QLineEdit *Box(const char *name) {
    return PageControl<QLineEdit>(*Form, TForm1::ConversionPage, name);
  }
  void Arrow(const char *upDown, int step) {
    Click(PageControl<TEditUpDown>(*Form, TForm1::ConversionPage, upDown),
          QPoint(9, step > 0 ? 4 : 15));
  }
  int Beeps = 0;
};
} // namespace

// The groups' arrows run from -32000 to 32000 and the precision's from 0 to 9: a
// number typed beyond them is never swapped for the far end of the range.
TEST_F(ConvertPageInTheLocale, ArrowsBeyondTheirRange) {
  const struct {
    const char *Box, *Arrows;
    TArrowCase Case;
  } cases[] = {
      {"TemperatureEdit", "UpDown1", {"99999999", 1, "99999999", true}},
      {"TemperatureEdit", "UpDown1", {"99999999", -1, "32000", false}},
      {"TemperatureEdit", "UpDown1", {"-99999999", -1, "-99999999", true}},
      {"TemperatureEdit", "UpDown1", {"-99999999", 1, "-32000", false}},
      {"TemperatureEdit", "UpDown1", {"32000.5", -1, InLocale("31999.5"), false}},
      {"DistanceEdit", "UpDown2", {"1.5", -1, InLocale("0.5"), false}},
      {"AreaEdit", "UpDown8", {"1e9", 1, "1e9", true}},
      {"PrecisionEdit", "UpDown11", {"12", 1, "12", true}},
      {"PrecisionEdit", "UpDown11", {"12", -1, "9", false}},
      {"PrecisionEdit", "UpDown11", {"-3", 1, "0", false}},
      {"PrecisionEdit", "UpDown11", {"5", 1, "6", false}},
  };
  for (const auto &c : cases) {
    QLineEdit *box = Box(c.Box);
    box->setText(c.Case.Typed);
    const int beeps = Beeps;
    Arrow(c.Arrows, c.Case.Step);
    EXPECT_EQ(box->text().toStdString(), c.Case.Then.toStdString())
        << c.Box << " " << c.Case.Typed.toStdString();
    EXPECT_EQ(Beeps - beeps, c.Case.Beeps ? 1 : 0) << c.Box << " " << c.Case.Typed.toStdString();
  }
  // "12" stays refused as a precision.
  Box("PrecisionEdit")->setText("12");
  Arrow("UpDown11", 1);
  EXPECT_FALSE(Box("PrecisionEdit")->toolTip().isEmpty());
}

// The Convert page writes its outputs in the locale.
TEST_F(ConvertPageInTheLocale, OutputsOfTheGroups) {
  Box("PrecisionEdit")->setText("2");
  Box("TemperatureEdit")->setText(InLocale("36.6"));
  EXPECT_EQ(Box("FahEdit1")->text().trimmed().toStdString(), InLocale("97.88").toStdString());
  EXPECT_EQ(Box("KelEdit1")->text().trimmed().toStdString(), InLocale("309.75").toStdString());
}

// The loan of the financial calculator: 10000 at 6,5 % over twelve monthly
// payments, typed in the locale.
TEST_F(ConvertPageInTheLocale, TheLoanCase) {
  PageControl<QPushButton>(*Form, TForm1::ConversionPage, "BitBtn2")->click();
  Settle();
  TFc_Form1 *f = Form->Conversion().FinancialCalculator();
  ASSERT_NE(f, nullptr);
  f->Payment1Click();
  Type(f->InputEdit1, "10000");
  Type(f->InputEdit2, InLocale("6.5"));
  Type(f->InputEdit3, "12");
  Type(f->InputEdit4, "12");
  f->CalcBtn->click();
  EXPECT_EQ(f->ResultEdit->text().toStdString(), InLocale("862.96").toStdString());
  f->close();
}
