// Numbers typed into the program's number boxes, through the real windows, in
// three locales: the C locale, German and French ("," as the decimal point, and
// in German "." as the thousands separator). Whatever the locale, "6.5" is six and
// a half; "6,5" is too where "," is the decimal point and is refused elsewhere;
// "1e1" is ten; a text that is no number, or a number outside its box's range, is
// refused visibly, and nothing is computed or stored from it. Results come back
// in the locale; files keep the C locale's form.
#include "app/PagesOnFirstVisit.h"
#include "printing/ReportsPage.h"
#include "support/PageControls.h"
#include "support/WindowFixture.h"
#include "tools/ConversionPage.h"
#include "tools/ConversionPageControls.h"
#include "tools/ConvertItUnit.h"
#include "tools/EditUpDown.h"
#include "tools/EuroConv.h"
#include "tools/Fc_unit1.h"
#include "tools/FinCalc.h"
#include "tools/StdConvs.h"
#include "ui/components/AlignEdit.h"
#include "worldtime/LocationFiles.h"
#include "worldtime/LocationPage.h"
#include "worldtime/LocationRecord.h"
#include "worldtime/NewCityForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

using namespace LocationLine;

// One key press per character, as the keyboard sends them.
void TypeInto(QWidget *box, const QString &text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &release);
  }
}

void Retype(QLineEdit *box, const QString &text) {
  box->clear();
  TypeInto(box, text);
}

// The locale's own way of writing "6.5" and the like.
QString InLocale(const char *cText) {
  return QString::fromLatin1(cText).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

class TypedNumbers : public WindowFixture, public ::testing::WithParamInterface<const char *> {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    Saved = QLocale();
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    NotTheFirstStart();
    ASSERT_EQ(Create(), -1);
    EnsureAllPagesBuilt(*Form);
  }
  void TearDown() override {
    WindowFixture::TearDown();
    QLocale::setDefault(Saved);
  }
  bool CommaIsDecimal() const { return QLocale().decimalPoint() == QLatin1String(","); }

  // The chosen unit's output of a Convert page group (the first unit is chosen).
  QString ChosenOutput(int group) {
    return PageControl<QLineEdit>(*Form, TForm1::ConversionPage,
                                  ConversionGroupControls(group).Units[0].OutputName)
        ->text()
        .trimmed();
  }
  QLineEdit *GroupInput(int group) {
    return PageControl<QLineEdit>(*Form, TForm1::ConversionPage,
                                  ConversionGroupControls(group).EditName);
  }

  TFc_Form1 *Calculator() {
    PageControl<QPushButton>(*Form, TForm1::ConversionPage, "BitBtn2")->click();
    Settle();
    return Form->Conversion().FinancialCalculator();
  }

  QStringList UserPlaces() {
    QStringList lines;
    EXPECT_TRUE(ReadLocationListFile(Folder.Path(), UserDefinedList, lines));
    return lines;
  }
  TLocationRecord UserPlace(const QString &city) {
    const QStringList lines = UserPlaces();
    for (int i = 0; i < 8; ++i) {
      const TLocationRecord r = ReadLocationRecord(lines, UserDefinedList, i);
      if (r[City] == city)
        return r;
    }
    return TLocationRecord{};
  }

  QString Ini(const char *file) {
    QFile f(Folder.Path() + QString::fromLatin1(file));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
  }

  QLocale Saved;
  // The families the program registers before its window.
  const TEuroFamilyRegistration Euro;
  const TStandardFamiliesRegistration Standard;
};

// Each of the Convert page's six input boxes, typed into and pasted into.
TEST_P(TypedNumbers, ConvertPageInputs) {
  const QString sixAndAHalf = InLocale("6.50000000");
  for (int group = 0; group < 6; ++group) {
    QLineEdit *input = GroupInput(group);
    Retype(input, "6.5");
    EXPECT_EQ(ChosenOutput(group), sixAndAHalf) << group;
    Retype(input, "6,5");
    if (CommaIsDecimal()) {
      EXPECT_EQ(input->text(), "6,5");
      EXPECT_EQ(ChosenOutput(group), sixAndAHalf) << group;
    } else {
      // The comma key is refused, and the box says so.
      EXPECT_FALSE(input->text().contains(',')) << group;
      EXPECT_FALSE(input->toolTip().isEmpty()) << group;
    }
    Retype(input, "1e1");
    EXPECT_EQ(ChosenOutput(group), InLocale("10.00000000")) << group;
    // Texts that are no number, pasted in: nothing is converted, the box says why.
    for (const char *bad : {"6,5,1", "abc", "1.5.1", "1e999"}) {
      input->setText(QString::fromLatin1(bad));
      EXPECT_EQ(ChosenOutput(group), "") << group << " " << bad;
      EXPECT_FALSE(input->toolTip().isEmpty()) << group << " " << bad;
    }
    // An empty box is 0, as the page reads it.
    input->setText(QString());
    EXPECT_EQ(ChosenOutput(group), InLocale("0.00000000")) << group;
  }
  // The precision: a whole number 0 to 9; anything else keeps the precision and
  // says why.
  QLineEdit *precision = PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "PrecisionEdit");
  for (const char *bad : {"12", "2.5", "abc"}) {
    precision->setText(QString::fromLatin1(bad));
    EXPECT_EQ(Form->ConversionPrecision, 8) << bad;
    EXPECT_FALSE(precision->toolTip().isEmpty()) << bad;
  }
  precision->setText(QStringLiteral("3"));
  EXPECT_EQ(Form->ConversionPrecision, 3);
  EXPECT_TRUE(precision->toolTip().isEmpty());
}

// The arrows step from what the box reads and write plain digits: in German
// "1.5" is one and a half, never fifteen, and the up arrow gives 2,5.
TEST_P(TypedNumbers, ConvertPageArrowsStepFromWhatTheBoxReads) {
  QLineEdit *distance = PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "DistanceEdit");
  distance->setText(QStringLiteral("1.5"));
  PageControl<TEditUpDown>(*Form, TForm1::ConversionPage, "UpDown2")->stepBy(1);
  EXPECT_EQ(distance->text(), InLocale("2.5"));
  distance->setText(QStringLiteral("999"));
  PageControl<TEditUpDown>(*Form, TForm1::ConversionPage, "UpDown2")->stepBy(1);
  EXPECT_EQ(distance->text(), "1000"); // no thousands separator
  PageControl<TEditUpDown>(*Form, TForm1::ConversionPage, "UpDown2")->stepBy(-1);
  EXPECT_EQ(distance->text(), "999");
}

// The unit conversion window's value box.
TEST_P(TypedNumbers, UnitConversionWindow) {
  PageControl<QPushButton>(*Form, TForm1::ConversionPage, "BitBtn4")->click();
  Settle();
  TConvertForm1 *w = Form->Conversion().ConversionWindow();
  ASSERT_NE(w, nullptr);
  const auto pounds = [w] {
    for (int row = 0; row < w->ConvResults->count(); ++row)
      if (w->ConvResults->item(row)->text().endsWith(QLatin1String(" British Pounds")))
        return w->ConvResults->item(row)->text();
    return QString();
  };
  Retype(w->ConvValue, "6.5");
  EXPECT_EQ(pounds(), InLocale("6.5000 British Pounds"));
  Retype(w->ConvValue, "6,5");
  if (CommaIsDecimal())
    EXPECT_EQ(pounds(), InLocale("6.5000 British Pounds"));
  else
    EXPECT_FALSE(w->ConvValue->toolTip().isEmpty());
  Retype(w->ConvValue, "1e1");
  EXPECT_EQ(pounds(), InLocale("10.0000 British Pounds"));
  for (const char *bad : {"6,5,1", "abc"}) {
    w->ConvValue->setText(QString::fromLatin1(bad));
    EXPECT_EQ(pounds(), "") << bad;
    EXPECT_FALSE(w->ConvValue->toolTip().isEmpty()) << bad;
  }
  w->close();
}

// Every one of the thirteen modes, its inputs typed with the locale's decimal
// point: the same answer as the same numbers written with ".", in the locale.
TEST_P(TypedNumbers, FinancialCalculatorEveryMode) {
  TFc_Form1 *f = Calculator();
  ASSERT_NE(f, nullptr);
  void (TFc_Form1::*const entries[13])() = {&TFc_Form1::FinalValue1Click,
                                            &TFc_Form1::InitialPrincipal1Click,
                                            &TFc_Form1::InterestRate1Click,
                                            &TFc_Form1::Investmentterm1Click,
                                            &TFc_Form1::Payment1Click,
                                            &TFc_Form1::Principal1Click,
                                            &TFc_Form1::LoanTerm1Click,
                                            &TFc_Form1::FinalValue2Click,
                                            &TFc_Form1::RegularDeposit1Click,
                                            &TFc_Form1::AnnuityTerm1Click,
                                            &TFc_Form1::Principal2Click,
                                            &TFc_Form1::WithdrawalAmount1Click,
                                            &TFc_Form1::NumberofWithdrawals1Click};
  const char *const inputs[13][4] = {
      {"1000.5", "6.5", "12", "12"},     {"2000.5", "6.5", "12", "12"},
      {"1000.5", "1500.5", "12", "60"},  {"1000.5", "2000.5", "6.5", "12"},
      {"10000.5", "6.5", "12", "12"},    {"500.5", "6.5", "24", "12"},
      {"10000.5", "500.5", "6.5", "12"}, {"100.5", "6.5", "24", "12"},
      {"5000.5", "6.5", "24", "12"},     {"100.5", "5000.5", "6.5", "12"},
      {"100.5", "6.5", "24", "12"},      {"10000.5", "6.5", "24", "12"},
      {"10000.5", "500.5", "6.5", "12"}};
  for (int mode = 1; mode <= 13; ++mode) {
    (f->*entries[mode - 1])();
    TAlignEdit *edits[4] = {f->InputEdit1, f->InputEdit2, f->InputEdit3, f->InputEdit4};
    std::array<QString, 4> plain;
    for (int k = 0; k < 4; ++k) {
      plain[k] = QString::fromLatin1(inputs[mode - 1][k]);
      Retype(edits[k], InLocale(inputs[mode - 1][k]));
      EXPECT_EQ(edits[k]->text(), InLocale(inputs[mode - 1][k])) << mode << "/" << k;
    }
    const qsizetype shown = Dialogs.Shown.size();
    f->CalcBtn->click();
    const TFinAnswer expected = CalculateFinMode(mode, plain, QLocale());
    ASSERT_EQ(expected.Kind, TFinAnswer::Ok) << mode;
    EXPECT_EQ(f->ResultEdit->text(), expected.Result) << "mode " << mode;
    EXPECT_EQ(Dialogs.Shown.size(), shown) << "mode " << mode;
  }
  f->close();
}

// The loan of the report: 10000 at 6,5 % (as the locale writes it) over twelve
// monthly payments.
TEST_P(TypedNumbers, TheLoanCaseAndItsRefusals) {
  TFc_Form1 *f = Calculator();
  ASSERT_NE(f, nullptr);
  // The four inputs of a mode filled in, then Calculate.
  const auto calculateIn = [&](void (TFc_Form1::*mode)(), const QString &a, const QString &b,
                               const QString &c, const QString &d) {
    (f->*mode)();
    f->InputEdit1->setText(a);
    f->InputEdit2->setText(b);
    f->InputEdit3->setText(c);
    f->InputEdit4->setText(d);
    f->CalcBtn->click();
  };
  const auto calculate = [&](const QString &a, const QString &b, const QString &c,
                             const QString &d) {
    calculateIn(&TFc_Form1::Payment1Click, a, b, c, d);
  };
  f->Payment1Click();
  TypeInto(f->InputEdit1, "10000");
  TypeInto(f->InputEdit2, InLocale("6.5"));
  TypeInto(f->InputEdit3, "12");
  TypeInto(f->InputEdit4, "12");
  f->CalcBtn->click();
  EXPECT_EQ(f->ResultEdit->text(), InLocale("862.96"));
  // "." is a decimal point in every locale.
  calculate("10000", "6.5", "12", "12");
  EXPECT_EQ(f->ResultEdit->text(), InLocale("862.96"));
  calculate("1e4", "6.5", "1.2e1", "12");
  EXPECT_EQ(f->ResultEdit->text(), InLocale("862.96"));

  // Refused with a message, no result shown: not numbers, a comma that is no
  // decimal point, payments a year outside 1-365, a rate outside 0-1000 %, a
  // fraction of a payment.
  struct TRefusal {
    const char *In[4];
    const char *Says;
  };
  std::vector<TRefusal> refusals = {
      {{"10000", "6,5,1", "12", "12"}, "is not a number"},
      {{"abc", "6.5", "12", "12"}, "is not a number"},
      {{"10000", "6.5", "12", "-12"}, "between 1 and 365"},
      {{"10000", "6.5", "12", "0"}, "between 1 and 365"},
      {{"10000", "6.5", "12", "366"}, "between 1 and 365"},
      {{"10000", "1001", "12", "12"}, "between 0 and 1"},
      {{"10000", "-1", "12", "12"}, "between 0 and 1"},
      {{"10000", "6.5", "12.5", "12"}, "whole number"},
  };
  if (!CommaIsDecimal())
    refusals.push_back({{"10000", "6,5", "12", "12"}, "is not a number"});
  for (const TRefusal &r : refusals) {
    calculate("10000", "6.5", "12", "12"); // a result to lose
    const qsizetype shown = Dialogs.Shown.size();
    calculate(r.In[0], r.In[1], r.In[2], r.In[3]);
    ASSERT_EQ(Dialogs.Shown.size(), shown + 1) << r.In[1] << " " << r.In[3];
    EXPECT_TRUE(Dialogs.Shown.last().Text.contains(QString::fromLatin1(r.Says)))
        << Dialogs.Shown.last().Text.toStdString();
    EXPECT_EQ(f->ResultEdit->text(), "") << r.In[1] << " " << r.In[3];
    EXPECT_FALSE(f->Label1->text().contains("Interest Charged")) << r.In[3];
  }
  // A rate of 0 in the loan modes: the answer without interest.
  calculate("1200", "0", "12", "12");
  EXPECT_EQ(f->ResultEdit->text(), InLocale("100.00"));
  calculateIn(&TFc_Form1::Principal1Click, "100", "0", "12", "12");
  EXPECT_EQ(f->ResultEdit->text(), FormatMoney(1200));
  calculateIn(&TFc_Form1::LoanTerm1Click, "1000", "300", "0", "12");
  EXPECT_EQ(f->ResultEdit->text().trimmed(), "4");
  f->close();
}

// The mortgage's three boxes; the file keeps "." whatever the locale.
TEST_P(TypedNumbers, MortgageSchedule) {
  PageControl<QPushButton>(*Form, TForm1::ConversionPage, "BitBtn5")->click();
  Settle();
  TFc_Form1 *f = Form->Conversion().FinancialCalculator();
  ASSERT_NE(f, nullptr);
  TypeInto(f->PrincipalEdit, InLocale("1000.5"));
  TypeInto(f->RateEdit, InLocale("6.5"));
  TypeInto(f->TermEdit, "12");
  f->CalcBtn->click();
  const TMortgageSchedule expected = ProcessMortgage(1000.5, 6.5, 12);
  EXPECT_EQ(f->ResultEdit->text(), FormatMoney(expected.Payment));
  QFile file(f->MortgageFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromLatin1(file.readAll());
  EXPECT_TRUE(text.contains(" Annual Interest Rate (%)      = 6.500000")) << text.toStdString();
  EXPECT_TRUE(text.contains(" Amount Borrowed               = 1000.50")) << text.toStdString();
  file.close();
  f->ClearBtn2Click();

  // Refused: nothing is drawn up and the file stays as it was.
  const char *const bad[][3] = {{"1000", "6,5,1", "12"},
                                {"abc", "6.5", "12"},
                                {"1000", "6.5", "12.5"},
                                {"1000", "100", "12"}};
  for (const auto &b : bad) {
    PageControl<QPushButton>(*Form, TForm1::ConversionPage, "BitBtn5")->click();
    Settle();
    f->PrincipalEdit->setText(QString::fromLatin1(b[0]));
    f->RateEdit->setText(QString::fromLatin1(b[1]));
    f->TermEdit->setText(QString::fromLatin1(b[2]));
    const qsizetype shown = Dialogs.Shown.size();
    f->CalcBtn->click();
    EXPECT_EQ(Dialogs.Shown.size(), shown + 1) << b[0] << b[1] << b[2];
    EXPECT_FALSE(f->Fc_Memo1->isVisible()) << b[0] << b[1] << b[2];
    QFile again(f->MortgageFile());
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(again.readAll()), text);
    f->CancelBtnClick();
  }
  f->close();
}

// The new city dialog: the file holds the numbers read, in its own form.
TEST_P(TypedNumbers, NewCityCoordinates) {
  const struct {
    const char *Latitude, *Longitude;
    const char *StoredLatitude, *StoredLongitude; // nullptr: refused
  } cases[] = {
      {"51.5", "0.12", "51.5", "0.12"}, {"1e1", "2e1", "10", "20"},
      {"51,5", "0,12", "51.5", "0.12"}, // refused where "," is no decimal point
      {"6,5,1", "0", nullptr, nullptr}, {"abc", "0", nullptr, nullptr},
      {"91", "0", nullptr, nullptr},    {"45", "181", nullptr, nullptr},
  };
  int n = 0;
  for (const auto &c : cases) {
    const bool comma = QByteArray(c.Latitude).contains(',');
    const bool refused = !c.StoredLatitude || (comma && !CommaIsDecimal());
    const QString city = QStringLiteral("Place%1").arg(++n);
    Form->Button1Click(); // New
    TNewCityForm *dialog = Form->NewCityForm;
    ASSERT_NE(dialog, nullptr);
    dialog->DegreesMinutes->setChecked(false);
    dialog->CityEdit->setText(city);
    dialog->CountryEdit->setText(QStringLiteral("Nowhere"));
    dialog->LatitudeEdit->setText(QString::fromLatin1(c.Latitude));
    dialog->LongitudeEdit->setText(QString::fromLatin1(c.Longitude));
    const QStringList before = UserPlaces();
    if (!refused) {
      Dialogs.Answer(TMsgResult::Yes); // no rule: sure?
      Dialogs.Answer(TMsgResult::No);  // not a favourite
    }
    const qsizetype shown = Dialogs.Shown.size();
    EXPECT_EQ(dialog->Button2Click(), !refused) << c.Latitude;
    if (refused) {
      EXPECT_EQ(UserPlaces(), before) << c.Latitude;
      ASSERT_GT(Dialogs.Shown.size(), shown);
      EXPECT_TRUE(Dialogs.Shown.last().Text.contains("between 0 and"))
          << Dialogs.Shown.last().Text.toStdString();
      dialog->Button1Click();
      continue;
    }
    const TLocationRecord r = UserPlace(city);
    EXPECT_EQ(r[Latitude].toStdString(), c.StoredLatitude);
    EXPECT_EQ(r[Longitude].toStdString(), c.StoredLongitude);
  }
}

// A place saved with its coordinates typed in the locale is the same place after
// a restart in the C locale.
TEST_P(TypedNumbers, ANewCityKeepsItsPlaceAcrossARestartInTheCLocale) {
  Form->Button1Click();
  TNewCityForm *dialog = Form->NewCityForm;
  ASSERT_NE(dialog, nullptr);
  dialog->DegreesMinutes->setChecked(false);
  dialog->CityEdit->setText(QStringLiteral("Ambridge"));
  dialog->CountryEdit->setText(QStringLiteral("Borsetshire"));
  TypeInto(dialog->LatitudeEdit, InLocale("52.25"));
  TypeInto(dialog->LongitudeEdit, InLocale("1.75"));
  dialog->NorthSouth->setCurrentIndex(0);
  dialog->WestEast->setCurrentIndex(0);
  Dialogs.Answer(TMsgResult::Yes);
  Dialogs.Answer(TMsgResult::No);
  ASSERT_TRUE(dialog->Button2Click());

  Form.reset();
  QLocale::setDefault(QLocale::c());
  ASSERT_EQ(Create(), -1);
  const TLocationRecord r = UserPlace(QStringLiteral("Ambridge"));
  EXPECT_DOUBLE_EQ(RecordLatitude(r), 52.25);
  EXPECT_DOUBLE_EQ(RecordLongitude(r), 1.75);
}

// New after an Edit starts from an empty form: no daylight-saving rule is kept
// from the edited place.
TEST_P(TypedNumbers, NewAfterAnEditKeepsNoRule) {
  PageControl<QComboBox>(*Form, TForm1::LocationPage, "ContinentCombo")
      ->setCurrentIndex(PageControl<QComboBox>(*Form, TForm1::LocationPage, "ContinentCombo")
                            ->findText(QStringLiteral("USER-DEFINED")));
  emit PageControl<QComboBox>(*Form, TForm1::LocationPage, "ContinentCombo")
      ->activated(
          PageControl<QComboBox>(*Form, TForm1::LocationPage, "ContinentCombo")->currentIndex());
  PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo")
      ->setCurrentIndex(PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo")
                            ->findText(QStringLiteral("Auckland")));
  emit PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo")
      ->activated(PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo")->currentIndex());
  Form->Button5Click(); // Edit
  ASSERT_NE(Form->NewCityForm, nullptr);
  ASSERT_TRUE(Form->NewCityForm->PerRule->isChecked()) << "Auckland keeps summer time";
  Form->NewCityForm->Button1Click();
  Form->Button1Click(); // New
  TNewCityForm *dialog = Form->NewCityForm;
  EXPECT_TRUE(dialog->NoRule->isChecked());
  for (const auto &boxes : {dialog->BeginBoxes, dialog->EndBoxes})
    for (QComboBox *box : boxes) {
      EXPECT_FALSE(box->isEnabled());
      EXPECT_EQ(box->currentIndex(), -1);
    }
  EXPECT_TRUE(dialog->LatitudeEdit->text().isEmpty());
}

// The report margins: read in the locale, handed to the pages and stored with ".".
TEST_P(TypedNumbers, ReportMargins) {
  QLineEdit *x = PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "XOffset");
  QLineEdit *y = PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "YOffset");
  const struct {
    const char *Typed;
    const char *Stored; // nullptr: refused
  } cases[] = {
      {"1.5", "1.5"},     {"1,5", "1.5"},   {"1e1", "10"},   {"-0.25", "-0.25"},
      {"6,5,1", nullptr}, {"abc", nullptr}, {"40", nullptr},
  };
  for (const auto &c : cases) {
    const bool refused = !c.Stored || (QByteArray(c.Typed).contains(',') && !CommaIsDecimal());
    y->setText(QStringLiteral("0.5"));
    x->setText(QString::fromLatin1(c.Typed));
    const QString before = Ini("QZ2003.INI");
    const qsizetype shown = Dialogs.Shown.size();
    PageControl<QPushButton>(*Form, TForm1::ReportsPage, "BitBtn1")->click(); // Save Margins
    if (refused) {
      EXPECT_EQ(Dialogs.Shown.size(), shown + 1) << c.Typed;
      EXPECT_EQ(Ini("QZ2003.INI"), before) << c.Typed;
      continue;
    }
    EXPECT_EQ(Dialogs.Shown.size(), shown) << c.Typed;
    const QString key = QStringLiteral("X Offset %1:=").arg(Form->Reports().ReportSlot());
    QString stored = QStringLiteral("(none)");
    for (QString line : Ini("QZ2003.INI").split(QLatin1Char('\n')))
      if (line.remove(QLatin1Char('\r')).startsWith(key))
        stored = line.mid(key.size());
    EXPECT_EQ(stored.toStdString(), c.Stored) << c.Typed;
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, TypedNumbers, ::testing::Values("C", "de_DE", "fr_FR"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                           return std::string(info.param);
                         });

} // namespace
