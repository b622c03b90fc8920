/*
 * Tests how TPreviewPrinter::Loaded reads the stored page-setup values into orientation, units,
 * margins, header and font options, and how TFormSettings::Load reads a form's position and window
 * state. SetUp points XDG_CONFIG_HOME at a fresh temporary directory, so each test starts with
 * nothing stored, and TearDown puts the old value back. Each test writes its values with Store, or
 * with TKeyStore directly, and only then calls Loaded or Load, because the values are read at that
 * call. A stored text that cannot be read leaves the option as it was. The unreadable margin is
 * the one case shown to raise a message, a single warning collected by TRecordingDialogs.
 */
#include "platform/Dialogs.h"
#include "platform/KeyStore.h"
#include "printing/preview/FormSettings.h"
#include "printing/preview/PageSetupDlg.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Every Store call writes beneath this key, as kKey\Values or kKey\Position. Tests that run
// several cases delete it between cases so that no earlier value carries over.
const QString kKey = QStringLiteral("Software\\Veltrano 2008\\PageSetupForm");

// Keeps every message shown while it is installed.
class TRecordingDialogs : public TDialogs {
public:
  // The constructor installs this object and remembers the dialogs it replaced, and the destructor
  // reinstalls them. Nested instances must therefore be destroyed in the reverse order of their
  // creation.
  TRecordingDialogs() : Previous(&CurrentDialogs()) { SetDialogs(this); }
  ~TRecordingDialogs() override { SetDialogs(Previous); }
  TMsgResult Show(const TMessage &message) override {
    Shown.push_back(message);
    // Answers through CautiousAnswer for the message's buttons, so a test never waits on a user.
    return CautiousAnswer(message.Buttons);
  }
  std::vector<TMessage> Shown;
  TDialogs *Previous;
};

class PageSetupTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Config.isValid());
    SavedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", Config.path().toUtf8());
    SetApplicationTitle(QStringLiteral("Veltrano 2008"));
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", SavedConfig); }
  // Writes value under kKey plus "\" plus sub, for example kKey\Values with name "TopEdit". The
  // ASSERT stops the test if the write fails.
  void Store(const QString &sub, const QString &name, const QString &value) {
    ASSERT_TRUE(TKeyStore(TRegRoot::CurrentUser).WriteString(kKey + "\\" + sub, name, value));
  }
  QTemporaryDir Config;
  QByteArray SavedConfig;
  TPreviewPrinter Printer;
};

} // namespace

// With nothing stored, Loaded creates the key, keeps the margin, header and header font already
// set, and leaves inches, right-aligned page numbers and "Page %d".
TEST_F(PageSetupTest, WithoutStoredSettingsTheOptionsComeBackUnchangedAndTheKeyIsMade) {
  Printer.TextOptions.MarginLeft = 1.25;
  Printer.TextOptions.Header = QStringLiteral("Head");
  Printer.Orientation = poPortrait;
  const TTextOptions before = Printer.TextOptions;
  Printer.Loaded();
  EXPECT_TRUE(TKeyStore(TRegRoot::CurrentUser).KeyExists(kKey));
  EXPECT_EQ(Printer.Orientation, poPortrait);
  EXPECT_EQ(Printer.Units, unInches);
  EXPECT_DOUBLE_EQ(Printer.TextOptions.MarginLeft, 1.25);
  EXPECT_EQ(Printer.TextOptions.Header, before.Header);
  EXPECT_EQ(Printer.TextOptions.HeaderFont, before.HeaderFont);
  EXPECT_EQ(Printer.TextOptions.PageNumAlign, taRightJustify);
  EXPECT_EQ(Printer.TextOptions.PageNumText, QStringLiteral("Page %d"));
}

// Button states are stored as "1" or "0" texts. LandBut and CentBut set to "1" select landscape
// and centimetres. "-1" counts as a true Bold, and Italic, which has no stored entry, keeps the
// value it had before.
TEST_F(PageSetupTest, StoredValuesReplaceTheOptionsForTheRun) {
  Store("Values", "LandBut", "1");
  Store("Values", "PortBut", "0");
  Store("Values", "CentBut", "1");
  Store("Values", "InchBut", "0");
  Store("Values", "TopEdit", "2.500");
  Store("Values", "HeaderEdit", "My calendar");
  Store("Values", "HdrLeftBut", "1");
  Store("Values", "HdrCenterBut", "0");
  Store("Values", "FooterFontDialog_Name", "Courier New");
  Store("Values", "FooterFontDialog_Size", "14");
  Store("Values", "FooterFontDialog_Bold", "-1");
  Printer.Loaded();
  EXPECT_EQ(Printer.Orientation, poLandscape);
  EXPECT_EQ(Printer.Units, unCentimeters);
  EXPECT_DOUBLE_EQ(Printer.TextOptions.MarginTop, 2.5);
  EXPECT_EQ(Printer.TextOptions.Header, QStringLiteral("My calendar"));
  EXPECT_EQ(Printer.TextOptions.HeaderAlign, taLeftJustify);
  EXPECT_EQ(Printer.TextOptions.FooterFont.Name, QStringLiteral("Courier New"));
  EXPECT_EQ(Printer.TextOptions.FooterFont.Size, 14);
  EXPECT_TRUE(Printer.TextOptions.FooterFont.Bold);
  EXPECT_TRUE(Printer.TextOptions.FooterFont.Italic); // not stored: kept
}

// A margin text reads as a number only when it is well formed. It may have comma groups of exactly
// three digits, one dot, surrounding spaces and a sign. "1,23.0", "1.2.3", a lone dot, "1e999",
// "nan" and the empty text all fail, and each failure leaves the starting 7.
TEST_F(PageSetupTest, MarginTextsReadBackOrKeepTheOption) {
  struct Case {
    const char *text;
    double want; // the option starts at 7
  } const cases[] = {{"1,234.500", 1234.5},
                     {"12,345,678.000", 12345678},
                     {"0.750", 0.75},
                     {" -1.5 ", -1.5},
                     {"3", 3},
                     {"", 7},
                     {"abc", 7},
                     {"1,23.0", 7},
                     {".", 7},
                     {"1e999", 7},
                     {"nan", 7},
                     {"1.2.3", 7}};
  for (const Case &c : cases) {
    // Deleting the key first leaves LeftEdit as the only stored value for this case.
    TKeyStore(TRegRoot::CurrentUser).DeleteKey(kKey);
    Store("Values", "LeftEdit", QString::fromLatin1(c.text));
    // Resetting to 7 before each load makes a rejected text show as 7 and not as the previous
    // case's result.
    Printer.TextOptions.MarginLeft = 7;
    Printer.Loaded();
    EXPECT_DOUBLE_EQ(Printer.TextOptions.MarginLeft, c.want) << c.text;
  }
  // FormatMargin writes three decimals with comma groups, and ReadMargin reads that form back
  // exactly: 98765.125 is exactly representable, so the round trip loses nothing.
  EXPECT_EQ(FormatMargin(1234.5), QStringLiteral("1,234.500"));
  EXPECT_EQ(ReadMargin(FormatMargin(98765.125)).value_or(0), 98765.125);
}

// "2,5 cm" is no number, so MarginTop keeps 0.75. The valid LeftEdit still applies, and a single
// warning names the stored text and the kept value with three decimals.
TEST_F(PageSetupTest, AStoredMarginThatIsNoNumberIsNamedInAMessageAndKeepsTheOption) {
  TRecordingDialogs dialogs;
  Store("Values", "TopEdit", "2,5 cm");
  Store("Values", "LeftEdit", "1.500");
  Printer.TextOptions.MarginTop = 0.75;
  Printer.Loaded();
  EXPECT_DOUBLE_EQ(Printer.TextOptions.MarginTop, 0.75);
  EXPECT_DOUBLE_EQ(Printer.TextOptions.MarginLeft, 1.5);
  ASSERT_EQ(dialogs.Shown.size(), 1u);
  EXPECT_EQ(dialogs.Shown[0].Kind, TMsgKind::Warning);
  EXPECT_TRUE(dialogs.Shown[0].Text.contains(QStringLiteral("\"2,5 cm\" (kept: 0.750)")))
      << dialogs.Shown[0].Text.toStdString();
  // Numbers alone, or nothing stored: no message.
  TKeyStore(TRegRoot::CurrentUser).DeleteKey(kKey);
  // With only a readable number stored, the count stays at the one earlier warning.
  Store("Values", "TopEdit", "3.000");
  Printer.Loaded();
  EXPECT_EQ(dialogs.Shown.size(), 1u);
}

// Non-numeric and overflowing button states, an unknown control name, an unreadable font size and
// colour, and bytes that are not valid UTF-8 leave portrait orientation, font size 10 and bottom
// page numbers.
TEST_F(PageSetupTest, HostileStoredValuesChangeNothingThatIsNotTheirs) {
  Store("Values", "PortBut", "yes");
  Store("Values", "LandBut", "99999999999999999999");
  Store("Values", "Panel1", "x");
  Store("Values", "PageNumFontDialog_Size", "big");
  Store("Values", "PageNumFontDialog_Color", "-");
  Store("Position", "Left", "\xff\xfe");
  Printer.Loaded();
  EXPECT_EQ(Printer.Orientation, poPortrait);
  EXPECT_EQ(Printer.TextOptions.PageNumFont.Size, 10);
  EXPECT_EQ(Printer.TextOptions.PrintPageNumber, pnBottom);
}

// The window state is matched without regard to case, and an unknown name gives Normal. Top "42"
// is read, while Width "wide" is rejected and Left, which is not stored, keeps its form value.
TEST_F(PageSetupTest, FormSettingsReadsPositionAndWindowState) {
  struct Case {
    const char *state;
    TWindowState want;
  } const cases[] = {{"MAXIMIZED", TWindowState::Maximized},
                     {"maXimized", TWindowState::Maximized},
                     {"Minimized", TWindowState::Minimized},
                     {"Normal", TWindowState::Normal},
                     {"Huge", TWindowState::Normal}};
  for (const Case &c : cases) {
    TSettingsForm form;
    form.Name = QStringLiteral("SomeForm");
    form.Left = 5;
    form.Width = 300;
    TFormSettings settings(&form);
    // The key is built from the form's Name, here "SomeForm", followed by "\Position".
    const QString key = QStringLiteral("Software\\Veltrano 2008\\SomeForm\\Position");
    TKeyStore store(TRegRoot::CurrentUser);
    store.WriteString(key, QStringLiteral("WindowState"), QString::fromLatin1(c.state));
    store.WriteString(key, QStringLiteral("Top"), QStringLiteral("42"));
    store.WriteString(key, QStringLiteral("Width"), QStringLiteral("wide"));
    settings.Load();
    EXPECT_EQ(form.WindowState, c.want) << c.state;
    EXPECT_EQ(form.Top, 42);
    EXPECT_EQ(form.Left, 5);
    EXPECT_EQ(form.Width, 300);
    EXPECT_TRUE(form.DesignedPosition);
  }
}

#include "support/FuzzCorpus.h"

// Replays every saved input in the page_setup corpus through ReplayFuzzCorpus.
TEST(FuzzCorpus, PageSetupInputsRunClean) {
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/page_setup"));
}
