/*
 * Tests the conversion calculator window (TConvertForm1) and the Convert page button that opens
 * it. The fixture pins the default locale to en_GB and swaps the global EuroRates table for
 * ShippedEuroRates(), restoring both after each test. It also holds a TEuroFamilyRegistration and
 * a TStandardFamiliesRegistration for its whole life. Each test drives the window through its
 * widgets: the family tabs, the unit list, the value edit, the up-down and the result list. It
 * then reads the result list back line by line. The last test uses the main-window fixture instead
 * and checks that the window is made on the first click and reused afterwards.
 */
#include "app/PagesOnFirstVisit.h"
#include "support/PageControls.h"
#include "support/WindowFixture.h"
#include "tools/ConversionPage.h"
#include "tools/ConvertItUnit.h"
#include "tools/EditUpDown.h"
#include "tools/EuroConv.h"
#include "tools/StdConvs.h"
#include "ui/components/CurrEdit.h"
#include "ui/components/VtCalc.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>

namespace {

// Returns the row texts in list order, so a test can compare the whole list or search it.
QStringList Lines(QListWidget *list) {
  QStringList lines;
  for (int row = 0; row < list->count(); ++row)
    lines << list->item(row)->text();
  return lines;
}

// The window over the program's registry with the seven families, in a pinned
// locale and with the shipped euro rates.
class ConvertForm : public ::testing::Test {
protected:
  void SetUp() override {
    // en_GB fixes "." as the decimal point and "," as the thousands separator, and expected texts
    // such as "1,234.5679" rely on both.
    Saved = QLocale();
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    // Tests write into the global table (the bad-rate test zeroes an entry), so the caller's table
    // is kept for TearDown.
    Rates = EuroRates;
    EuroRates = ShippedEuroRates();
    // The window is made only after the shipped rates are in place, so its first fill uses them.
    Form = std::make_unique<TConvertForm1>();
    Form->show();
    // Lets the show handling fill the list before the first assertion reads it.
    QApplication::processEvents();
  }
  void TearDown() override {
    // The window goes first, so nothing of it is left when the rates and the locale change back.
    Form.reset();
    EuroRates = Rates;
    QLocale::setDefault(Saved);
  }
  // Gives the first row whose text matches exactly, or -1 when no row matches.
  int RowOf(QListWidget *list, const QString &text) {
    for (int row = 0; row < list->count(); ++row)
      if (list->item(row)->text() == text)
        return row;
    return -1;
  }
  const TEuroFamilyRegistration Euro;
  const TStandardFamiliesRegistration Standard;
  QLocale Saved;
  TEuroRateTable Rates;
  std::unique_ptr<TConvertForm1> Form;
};

} // namespace

// The window opens on tab index 2, which is Euro in the alphabetical tab order, with British
// Pounds chosen and 1 in the value box.
TEST_F(ConvertForm, OpensOnTheEuroWithBritishPounds) {
  EXPECT_EQ(Form->windowTitle(), "Conversion Calculator");
  EXPECT_TRUE(Form->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(Form->size(), QSize(468, 396));
  QStringList tabs;
  for (int t = 0; t < Form->ConvFamilies->count(); ++t)
    tabs << Form->ConvFamilies->tabText(t);
  EXPECT_EQ(tabs,
            QStringList({"Area", "Distance", "Euro", "Mass", "Temperature", "Time", "Volume"}));
  EXPECT_EQ(Form->ConvFamilies->currentIndex(), 2);
  EXPECT_EQ(Form->ConvTypes->currentItem()->text(), "British Pounds");
  EXPECT_EQ(Form->ConvValue->text(), "1");

  const QStringList lines = Lines(Form->ConvResults);
  ASSERT_EQ(lines.size(), 23);
  QStringList units;
  // section(' ', 1) keeps everything after the first blank, so unit names of several words stay
  // whole.
  for (const QString &line : lines)
    units << line.section(' ', 1);
  QStringList sorted = units;
  // The comparison ignores case, so this only checks that the lines run in alphabetical order of
  // unit name.
  std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  EXPECT_EQ(units, sorted);
  EXPECT_EQ(units.first(), "Australian Dollars");
  EXPECT_TRUE(lines.contains("1.0000 British Pounds"));
  // Every line is the number with four decimals, a blank and the unit.
  for (const QString &line : lines)
    EXPECT_TRUE(QRegularExpression("^-?\\d+\\.\\d{4} \\S.*$").match(line).hasMatch())
        << line.toStdString();
}

TEST_F(ConvertForm, StandardFamiliesConvertExactly) {
  // No explicit recompute is called: choosing the row and setting the text are enough to refill
  // the list. Rankine is Kelvin times 1.8, so 373.15 gives 671.67.
  Form->ConvFamilies->setCurrentIndex(4); // Temperature
  Form->ConvTypes->setCurrentRow(RowOf(Form->ConvTypes, "Celsius"));
  Form->ConvValue->setText("100");
  const QStringList lines = Lines(Form->ConvResults);
  EXPECT_EQ(lines, QStringList({"100.0000 Celsius", "212.0000 Fahrenheit", "373.1500 Kelvin",
                                "671.6700 Rankine"}));
  // The value goes back to 1 before the family changes, so the distance lines are for one mile:
  // 1609.344 m, which is 63360 inches.
  Form->ConvValue->setText("1");
  Form->ConvFamilies->setCurrentIndex(1); // Distance
  Form->ConvTypes->setCurrentRow(RowOf(Form->ConvTypes, "Miles"));
  EXPECT_TRUE(Lines(Form->ConvResults).contains("1609.3440 Meters"));
  EXPECT_TRUE(Lines(Form->ConvResults).contains("63360.0000 Inches"));
}

TEST_F(ConvertForm, LettersConvertToNothingAndSayWhy) {
  Form->ConvValue->setText("abc");
  const QStringList lines = Lines(Form->ConvResults);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines[0].startsWith("Value: \"abc\" is not a number.")) << lines[0].toStdString();
  // The message line and the edit's tooltip carry the same text.
  EXPECT_EQ(Form->ConvValue->toolTip(), lines[0]);
  // An empty box is 0, as the window reads it.
  Form->ConvValue->setText("");
  EXPECT_TRUE(Lines(Form->ConvResults)[0].startsWith("0.0000 "));
}

TEST_F(ConvertForm, ABadRateEndsTheListWithItsMessage) {
  // Writing the table emits nothing, so ConvValueChange is called by hand. Ten converted lines
  // (indices 0 to 9, the tenth being Hungarian Forint) come before the zeroed currency, then the
  // message at index 10.
  EuroRates.Rate[2] = 0; // Japanese Yen
  Form->ConvValueChange();
  const QStringList lines = Lines(Form->ConvResults);
  // Every line before the failing currency, then the message.
  ASSERT_EQ(lines.size(), 11) << lines.join("|").toStdString();
  EXPECT_TRUE(lines[9].endsWith(" Hungarian Forint"));
  EXPECT_EQ(lines.last(), "Cannot calculate value!");
}

// The right button writes "0"; the next step goes on from the 0 in the box.
TEST_F(ConvertForm, TheRightButtonZeroes) {
  QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  // The press goes straight to the up-down widget. The box then reads "0" and the list is
  // recomputed for 0.
  QApplication::sendEvent(Form->ConvValueIncDec, &right);
  EXPECT_EQ(Form->ConvValue->text(), "0");
  EXPECT_TRUE(Lines(Form->ConvResults).contains("0.0000 British Pounds"));
  // Stepping up once from the 0 gives "1".
  Form->ConvValueIncDec->stepBy(1); // what a left click on the up arrow does
  EXPECT_EQ(Form->ConvValue->text(), "1");
}

TEST_F(ConvertForm, AClickedLineFillsBothEditsAndCopyTakesThemExactly) {
  // A clicked line puts the whole line into MaskEdit1 and only its number into VtCalcEdit1.
  // BitBtn2 then copies the line, and BitBtn1 copies the number.
  Form->ConvResults->setCurrentRow(RowOf(Form->ConvResults, "1.0000 British Pounds"));
  Form->ConvResultsClick();
  EXPECT_EQ(Form->MaskEdit1->text(), "1.0000 British Pounds");
  EXPECT_EQ(Form->VtCalcEdit1->Text(), "1");
  EXPECT_EQ(Form->VtCalcEdit1->Value(), 1);

  Form->BitBtn2->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "1.0000 British Pounds");
  Form->BitBtn1->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "1");

  // 1234.56789 is listed with four decimals as 1234.5679. The number edit keeps that text, and
  // FormattedText adds the en_GB thousands separator.
  Form->ConvValue->setText("1234.56789");
  Form->ConvResults->setCurrentRow(RowOf(Form->ConvResults, "1234.5679 British Pounds"));
  Form->ConvResultsClick();
  EXPECT_EQ(Form->VtCalcEdit1->Text(), "1234.5679");
  EXPECT_EQ(Form->VtCalcEdit1->FormattedText(), "1,234.5679");
}

TEST_F(ConvertForm, AnotherShowReturnsToTheEuroAndKeepsTheValue) {
  // Another show puts the tab back on Euro and British Pounds, but the typed 5 stays in the value
  // box.
  Form->ConvFamilies->setCurrentIndex(0);
  Form->ConvValue->setText("5");
  Form->hide();
  Form->show();
  QApplication::processEvents();
  EXPECT_EQ(Form->ConvFamilies->currentIndex(), 2);
  EXPECT_EQ(Form->ConvTypes->currentItem()->text(), "British Pounds");
  EXPECT_TRUE(Lines(Form->ConvResults).contains("5.0000 British Pounds"));
}

TEST_F(ConvertForm, TheCalculatorDropsDownFromTheNumberEdit) {
  TVtCalcEdit *edit = Form->VtCalcEdit1;
  // PressWait is cleared on every key of the popup's calculator before any key is sent.
  for (TCalcButton *key : static_cast<TPopupCalculator *>(edit->Popup())->Calculator()->Keys())
    key->PressWait = nullptr;
  Form->ConvResults->setCurrentRow(RowOf(Form->ConvResults, "1.0000 British Pounds"));
  Form->ConvResultsClick();
  edit->setFocus();
  edit->OpenPopup(true);
  ASSERT_TRUE(edit->IsPopupOpen());
  EXPECT_EQ(edit->Popup()->PopupText(), "1");
  // The popup starts from 1; "+", "2", "=" gives 3, and "=" closes the popup.
  for (const char *key : {"+", "2", "="}) {
    QKeyEvent press(QEvent::KeyPress, key[0], Qt::NoModifier, QString::fromLatin1(key));
    QApplication::sendEvent(edit, &press);
  }
  EXPECT_FALSE(edit->IsPopupOpen());
  EXPECT_EQ(edit->Text(), "3");
}

// The Convert page's "Currency Converter" button.
class CurrencyConverterButton : public WindowFixture {};

TEST_F(CurrencyConverterButton, MakesTheWindowOnceAndShowsTheRatesDate) {
  // Create is expected to return -1 here.
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  // The test reads pages' controls without visiting them first.
  EnsureAllPagesBuilt(*Form);
  const TEuroFamilyRegistration euro;
  const TStandardFamiliesRegistration standard;
  // There is no window until the first click on BitBtn4.
  EXPECT_EQ(Form->Conversion().ConversionWindow(), nullptr);
  PageControl<QPushButton>(*Form, TForm1::ConversionPage, "BitBtn4")->click();
  ASSERT_NE(Form->Conversion().ConversionWindow(), nullptr);
  TConvertForm1 *window = Form->Conversion().ConversionWindow();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->Label1->text(), "XCh Rates: " + Form->EuroRatesDate);
  // A later download's date reaches the open window.
  Form->Conversion().ShowRatesDate(QStringLiteral("1/2/2026"));
  EXPECT_EQ(window->Label1->text(), "XCh Rates: 1/2/2026");
  window->close();
  PageControl<QPushButton>(*Form, TForm1::ConversionPage, "BitBtn4")->click();
  // A second click after close shows the same window object again, back on British Pounds.
  EXPECT_EQ(Form->Conversion().ConversionWindow(), window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->ConvTypes->currentItem()->text(), "British Pounds");
  window->close();
}
