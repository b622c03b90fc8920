// The appearance on the real main window in a temporary program folder: the
// About picture's fade, the calendar font schemes with their colours, the page
// pictures with their brightness and the picture packs.
#include "app/AboutPage.h"
#include "app/OptionsPage.h"
#include "app/PagesOnFirstVisit.h"
#include "calendar/CalendarPage.h"
#include "calendar/MiniViewPage.h"
#include "organiser/EventsPage.h"
#include "support/MiniViewControls.h"
#include "support/PageControls.h"
#include "support/WindowFixture.h"
#include "ui/CatalogPage.h"

#include "organiser/ContactsPage.h"
#include "platform/PathResolver.h"
#include "printing/ReportsPage.h"
#include "support/CalendarPageControls.h"
#include "support/OptionsPageControls.h"
#include "support/OrganiserPageControls.h"
#include "support/PageControls.h"
#include "tools/SystemServices.h"
#include "ui/Brightness.h"
#include "ui/CalendarSchemes.h"
#include "ui/ColorGrid.h"
#include "ui/ImageLists.h"
#include "ui/JpegReader.h"
#include "ui/TabSheet.h"
#include "ui/components/fxComboBox.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <vector>

using namespace CalendarControls;
using namespace OptionsControls;
using namespace ContactsControls;
using namespace EventsControls;

namespace {

// Each test here starts after WindowFixture's setup and NotTheFirstStart, then creates the main
// window itself with Create.
class AppearanceWindow : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
  }
};

// The scheme as QZ600.INI holds it for a slot.
CalendarFontScheme StoredScheme(const QString &file, int slot) {
  // Reads slot n's six keys from the Fonts and Colours sections. The defaults "?" and -1 show up
  // in comparisons when a key is missing.
  const TSettingsFile ini(file);
  const QString n = QString::number(slot);
  return {ini.ReadString("Fonts", "Font Name: " + n, "?"),
          ini.ReadInteger("Fonts", "Font Size: " + n, -1),
          ini.ReadInteger("Colours", "Top Text: " + n, -1),
          ini.ReadInteger("Colours", "Top Back: " + n, -1),
          ini.ReadInteger("Colours", "Bottom Text: " + n, -1),
          ini.ReadInteger("Colours", "Bottom Back: " + n, -1)};
}

// Text and background as the widget's palette gives them; the band colours are checked here.
QColor TextColour(const QWidget *w) {
  return w->palette().color(QPalette::WindowText);
}
QColor BackColour(const QWidget *w) {
  return w->palette().color(QPalette::Window);
}

// Converted to RGB888 so the label's picture compares with other images by pixel alone, whatever
// format the pixmap held.
QImage Shown(const QLabel *image) {
  return image->pixmap().toImage().convertToFormat(QImage::Format_RGB888);
}

} // namespace

TEST_F(AppearanceWindow, AboutPictureFadesInWithItsTextsHidden) {
  ASSERT_EQ(Create(), -1);
  EnsurePageBuilt(*Form, TForm1::AboutPage);
  TForm1 &f = *Form;
  const auto about = [&f](const char *name) {
    return PageControl<QLabel>(f, TForm1::AboutPage, name);
  };
  // Given text so the check at the end can show that the fade leaves the registration line empty
  // again.
  about("About274")->setText(QStringLiteral("Registered"));
  const QImage base = f.About().Picture().convertToFormat(QImage::Format_RGB888);
  const QPoint at(100, 80);
  const QColor full = base.pixelColor(at);
  std::vector<QColor> seen;
  bool textsHidden = true;
  // Called once per step shown. Each step must equal the count seen so far, so steps arrive as 0,
  // 1, 2 and on, and every listed text must stay hidden the whole time.
  f.About().SetFadeStepShown([&](int step) {
    EXPECT_EQ(step, static_cast<int>(seen.size()));
    seen.push_back(Shown(about("AboutImg")).pixelColor(at));
    textsHidden = textsHidden && about("Label645")->isHidden() && about("About651")->isHidden() &&
                  about("About209")->isHidden();
  });
  f.About().FadeOut();
  // Steps 0 to 64 inclusive make 65 calls.
  ASSERT_EQ(seen.size(), 65u);
  EXPECT_TRUE(textsHidden);
  EXPECT_EQ(seen.front(), QColor(0, 0, 0));
  // Step 32 halves each channel: a channel of 200 shows as 200 * 32 >> 6 = 100.
  EXPECT_EQ(seen[32], QColor(full.red() * 32 >> 6, full.green() * 32 >> 6, full.blue() * 32 >> 6));
  EXPECT_EQ(seen.back(), full);
  // The texts come back; the registration line stays empty.
  for (QLabel *text : {about("Label645"), about("About651"), about("About273"), about("About83"),
                       about("About348"), about("About209")})
    EXPECT_FALSE(text->isHidden()) << text->objectName().toStdString();
  EXPECT_TRUE(about("About274")->text().isEmpty());
  // The shown picture takes the image label's size.
  EXPECT_EQ(Shown(about("AboutImg")).size(), about("AboutImg")->size());
}

TEST_F(AppearanceWindow, AboutPageChangeRunsOneFade) {
  ASSERT_EQ(Create(), -1);
  int firstSteps = 0;
  // Fades are counted by their step 0 calls.
  Form->About().SetFadeStepShown([&](int step) { firstSteps += step == 0; });
  // As a click on the About tab does.
  Form->PageChangeByUser = true;
  // Marked as the user's change just above, so this switch is expected to run exactly one fade.
  Form->PageControl1->setCurrentIndex(TForm1::AboutPage);
  Settle();
  EXPECT_EQ(firstSteps, 1);
}

// --- Calendar fonts and colour schemes ---

class SchemeWindow : public AppearanceWindow {
protected:
  QString Ini() const { return Folder.FilePath("QZ600.INI"); }
  // A start whose QZ600.INI holds no scheme: the start stores the first one.
  void StartWithoutSchemes() {
    // Slot 12 is a marker whose font size names the next slot to save into, as the ring test
    // shows. Storing 0 there makes the start store the first scheme itself.
    SetKey("QZ600.INI", "Fonts", "Font Size: 12", "0");
    ASSERT_EQ(Create(), -1);
  }
  // Sets the four band colours on the form directly, without going through the colour dialogs.
  void SetColours(int topText, int topBack, int bottomText, int bottomBack) {
    Form->TopTextColour = topText;
    Form->TopBackColour = topBack;
    Form->BottomTextColour = bottomText;
    Form->BottomBackColour = bottomBack;
  }
};

TEST_F(SchemeWindow, StartWithoutSchemesStoresTheFirstInItsOwnLook) {
  StartWithoutSchemes();
  TForm1 &f = *Form;
  // With slot 1 written, the next save goes to slot 2, and the marker in slot 12 says the same.
  EXPECT_EQ(f.NextSchemeSlot, 2);
  EXPECT_EQ(UpDown4(f)->value(), 9);
  const CalendarFontScheme first = StoredScheme(Ini(), 1);
  EXPECT_EQ(first.FontSize, 9);
  EXPECT_FALSE(first.FontName.isEmpty());
  // The bands keep readable colours rather than black on black.
  EXPECT_NE(first.TopText, first.TopBack);
  // Slot 11 holds the current scheme, here a copy of slot 1.
  EXPECT_EQ(StoredScheme(Ini(), 11), first);
  EXPECT_EQ(StoredScheme(Ini(), 12).FontName, QStringLiteral("CurrentPosition"));
  EXPECT_EQ(StoredScheme(Ini(), 12).FontSize, 2);
  // The list offers the saved scheme, picked; the empty slots hold no look to load.
  ASSERT_EQ(ComboBox3(f)->count(), 1);
  // SchemeListEntry gives the text the list shows for a scheme.
  EXPECT_EQ(ComboBox3(f)->itemText(0), SchemeListEntry(first));
  EXPECT_EQ(ComboBox3(f)->currentIndex(), 0);
}

TEST_F(SchemeWindow, SavesFillTheRingOfTenAndTheFileKeyByKey) {
  StartWithoutSchemes();
  TForm1 &f = *Form;
  for (int save = 2; save <= 11; ++save) {
    // Each save gets its own colours and a size from 9 to 15 (9 + save % 7), so every slot can be
    // told apart in the file.
    SetColours(save, save * 10, save * 100, save * 1000);
    UpDown4(f)->setValue(9 + save % 7);
    f.Options().Button3Click();
    // Saves 2 to 10 fill slots 2 to 10, and the eleventh wraps round to slot 1. The next slot is
    // slot % 10 + 1, so slot 10 gives 1 and slot 1 gives 2.
    const int slot = save <= 10 ? save : 1;
    EXPECT_EQ(ComboBox3(f)->currentIndex(), slot - 1) << save;
    EXPECT_EQ(f.NextSchemeSlot, slot % 10 + 1) << save;
    EXPECT_EQ(StoredScheme(Ini(), 12).FontSize, slot % 10 + 1) << save;
  }
  // The eleventh save went to slot 1; every slot in the file is the one in memory.
  EXPECT_EQ(StoredScheme(Ini(), 1).TopText, 11);
  // 9 + 11 % 7 = 13.
  EXPECT_EQ(StoredScheme(Ini(), 1).FontSize, 9 + 11 % 7);
  // Save 10 wrote a BottomBack of 10 * 1000 = 10000 to slot 10.
  EXPECT_EQ(StoredScheme(Ini(), 10).BottomBack, 10000);
  // Slots 1 to 11 in the file match CalendarSchemeTable; slot 11 is the current scheme.
  for (int slot = 1; slot <= 11; ++slot)
    EXPECT_EQ(StoredScheme(Ini(), slot), f.CalendarSchemeTable[slot]) << slot;
  const CalendarFontScheme marker = StoredScheme(Ini(), 12);
  EXPECT_EQ(marker, (CalendarFontScheme{"CurrentPosition", 2, 0, 0, 0, 0}));
  EXPECT_EQ(ComboBox3(f)->count(), 10);
  // No dialog was left waiting for an answer.
  EXPECT_EQ(Dialogs.Unanswered, 0);
}

TEST_F(SchemeWindow, LoadingMakesTheSchemeCurrentAndWritesEveryKey) {
  StartWithoutSchemes();
  TForm1 &f = *Form;
  // Stored colour values keep red in the low byte and blue in the high one, as the checks below
  // show: 0x0000FF appears as QColor(255, 0, 0).
  SetColours(0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF);
  UpDown4(f)->setValue(14);
  f.Options().Button3Click(); // slot 2
  // Other colours and another size, so the load below must overwrite them.
  SetColours(1, 2, 3, 4);
  UpDown4(f)->setValue(10);
  // The file loses a key; a load writes all 72 again.
  {
    // A key is removed from the file, so the load must write it back.
    TSettingsFile ini(Ini());
    ASSERT_TRUE(ini.DeleteKey("Colours", "Bottom Back: 7"));
  }
  // Entry 1 is slot 2, the scheme saved above.
  ComboBox3(f)->setCurrentIndex(1);
  f.Options().ComboBox3Change();
  EXPECT_EQ(f.TopTextColour, 0x0000FF);
  EXPECT_EQ(f.BottomBackColour, 0xFFFFFF);
  EXPECT_EQ(UpDown4(f)->value(), 14);
  // A size of 14 sets LargeCalendarFont, as the font-size table below also shows.
  EXPECT_EQ(f.LargeCalendarFont, 1);
  EXPECT_EQ(TextColour(Label489(f)), QColor(255, 0, 0));
  EXPECT_EQ(BackColour(Panel14(f)), QColor(0, 255, 0));
  EXPECT_EQ(TextColour(Label71(f)), QColor(0, 0, 255));
  EXPECT_EQ(BackColour(PageControl<QFrame>(f, TForm1::QZOriginalPage, "Shape47")),
            QColor(255, 255, 255));
  // 0 rather than the -1 default: the load wrote the deleted key again.
  EXPECT_EQ(StoredScheme(Ini(), 7).BottomBack, 0);
  EXPECT_EQ(StoredScheme(Ini(), 11), f.CalendarSchemeTable[2]);
  // The marker in slot 12 carries the loaded colours, and its size 3 names the next slot.
  EXPECT_EQ(StoredScheme(Ini(), 12),
            (CalendarFontScheme{"CurrentPosition", 3, 0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF}));
  // Saving now stores the loaded colours, not the ones set before the load.
  f.Options().Button3Click();
  // The save went to slot 3 with the loaded colours and size, not with 1, 2, 3, 4 and size 10 set
  // before the load.
  EXPECT_EQ(StoredScheme(Ini(), 3).TopBack, 0x00FF00);
  EXPECT_EQ(StoredScheme(Ini(), 3).FontSize, 14);
}

// Whatever entry of the scheme list the user picks, the bands stay readable, and
// so they start again: an empty slot is never offered, and one named anyway
// loads nothing.
TEST_F(SchemeWindow, NoPickOfTheSchemeListGivesBlackOnBlack) {
  StartWithoutSchemes();
  TForm1 &f = *Form;
  // Each band gets text and background that differ from each other.
  SetColours(0x0000FF, 0x00FFFF, 0xFF0000, 0xFFFFFF);
  f.Options().Button3Click(); // slot 2
  // Each entry is picked both by setting the index and by emitting activated, the way the user's
  // choice arrives.
  for (int i = 0; i < ComboBox3(f)->count(); ++i) {
    ComboBox3(f)->setCurrentIndex(i);
    emit ComboBox3(f)->activated(i);
    EXPECT_NE(ComboBox3(f)->itemText(i), QStringLiteral(" (0)")) << i;
    // An entry reading " (0)" would stand for an empty slot, and the current scheme must never end
    // with a font size of 0.
    EXPECT_NE(f.CalendarSchemeTable[kCurrentScheme].FontSize, 0) << i;
    EXPECT_NE(TextColour(Label489(f)), BackColour(Panel14(f))) << i;
    EXPECT_NE(BackColour(Shape6(f)), TextColour(Label374(f))) << i;
  }
  // An entry naming an empty slot, as a list made before the slot emptied would.
  const TCalendarSchemeTable before = f.CalendarSchemeTable;
  const QFont font = DayCellLabels(f)[10]->font();
  // An entry that points at slot 6, which no save has filled.
  ComboBox3(f)->addItem(QStringLiteral(" (0)"), 6);
  ComboBox3(f)->setCurrentIndex(ComboBox3(f)->count() - 1);
  f.Options().ComboBox3Change();
  // The load is refused: the table, the band colours and the day cells' font stay as they were.
  EXPECT_EQ(f.CalendarSchemeTable, before);
  EXPECT_NE(f.TopTextColour, f.TopBackColour);
  EXPECT_EQ(DayCellLabels(f)[10]->font(), font);

  // A new window reads the file the steps above wrote, and it must start readable too.
  Form.reset();
  ASSERT_EQ(Create(), -1);
  EXPECT_NE(TextColour(Label489(*Form)), BackColour(Panel14(*Form)));
  EXPECT_NE(Form->CalendarSchemeTable[kCurrentScheme].FontSize, 0);
}

// "Save Scheme" stores the font on screen, whichever of the two font boxes chose it.
TEST_F(SchemeWindow, SaveSchemeStoresTheFontOnScreen) {
  ASSERT_EQ(Create(), -1);
  TForm1 &f = *Form;
  // Two shipped families, one for each font box.
  const QString fonts[2] = {QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans Mono")};
  ASSERT_GE(ComboBox1(f)->findText(fonts[0]), 0);
  // The font box must start on another font, or choosing fonts[0] would prove nothing.
  ASSERT_NE(fxFontBox(f)->FontName(), fonts[0]);
  const int entry = ComboBox1(f)->findText(fonts[0]);
  ComboBox1(f)->setCurrentIndex(entry);
  emit ComboBox1(f)->activated(entry);
  ASSERT_EQ(DayCellLabels(f)[0]->font().family(), fonts[0]);
  // Taken before the save, because the save moves NextSchemeSlot on.
  int slot = f.NextSchemeSlot;
  f.Options().Button3Click();
  EXPECT_EQ(StoredScheme(Ini(), slot).FontName, fonts[0]);
  // The current scheme in slot 11 takes the same font.
  EXPECT_EQ(StoredScheme(Ini(), 11).FontName, fonts[0]);

  // The second box chooses the other font, and the first box is expected to follow it.
  fxFontBox(f)->SetFontName(fonts[1]);
  f.Options().fxFontBoxChange();
  ASSERT_EQ(DayCellLabels(f)[0]->font().family(), fonts[1]);
  EXPECT_EQ(ComboBox1(f)->currentText(), fonts[1]);
  slot = f.NextSchemeSlot;
  f.Options().Button3Click();
  EXPECT_EQ(StoredScheme(Ini(), slot).FontName, fonts[1]);
}

TEST_F(SchemeWindow, AChangeWithNoEntrySelectedIsIgnored) {
  ASSERT_EQ(Create(), -1);
  TForm1 &f = *Form;
  const TCalendarSchemeTable before = f.CalendarSchemeTable;
  // The whole file as bytes, to show later that the ignored changes wrote nothing.
  const QByteArray file = [&] {
    QFile ini(Ini());
    return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
  }();
  const QString family = DayCellLabels(f)[0]->font().family();
  // Index -1 leaves no entry selected in either box.
  ComboBox3(f)->setCurrentIndex(-1);
  f.Options().ComboBox3Change();
  ComboBox1(f)->setCurrentIndex(-1);
  f.Options().ComboBox1Change();
  EXPECT_EQ(f.CalendarSchemeTable, before);
  EXPECT_EQ(DayCellLabels(f)[0]->font().family(), family);
  QFile ini(Ini());
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_EQ(ini.readAll(), file);
}

TEST_F(SchemeWindow, FontSizeMovesTheGridLinesAndHighlights) {
  ASSERT_EQ(Create(), -1);
  TForm1 &f = *Form;
  // Each row gives the size, Bevel7's top, Bevel2's top, the calendar shapes' height, the mini
  // view shapes' height and LargeCalendarFont. Sizes 9 and 10 share one layout, 11 and up another,
  // and 14 and 15 also set LargeCalendarFont.
  struct Case {
    int size, bevel7, bevel2, calendarHeight, miniHeight, large;
  };
  const Case cases[] = {
      {9, 113, 18, 16, 15, 0},  {10, 113, 18, 16, 15, 0}, {11, 116, 18, 20, 18, 0},
      {12, 116, 19, 20, 20, 0}, {13, 116, 19, 20, 20, 0}, {14, 116, 19, 20, 20, 1},
      {15, 116, 19, 20, 20, 1},
  };
  for (const Case &c : cases) {
    UpDown4(f)->setValue(c.size);
    EXPECT_EQ(Edit1(f)->text(), QString::number(c.size));
    // Bevel8 stays at 115 for every size.
    EXPECT_EQ(Bevel8(f)->y(), 115) << c.size;
    EXPECT_EQ(Bevel7(f)->y(), c.bevel7) << c.size;
    EXPECT_EQ(PageControl<QFrame>(f, TForm1::QZOriginalPage, "Bevel2")->y(), c.bevel2) << c.size;
    EXPECT_EQ(Shape9(f)->height(), c.calendarHeight) << c.size;
    EXPECT_EQ(Shape10(f)->height(), c.calendarHeight) << c.size;
    EXPECT_EQ(PageControl<QFrame>(f, TForm1::QZOriginalPage, "Shape44")->height(), c.miniHeight)
        << c.size;
    EXPECT_EQ(PageControl<QFrame>(f, TForm1::QZOriginalPage, "Shape46")->height(), c.miniHeight)
        << c.size;
    EXPECT_EQ(f.LargeCalendarFont, c.large) << c.size;
    // The number of labels that font choices reach.
    ASSERT_EQ(f.Options().CalendarFontLabels().size(), 159u);
    // The two grids take the size; the Options sample as far as its cells hold it.
    std::vector<QLabel *> grids = f.Calendar().GridLabels();
    const std::vector<QLabel *> mini = f.MiniView().GridLabels();
    grids.insert(grids.end(), mini.begin(), mini.end());
    // The calendar and mini view grids take the exact size; the Options sample may show a smaller
    // one.
    for (QLabel *label : grids)
      ASSERT_EQ(label->font().pointSize(), c.size) << label->objectName().toStdString();
    for (QLabel *label : f.Options().OptionsSampleLabels())
      ASSERT_LE(label->font().pointSize(), c.size) << label->objectName().toStdString();
  }
  // A size typed into the edit moves the up-down; one it does not offer is refused.
  Edit1(f)->setText(QStringLiteral("12"));
  EXPECT_EQ(UpDown4(f)->value(), 12);
  EXPECT_EQ(DayCellLabels(f)[3]->font().pointSize(), 12);
  // 40 is refused: the up-down and the day cells keep 12.
  Edit1(f)->setText(QStringLiteral("40"));
  EXPECT_EQ(UpDown4(f)->value(), 12);
  EXPECT_EQ(DayCellLabels(f)[3]->font().pointSize(), 12);
}

// The Options page's sample month stays readable at every size the box offers,
// in a narrow and a wide face: every heading and day number lies inside its own
// cell with a pixel to spare, so neighbours never run together, and the sample
// grows with the size as far as its cells allow.
TEST_F(SchemeWindow, TheSampleMonthIsReadableAtEverySize) {
  ASSERT_EQ(Create(), -1);
  TForm1 &f = *Form;
  // Shown, with the Options page current, so the labels have their laid-out sizes when measured.
  f.show();
  f.PageControl1->setCurrentIndex(TForm1::PreferencesPage);
  for (const char *family : {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"}) {
    const int entry = ComboBox1(f)->findText(QString::fromLatin1(family));
    ASSERT_GE(entry, 0) << family;
    ComboBox1(f)->setCurrentIndex(entry);
    f.Options().ComboBox1Change();
    int last = 0;
    // Every size the up-down offers, from its minimum to its maximum.
    for (int size = UpDown4(f)->minimum(); size <= UpDown4(f)->maximum(); ++size) {
      UpDown4(f)->setValue(size);
      // The sample's first cell gives the size the sample shows, and that size must never shrink
      // as the chosen size grows.
      const int shown = SampleCell(f, 0)->font().pointSize();
      EXPECT_GE(shown, last) << family << " at " << size;
      last = shown;
      for (QLabel *label : f.Options().OptionsSampleLabels()) {
        // Empty cells have nothing to measure.
        if (label->text().isEmpty())
          continue;
        EXPECT_EQ(label->font().pointSize(), shown) << label->objectName().toStdString();
        const QFontMetrics metrics(label->font());
        const std::string where = std::string(family) + " at " + std::to_string(size) + ": " +
                                  label->objectName().toStdString() + " '" +
                                  label->text().toStdString() + "'";
        // Two pixels to spare each way: the text's advance plus 2 and its tight height plus 2 must
        // fit in the label.
        EXPECT_LE(metrics.horizontalAdvance(label->text()) + 2, label->width()) << where;
        EXPECT_LE(metrics.tightBoundingRect(label->text()).height() + 2, label->height()) << where;
      }
    }
    // The sample holds the smallest size with the C locale's or English headings
    // ("We"); a locale's wider ones (French "me") may need a smaller size to keep
    // clear of their neighbours, which the checks above hold to.
    const QLocale::Language language = QLocale::system().language();
    // Only these languages' headings are held to the smallest size; other locales may need less.
    if (language == QLocale::C || language == QLocale::English) {
      EXPECT_GE(last, 9) << family << ": the sample shows at least the smallest size";
    }
  }
  // The sample's cells themselves never overlap.
  const std::vector<QLabel *> sample = f.Options().OptionsSampleLabels();
  // Every ordered pair is compared, so each pair is checked twice.
  for (QLabel *a : sample)
    for (QLabel *b : sample)
      if (a != b) {
        ASSERT_FALSE(a->geometry().intersects(b->geometry()))
            << a->objectName().toStdString() << " / " << b->objectName().toStdString();
      }
  // Nothing of the page lies over the sample: the chime's test button included.
  for (QLabel *cell : sample) {
    // The centre of each cell in tab sheet coordinates. The widget found there must be the cell or
    // one of its children.
    const QPoint middle = cell->mapTo(f.PreferencesTabSheet, cell->rect().center());
    QWidget *reached = f.PreferencesTabSheet->childAt(middle);
    EXPECT_TRUE(reached == cell || cell->isAncestorOf(reached))
        << cell->objectName().toStdString() << " is under "
        << (reached ? reached->objectName().toStdString() : std::string("nothing"));
  }
}

// The plain font list names each family once, by its family name, and holds the
// fonts the program ships.
TEST_F(SchemeWindow, ThePlainFontListHoldsFamilyNamesOnly) {
  ASSERT_EQ(Create(), -1);
  QStringList listed;
  for (int i = 0; i < ComboBox1(*Form)->count(); ++i)
    listed << ComboBox1(*Form)->itemText(i);
  // The box holds exactly what PlainFontFamilies gives.
  EXPECT_EQ(listed, PlainFontFamilies());
  // removeDuplicates returns how many entries it removed, so 0 means each family is listed once.
  EXPECT_EQ(listed.removeDuplicates(), 0);
  for (const QString &family : listed)
    EXPECT_FALSE(family.contains(QLatin1String(" ["))) << family.toStdString();
  // The families of the shipped font files.
  const QString fonts = ResolvePath(WindowsDirectory(Folder.Path()) + QStringLiteral("FONTS\\"));
  int shipped = 0;
  // Each shipped font file is registered, and each family it brings must be in the list.
  for (const QString &file : QDir(fonts).entryList({"*.ttf", "*.TTF", "*.otf"}, QDir::Files)) {
    const int id = QFontDatabase::addApplicationFont(fonts + "/" + file);
    for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
      ++shipped;
      EXPECT_TRUE(listed.contains(family)) << family.toStdString();
    }
  }
  // At least one family must come from the shipped files. In the direct call below, names that
  // differ only in a bracketed suffix join: "Nimbus Sans [URW ]", "Nimbus Sans [UKWN]" and plain
  // "Nimbus Sans" make one "Nimbus Sans". "Odd [name" has no closing bracket and stays whole, and
  // the expected list is in alphabetical order, not the order given.
  EXPECT_GT(shipped, 0);
  // Foundries that share a family name make one entry.
  EXPECT_EQ(PlainFontFamilies({"Nimbus Sans [URW ]", "Nimbus Sans [UKWN]", "Arial", "Nimbus Sans",
                               "Fira [Code]", "Odd [name"}),
            QStringList({"Arial", "Fira", "Nimbus Sans", "Odd [name"}));
}

TEST_F(SchemeWindow, FontChoicesGoToAllCalendarLabels) {
  ASSERT_EQ(Create(), -1);
  TForm1 &f = *Form;
  const int entry = ComboBox1(f)->findText(QStringLiteral("DejaVu Serif"));
  ASSERT_GE(entry, 0);
  ComboBox1(f)->setCurrentIndex(entry);
  f.Options().ComboBox1Change();
  // The plain box's choice reaches every calendar label.
  for (QLabel *label : f.Options().CalendarFontLabels())
    ASSERT_EQ(label->font().family(), QStringLiteral("DejaVu Serif"));
  fxFontBox(f)->SetFontName(QStringLiteral("DejaVu Sans Mono"));
  f.Options().fxFontBoxChange();
  // The font box's choice reaches the mini view and the Options sample too.
  EXPECT_EQ(MiniViewCell(f, 20)->font().family(), QStringLiteral("DejaVu Sans Mono"));
  EXPECT_EQ(SampleHeading(f, 0)->font().family(), QStringLiteral("DejaVu Sans Mono"));
}

TEST_F(SchemeWindow, EachBandTextSetsItsColourTarget) {
  ASSERT_EQ(Create(), -1);
  TForm1 &f = *Form;
  // Each case is a right press on one band text, the ColourTarget it should set and the widget
  // whose background the colour dialog should start from.
  struct Case {
    std::function<void(Qt::MouseButton)> press;
    int target;
    QWidget *presetFrom;
  };
  const Case cases[] = {
      {[&f](Qt::MouseButton b) { f.Calendar().Label489MouseDown(b); }, 1, Panel14(f)},
      {[&f](Qt::MouseButton b) { f.Calendar().Label490MouseDown(b); }, 1, Panel14(f)},
      {[&f](Qt::MouseButton b) { f.Calendar().Label493MouseDown(b); }, 1, Panel14(f)},
      {[&f](Qt::MouseButton b) { f.Calendar().Label279MouseDown(b); }, 2, Shape6(f)},
      {[&f](Qt::MouseButton b) { f.Calendar().Label374MouseDown(b); }, 2, Shape6(f)},
      {[&f](Qt::MouseButton b) { f.Options().Label70MouseDown(b); }, 3, Panel14(f)},
      {[&f](Qt::MouseButton b) { f.Options().Label71MouseDown(b); }, 4, Shape6(f)},
  };
  for (const Case &c : cases) {
    // Cancelled each time, so no colour changes between cases.
    Dialogs.AnswerColourCancel();
    c.press(Qt::RightButton);
    EXPECT_EQ(f.ColourTarget, c.target);
    ASSERT_FALSE(Dialogs.ColoursAsked.isEmpty());
    EXPECT_EQ(Dialogs.ColoursAsked.back(), BackColour(c.presetFrom)) << c.target;
  }
  // The Mini-View's top shape keeps the target of the last text clicked.
  f.MiniView().Shape45MouseDown(Qt::MiddleButton);
  // A middle press on Shape45 keeps the target of the last case, 4.
  EXPECT_EQ(f.ColourTarget, 4);
  EXPECT_EQ(Dialogs.Unanswered, 0);
}

TEST_F(SchemeWindow, BackgroundAndTextColoursPickedOnTheBands) {
  ASSERT_EQ(Create(), -1);
  TForm1 &f = *Form;
  const int topBack = f.TopBackColour;
  // The right button picks a background; a cancelled dialog changes nothing.
  Dialogs.AnswerColourCancel();
  // A right press on Label489 with the dialog cancelled leaves the top background alone.
  f.Calendar().Label489MouseDown(Qt::RightButton);
  EXPECT_EQ(f.TopBackColour, topBack);
  Dialogs.AnswerColour(QColor(10, 20, 30));
  f.Calendar().Label489MouseDown(Qt::RightButton);
  // SchemeColourValue turns the chosen QColor into the stored number. Both Panel3 and the mini
  // view's Shape45 take the colour.
  EXPECT_EQ(f.TopBackColour, SchemeColourValue(QColor(10, 20, 30)));
  EXPECT_EQ(BackColour(Panel3(f)), QColor(10, 20, 30));
  EXPECT_EQ(BackColour(PageControl<QFrame>(f, TForm1::QZOriginalPage, "Shape45")),
            QColor(10, 20, 30));
  // The left button opens the Calendar page's grid for the top and bottom bands.
  f.Calendar().Label374MouseDown(Qt::LeftButton);
  // A left press on Label374 shows the Calendar page's colour grid and its save button.
  EXPECT_FALSE(ColorGrid1(f)->isHidden());
  EXPECT_FALSE(SaveColourButton(f)->isHidden());
  ColorGrid1(f)->SetForegroundIndex(9); // red
  f.Calendar().ColorGrid1Click();
  // With the bottom text as target, red is stored as 0x0000FF and Label102 turns red.
  EXPECT_EQ(f.BottomTextColour, 0x0000FF);
  EXPECT_EQ(TextColour(Label102(f)), QColor(255, 0, 0));
  f.Calendar().SaveColourButtonClick();
  // The save button hides the grid and itself again.
  EXPECT_TRUE(ColorGrid1(f)->isHidden());
  EXPECT_TRUE(SaveColourButton(f)->isHidden());
  // The Options sample's lines open the Options grid.
  f.Options().Label70MouseDown(Qt::LeftButton);
  // A left press on the Options sample's top line opens the Options grid.
  EXPECT_FALSE(ColorGrid2(f)->isHidden());
  ColorGrid2(f)->SetForegroundIndex(12); // blue
  f.Options().ColorGrid2Click();
  // The Options grid sets the top text; blue is stored as 0xFF0000.
  EXPECT_EQ(f.TopTextColour, 0xFF0000);
  EXPECT_EQ(TextColour(PageControl<QLabel>(f, TForm1::QZOriginalPage, "Label447")),
            QColor(0, 0, 255));
  f.Options().SaveColourButton2Click();
  EXPECT_TRUE(ColorGrid2(f)->isHidden());
  // SunMonCheckBox is visible again once the grid is closed.
  EXPECT_FALSE(SunMonCheckBox(f)->isHidden());
  // Picked colours are not written until a scheme is saved.
  EXPECT_NE(StoredScheme(Ini(), 11).TopText, 0xFF0000);
}

TEST_F(SchemeWindow, WithNoTargetYetOnlyTheBottomBackgroundChanges) {
  ASSERT_EQ(Create(), -1);
  TForm1 &f = *Form;
  // No band text has been pressed yet.
  ASSERT_EQ(f.ColourTarget, 0);
  const QColor bottom0 = BackColour(Shape6(f));
  Dialogs.AnswerColour(QColor(200, 0, 0));
  f.MiniView().Shape45MouseDown(Qt::RightButton);
  // With no target the dialog starts from the bottom background, and the answer goes there:
  // QColor(200, 0, 0) is stored as 200 and shows on Shape8.
  EXPECT_EQ(Dialogs.ColoursAsked.back(), bottom0);
  EXPECT_EQ(f.BottomBackColour, 200);
  EXPECT_EQ(BackColour(Shape8(f)), QColor(200, 0, 0));
  const int top = f.TopTextColour, bottom = f.BottomTextColour;
  // A left press on Shape45 opens only the Options grid, and with no target a grid click leaves
  // both text colours alone.
  f.MiniView().Shape45MouseDown(Qt::LeftButton);
  EXPECT_FALSE(ColorGrid2(f)->isHidden());
  EXPECT_TRUE(ColorGrid1(f)->isHidden());
  ColorGrid2(f)->SetForegroundIndex(3);
  f.Options().ColorGrid2Click();
  EXPECT_EQ(f.TopTextColour, top);
  EXPECT_EQ(f.BottomTextColour, bottom);
}

TEST_F(SchemeWindow, AnUnwritableFileSaysSoAndKeepsTheSchemes) {
  ASSERT_EQ(Create(), -1);
  TForm1 &f = *Form;
  // A folder where the file was: nothing can be written there.
  ASSERT_TRUE(QFile::remove(Ini()));
  // A folder where the file was leaves the file unwritable.
  ASSERT_TRUE(QDir().mkpath(Ini()));
  SetColours(5, 6, 7, 8);
  // Taken before the save moves the next slot on.
  const int slot = f.NextSchemeSlot;
  f.Options().Button3Click();
  ASSERT_FALSE(Dialogs.Shown.isEmpty());
  EXPECT_TRUE(Dialogs.Shown.back().Text.startsWith(QStringLiteral("Unable to write to ")));
  // The failure is reported, but the scheme still goes into memory and into the list.
  EXPECT_EQ(f.CalendarSchemeTable[slot].TopText, 5);
  EXPECT_EQ(ComboBox3(f)->currentIndex(), slot - 1);
  EXPECT_EQ(ComboBox3(f)->itemText(slot - 1), SchemeListEntry(f.CalendarSchemeTable[slot]));
}

TEST_F(SchemeWindow, HostileStoredSchemesStartSafely) {
  // Out-of-range and malformed values: a marker of 999, sizes of -40 and 100000, a 600-character
  // name and a colour that is no number.
  SetKey("QZ600.INI", "Fonts", "Font Size: 12", "999");
  SetKey("QZ600.INI", "Fonts", "Font Size: 11", "-40");
  SetKey("QZ600.INI", "Fonts", "Font Size: 1", "100000");
  SetKey("QZ600.INI", "Fonts", "Font Name: 1", QString(600, QLatin1Char('x')));
  SetKey("QZ600.INI", "Colours", "Top Text: 1", "junk");
  ASSERT_EQ(Create(), -1);
  TForm1 &f = *Form;
  // The marker of 999 gives way to slot 1. Slot 1's size is held to 15 and its name to 255
  // characters, and slot 11's -40 becomes 0.
  EXPECT_EQ(f.NextSchemeSlot, 1);
  EXPECT_EQ(f.CalendarSchemeTable[1].FontSize, 15);
  EXPECT_EQ(f.CalendarSchemeTable[1].FontName.size(), 255);
  EXPECT_EQ(f.CalendarSchemeTable[11].FontSize, 0);
  // After a save to slot 1, the marker names slot 2.
  f.Options().Button3Click();
  EXPECT_EQ(StoredScheme(Ini(), 12).FontSize, 2);
}

// --- Page pictures, packs and brightness ---

class PictureWindow : public AppearanceWindow {
protected:
  QString Shipped(const QString &relative) const { return Folder.FilePath(relative); }
  // A failed read fails the test but still returns whatever image the reader left.
  static QImage Read(const QString &file) {
    QImage picture;
    QString error;
    EXPECT_TRUE(ReadJpegFile(file, picture, error)) << file.toStdString();
    return picture;
  }
  // A file with a picture's name that holds no picture.
  QString BrokenPicture(const QString &name) {
    // A file named as a picture in the temporary program folder, whose bytes do not read as one.
    const QString file = Folder.FilePath(name);
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("\xFF\xD8\xFF\xE0 not really a picture");
    return file;
  }
};

TEST_F(PictureWindow, ANewEventsPictureShowsWithTheSliderBrightness) {
  ASSERT_EQ(Create(), -1);
  TForm1 &f = *Form;
  // The brightness is set before the picture is chosen, so the new picture must take it up.
  TrackBar1(f)->setValue(30);
  const QString file = Shipped("Backgrounds/Sea3.JPG");
  Dialogs.AnswerOpen(file);
  f.Options().Thumbnail2Click();
  ASSERT_EQ(Dialogs.OpensAsked.size(), 1);
  // The open dialog starts in the Backgrounds folder with the JPEG filter.
  EXPECT_TRUE(Dialogs.OpensAsked[0].endsWith("/Backgrounds|JPEG files (*.jpg)|*.JPG"))
      << Dialogs.OpensAsked[0].toStdString();
  EXPECT_EQ(f.EventsPictureFile, file);
  const QImage picture = Read(file);
  // The base keeps the picture as read. Only the Events image is brightened by 30, and the
  // thumbnail shows the plain picture.
  EXPECT_EQ(f.EventsBaseBitmap, picture);
  EXPECT_EQ(Shown(EventsImage(f)), BrightenedImage(picture, 30));
  EXPECT_EQ(Shown(Thumbnail2(f)), picture);
  EXPECT_EQ(fxLabel15(f)->text(), QStringLiteral("[30]"));
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(PictureWindow, RefusedChoicesKeepThePagePicture) {
  ASSERT_EQ(Create(), -1);
  TForm1 &f = *Form;
  const QString before = f.SunMoonPictureFile;
  const QImage shown = Shown(PageControl<QLabel>(f, TForm1::AstronomyPage, "SunAndMoonImage"));
  struct Case {
    QString answer; // empty: cancelled
    QString message;
  };
  const QString broken = BrokenPicture("Backgrounds/Broken.jpg");
  // Three refusals: a cancelled dialog with no message, a PNG refused for its type, and a file
  // that does not decode, named in its message.
  const Case cases[] = {
      {QString(), QString()},
      {Shipped("Veltrano.png"), QStringLiteral("Not a recognized file type!")},
      {broken, QStringLiteral("The picture ") + broken + QStringLiteral(" could not be read.")},
  };
  for (const Case &c : cases) {
    Dialogs.Shown.clear();
    if (c.answer.isEmpty())
      Dialogs.AnswerOpenCancel();
    else
      Dialogs.AnswerOpen(c.answer);
    f.Options().Thumbnail3Click();
    // Each refusal keeps the stored file name and the picture on the Astronomy page.
    EXPECT_EQ(f.SunMoonPictureFile, before);
    EXPECT_EQ(Shown(PageControl<QLabel>(f, TForm1::AstronomyPage, "SunAndMoonImage")), shown);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(Dialogs.Shown.isEmpty());
    } else {
      ASSERT_EQ(Dialogs.Shown.size(), 1);
      EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith(c.message))
          << Dialogs.Shown[0].Text.toStdString();
      EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Error);
    }
  }
}

TEST_F(PictureWindow, UserCalendarPictureAndBackToTheMonthPicture) {
  ASSERT_EQ(Create(), -1);
  TForm1 &f = *Form;
  const QString mine = Shipped("Backgrounds/NEBULA.JPG");
  // Yes to the question, then the open dialog picks NEBULA.JPG.
  Dialogs.Answer(TMsgResult::Yes);
  Dialogs.AnswerOpen(mine);
  f.Options().ThumbNail0Click();
  EXPECT_EQ(Dialogs.Shown[0].Text,
            QStringLiteral("Do you wish to use a user-defined calendar image?"));
  EXPECT_TRUE(f.UserCalendarImage);
  EXPECT_TRUE(UserImageCheckBox(f)->isChecked());
  EXPECT_EQ(f.UserCalendarImageFile, mine);
  // The month picture label shows the user's picture.
  EXPECT_EQ(Shown(StarSignImage(f)), Read(mine).convertToFormat(QImage::Format_RGB888));
  // No goes back to the pack's picture of the month (March, north of the equator).
  Dialogs.Answer(TMsgResult::No);
  // With No there is no open dialog, and the pack's March picture comes back on both the label and
  // the thumbnail.
  f.Options().ThumbNail0Click();
  EXPECT_FALSE(f.UserCalendarImage);
  EXPECT_FALSE(UserImageCheckBox(f)->isChecked());
  const QImage march =
      Read(Shipped("Seasons_Nature_01/March.JPG")).convertToFormat(QImage::Format_RGB888);
  EXPECT_EQ(Shown(StarSignImage(f)), march);
  EXPECT_EQ(Shown(ThumbNail0(f)), march);
  // Only the first pass asked for a file.
  EXPECT_EQ(Dialogs.OpensAsked.size(), 1);
}

// "User Calendar Image" shows what the thumbnail chose: a click or the space bar
// on it changes nothing that Save Settings would then store as 0, and the shipped
// tip sends the user to the thumbnail.
TEST_F(PictureWindow, TheUserPictureBoxOnlyShowsTheThumbnailsChoice) {
  ASSERT_EQ(Create(), -1);
  TForm1 &f = *Form;
  f.PageControl1->setCurrentIndex(TForm1::PreferencesPage);
  f.show();
  Settle();
  QCheckBox *box = UserImageCheckBox(f);
  // A left press and release eight pixels in from the box's left edge, halfway down.
  const std::function<void()> click = [box] {
    const QPointF at(8, box->height() / 2);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, box->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(box, &event);
    }
  };
  // The space bar pressed and released on the box.
  const std::function<void()> space = [box] {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
      QApplication::sendEvent(box, &event);
    }
  };
  // Before any choice, neither a click nor the space bar ticks the box.
  for (const std::function<void()> &press : {click, space}) {
    press();
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(f.UserCalendarImage);
  }

  Dialogs.Answer(TMsgResult::Yes);
  Dialogs.AnswerOpen(Shipped("Backgrounds/NEBULA.JPG"));
  f.Options().ThumbNail0Click();
  ASSERT_TRUE(box->isChecked());
  // Once the thumbnail has chosen a picture, neither of them clears it.
  for (const std::function<void()> &press : {click, space}) {
    press();
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(f.UserCalendarImage);
  }

  // The shipped tips text must send the user to the thumbnail rather than to ticking the box.
  QFile tips(Shipped("TIPS.TXT"));
  ASSERT_TRUE(tips.open(QIODevice::ReadOnly));
  const QString text = QString::fromLatin1(tips.readAll());
  EXPECT_FALSE(text.contains(QStringLiteral("Tick \"User Calendar Image\"")));
  EXPECT_TRUE(text.contains(QStringLiteral("Click the \"Calendar Image\" picture on the Options")));
  EXPECT_EQ(ThumbNail0(f)->toolTip(), QStringLiteral("Calendar Image"));
}

TEST_F(PictureWindow, PacksAndTheirFallback) {
  ASSERT_EQ(Create(), -1);
  TForm1 &f = *Form;
  // Entry 1 is pack 2.
  ComboBox6(f)->setCurrentIndex(1);
  f.Options().ComboBox6Change();
  EXPECT_EQ(f.NaturePack, 2);
  EXPECT_EQ(f.Catalog().PackCaption(), QStringLiteral("Nature 2"));
  EXPECT_EQ(f.Catalog().ShownPackSample().convertToFormat(QImage::Format_RGB888),
            Read(Shipped("Seasons_Nature_02/Template.jpg")).convertToFormat(QImage::Format_RGB888));
  EXPECT_EQ(Shown(StarSignImage(f)),
            Read(Shipped("Seasons_Nature_02/March.JPG")).convertToFormat(QImage::Format_RGB888));
  // South of the equator March shows the September picture.
  f.Home().Update([](THomeLocation &h) { h.HomeLatitude = -33.9; });
  // A southern home latitude moves the month picture half a year on, so March shows September's.
  f.ChangeView();
  EXPECT_EQ(
      Shown(StarSignImage(f)),
      Read(Shipped("Seasons_Nature_02/September.JPG")).convertToFormat(QImage::Format_RGB888));
  // A pack without its sample falls back to the first.
  ASSERT_TRUE(QFile::remove(Shipped("Seasons_Nature_03/Template.jpg")));
  // Set so the fallback can be seen to clear it.
  f.UserCalendarImage = true;
  ComboBox6(f)->setCurrentIndex(2);
  f.Options().ComboBox6Change();
  // Pack 3 has lost its Template.jpg, so the choice falls back to pack 1, with September's picture
  // still used for the south.
  EXPECT_EQ(f.NaturePack, 1);
  EXPECT_FALSE(f.UserCalendarImage);
  EXPECT_EQ(f.Catalog().PackCaption(), QStringLiteral("Nature 1"));
  EXPECT_EQ(
      Shown(StarSignImage(f)),
      Read(Shipped("Seasons_Nature_01/September.JPG")).convertToFormat(QImage::Format_RGB888));
}

TEST_F(PictureWindow, SlidersAndTheirLabels) {
  ASSERT_EQ(Create(), -1);
  TForm1 &f = *Form;
  // Holds references to the form's base picture and stored brightness, so each check reads the
  // form's value after the slider moved.
  struct Case {
    QSlider *slider;
    QLabel *image, *label;
    const QImage &base;
    int &kept;
  };
  const Case cases[] = {
      {PageControl<QSlider>(f, TForm1::MoonPage, "TrackBar3"),
       PageControl<QLabel>(f, TForm1::MoonPage, "MoonPhaseImage"),
       PageControl<QLabel>(f, TForm1::MoonPage, "fxLabel16"), f.MoonPhaseBaseBitmap,
       f.MoonBrightness},
      {PageControl<QSlider>(f, TForm1::AstronomyPage, "TrackBar4"),
       PageControl<QLabel>(f, TForm1::AstronomyPage, "SunAndMoonImage"),
       PageControl<QLabel>(f, TForm1::AstronomyPage, "fxLabel17"), f.AstronomyBaseBitmap,
       f.AstronomyBrightness},
  };
  for (const Case &c : cases) {
    // Both signs, then back to zero; the label shows the position in brackets.
    for (int position : {75, -75, 0}) {
      c.slider->setValue(position);
      EXPECT_EQ(c.label->text(), QStringLiteral("[%1]").arg(position));
      EXPECT_EQ(c.kept, position);
      EXPECT_EQ(Shown(c.image), BrightenedImage(c.base, position));
    }
    // Back at 0 the picture is exactly its base.
    EXPECT_EQ(Shown(c.image), c.base);
  }
}

TEST_F(PictureWindow, PositionLabelsShowAndHideTheSliders) {
  ASSERT_EQ(Create(), -1);
  TForm1 &f = *Form;
  // One digit per slider, 1 when shown: Events, Moon, then Astronomy.
  const auto shown = [&] {
    return QString("%1%2%3")
        .arg(!TrackBar1(f)->isHidden())
        .arg(!PageControl<QSlider>(f, TForm1::MoonPage, "TrackBar3")->isHidden())
        .arg(!PageControl<QSlider>(f, TForm1::AstronomyPage, "TrackBar4")->isHidden());
  };
  EXPECT_EQ(shown(), "000");
  // Each label's click toggles its own slider. Here the Moon and Astronomy labels also hide the
  // slider shown before them, while the Events label leaves the Astronomy slider as it is.
  f.fxLabel15Click();
  EXPECT_EQ(shown(), "100");
  f.fxLabel16Click();
  EXPECT_EQ(shown(), "010");
  f.fxLabel17Click();
  EXPECT_EQ(shown(), "001");
  f.fxLabel15Click();
  EXPECT_EQ(shown(), "101"); // the Events label leaves the Astronomy slider alone
  f.fxLabel15Click();
  EXPECT_EQ(shown(), "001");
  f.fxLabel17Click();
  EXPECT_EQ(shown(), "000");
}

TEST_F(PictureWindow, RightButtonOnSaveSettingsRestoresTheDefaultLook) {
  ASSERT_EQ(Create(), -1);
  TForm1 &f = *Form;
  // Non-default choices, so the restore has something to undo.
  CheckBox13(f)->setChecked(true);
  CheckBox11(f)->setChecked(true);
  Hour24CheckBox(f)->setChecked(true);
  ComboBox6(f)->setCurrentIndex(2);
  f.Options().ComboBox6Change();
  // The file as it stood before, to show that the restore writes nothing.
  const QByteArray settings = [&] {
    QFile ini(Folder.FilePath("QZ600.INI"));
    return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
  }();
  // A left press on the apply button shows no message.
  f.Options().BitBtnApplyMouseDown(Qt::LeftButton);
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  // A right press restores the default choices, pictures and pack 1 in memory, and reports this
  // with an information message.
  f.Options().BitBtnApplyMouseDown(Qt::RightButton);
  EXPECT_EQ(MiniCalendarBox(f)->currentText(), QStringLiteral("Next Two Months"));
  EXPECT_FALSE(f.SundialDisabled);
  EXPECT_FALSE(f.ShowBrightnessControls);
  EXPECT_FALSE(f.Settings().Use24HourClock());
  EXPECT_TRUE(CheckBox22(f)->isChecked());
  EXPECT_TRUE(CheckBox4(f)->isChecked());
  EXPECT_EQ(f.EventsPictureFile, Folder.FilePath("Backgrounds\\Sea3.JPG"));
  EXPECT_EQ(f.SunMoonPictureFile, Folder.FilePath("Backgrounds\\NEBULA.JPG"));
  EXPECT_EQ(f.MoonPhasePictureFile, Folder.FilePath("Backgrounds\\Apollo 11 Spaceman_580.JPG"));
  EXPECT_EQ(f.EventsBaseBitmap, Read(Shipped("Backgrounds/Sea3.JPG")));
  EXPECT_EQ(f.NaturePack, 1);
  EXPECT_EQ(f.Catalog().PackCaption(), QStringLiteral("Nature 1"));
  ASSERT_FALSE(Dialogs.Shown.isEmpty());
  EXPECT_EQ(Dialogs.Shown.back().Text, QStringLiteral("Saxbrin default settings now activated."));
  EXPECT_EQ(Dialogs.Shown.back().Kind, TMsgKind::Information);
  // Nothing is written until the user saves the settings.
  QFile ini(Folder.FilePath("QZ600.INI"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_EQ(ini.readAll(), settings);
}

TEST_F(PictureWindow, AStoredPictureThatNoLongerDecodesGivesThePagesOwn) {
  // The stored Events picture no longer decodes.
  const QString broken = BrokenPicture("Backgrounds/Gone Bad.JPG");
  SetKey("QZ600.INI", "Pictures", "Events Image ", broken);
  ASSERT_EQ(Create(), -1);
  TForm1 &f = *Form;
  // The stored name is dropped and the page falls back to Seashore.JPG, with no dialog left
  // waiting.
  EXPECT_TRUE(f.EventsPictureFile.isEmpty());
  EXPECT_EQ(f.EventsBaseBitmap, Read(Shipped("Backgrounds/Seashore.JPG")));
  EXPECT_EQ(Dialogs.Unanswered, 0);
}

TEST(TabSheet, ButtonFaceErasesTheDefaultWayAnyOtherColourFills) {
  QWidget plain;
  plain.resize(40, 30);
  TTabSheet sheet;
  sheet.resize(40, 30);
  // A sheet at its default colour reads the palette's button colour and paints the same as a plain
  // widget.
  EXPECT_EQ(sheet.Color(), sheet.palette().color(QPalette::Button));
  EXPECT_EQ(sheet.grab().toImage(), plain.grab().toImage());
  // Any other colour fills the sheet from corner to corner.
  sheet.SetColor(QColor(200, 30, 40));
  const QImage filled = sheet.grab().toImage();
  EXPECT_EQ(filled.pixelColor(0, 0), QColor(200, 30, 40));
  EXPECT_EQ(filled.pixelColor(39, 29), QColor(200, 30, 40));
}

TEST_F(AppearanceWindow, EveryPageIsATabSheetOfButtonFace) {
  ASSERT_EQ(Create(), -1);
  // Every page of PageControl1 must be a TTabSheet left at the button colour.
  for (int page = 0; page < Form->PageControl1->count(); ++page) {
    const auto *sheet = dynamic_cast<const TTabSheet *>(Form->PageControl1->widget(page));
    ASSERT_NE(sheet, nullptr) << page;
    EXPECT_EQ(sheet->Color(), sheet->palette().color(QPalette::Button)) << page;
  }
}

TEST_F(AppearanceWindow, ToolMenusCarryTheirPictures) {
  // Main list pictures 20, 21, 50 to 52 and 60 to 94 are 16 by 16, and 59 and 95 give no picture.
  for (int image : {20, 21, 50, 51, 52})
    EXPECT_EQ(MainListImage(image).size(), QSize(16, 16)) << image;
  for (int image = 60; image <= 94; ++image)
    EXPECT_EQ(MainListImage(image).size(), QSize(16, 16)) << image;
  EXPECT_TRUE(MainListImage(59).isNull());
  EXPECT_TRUE(MainListImage(95).isNull());
  ASSERT_EQ(Create(), -1);
  // Each tool entry of the window menu carries an icon.
  for (QAction *item :
       {WindowMenuItem(*Form, "Calculator1"), WindowMenuItem(*Form, "Notepad2"),
        WindowMenuItem(*Form, "MSDOSPrompt1"), WindowMenuItem(*Form, "RunProgram2"),
        WindowMenuItem(*Form, "Scandisk1"), WindowMenuItem(*Form, "CreateShortcut2"),
        WindowMenuItem(*Form, "HideDesktopIcons1")})
    EXPECT_FALSE(item->icon().isNull()) << item->objectName().toStdString();
  // SaveDesktop1 shows the same picture as the Reports page's BitBtn1.
  EXPECT_EQ(
      WindowMenuItem(*Form, "SaveDesktop1")->icon().pixmap(16).toImage(),
      PageControl<QPushButton>(*Form, TForm1::ReportsPage, "BitBtn1")->icon().pixmap(16).toImage());
}

namespace {

QImage IconImage(const QIcon &icon) {
  // Drawn at 16 pixels and converted to ARGB32, so icons compare by pixel whatever format they
  // were drawn in.
  return icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Through a pixmap as the button's own picture went: half-transparent pixels are
// premultiplied on the way.
QImage ListPicture(bool second, int image) {
  return IconImage(second ? SecondListIcon(image) : MainListIcon(image));
}

} // namespace

TEST_F(AppearanceWindow, PageButtonsCarryTheirPictures) {
  // Second list pictures 0 to 7 are 16 by 16, and 8 and -1 give no picture.
  for (int image = 0; image <= 7; ++image)
    EXPECT_EQ(SecondListImage(image).size(), QSize(16, 16)) << image;
  EXPECT_TRUE(SecondListImage(8).isNull());
  EXPECT_TRUE(SecondListImage(-1).isNull());
  ASSERT_EQ(Create(), -1);
  // The buttons of pages made on their first visit, as a visit makes them.
  EnsureAllPagesBuilt(*Form);
  // Each row names a button, the list its picture comes from and the picture's index in that list.
  const struct {
    const char *Button;
    bool Second; // from the second image list
    int Image;
  } pictures[] = {
      {"BitBtn1", false, 50},       {"UseButton", false, 88},      {"Button16", false, 50},
      {"Button1", false, 86},       {"Button5", false, 87},        {"MemoriseButton", false, 89},
      {"Button12", false, 90},      {"SpeedButton37", false, 91},  {"SpeedButton14", false, 92},
      {"NewContactBut", false, 93}, {"EditContactBut", false, 87}, {"RSSRefresh", false, 94},
      {"Button19", false, 81},      {"BitBtn24", false, 84},       {"SaveColourButton2", false, 50},
      {"Button45", false, 75},      {"Button8", true, 0},          {"BitBtn32", true, 1},
      {"Button10", true, 2},        {"Button11", true, 3},         {"ContactButton", true, 4},
      {"Button23", true, 5},        {"BitBtn7", true, 6},          {"BitBtn8", true, 7}};
  for (const auto &picture : pictures) {
    SCOPED_TRACE(picture.Button);
    // Found by object name anywhere under the form, which is why every page is built first.
    auto *button = Form->findChild<QAbstractButton *>(QString::fromLatin1(picture.Button));
    ASSERT_NE(button, nullptr);
    ASSERT_FALSE(button->icon().isNull());
    // The button's icon must match the list picture drawn the same way, and a caption must remain.
    EXPECT_EQ(IconImage(button->icon()), ListPicture(picture.Second, picture.Image));
    EXPECT_FALSE(button->text().isEmpty());
    // A tool button keeps its caption beside the picture.
    if (auto *tool = qobject_cast<QToolButton *>(button)) {
      EXPECT_EQ(tool->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    }
  }
}

// The Calendar page's desk-clock button shows the list's clock picture, not a
// character that the desktop's fonts may lack.
TEST_F(AppearanceWindow, TheDeskClockButtonIsAPicture) {
  ASSERT_EQ(Create(), -1);
  auto *button = Form->findChild<QToolButton *>(QStringLiteral("Image3"));
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->text().isEmpty());
  ASSERT_FALSE(button->icon().isNull());
  // The clock picture is index 71 of the main list, and the button has no caption.
  EXPECT_EQ(IconImage(button->icon()), ListPicture(false, 71));
}

TEST_F(AppearanceWindow, NewContactsPictureFollowsItsCaption) {
  ASSERT_EQ(Create(), -1);
  EnsurePageBuilt(*Form, TForm1::ContactsPage);
  TContactsPage &f = Form->Contacts();
  // A new contact turns the button into "Save Contact" with picture 50; deleting turns it back to
  // "New Contact" with picture 93.
  f.NewContactButClick();
  EXPECT_EQ(NewContactBut(*Form)->text(), QStringLiteral("Save Contact"));
  EXPECT_EQ(IconImage(NewContactBut(*Form)->icon()), ListPicture(false, 50));
  f.DeleteContactButClick();
  EXPECT_EQ(NewContactBut(*Form)->text(), QStringLiteral("New Contact"));
  EXPECT_EQ(IconImage(NewContactBut(*Form)->icon()), ListPicture(false, 93));
}

TEST_F(PictureWindow, AlwaysOnTopComesBackAfterThePictureDialog) {
  ASSERT_EQ(Create(), -1);
  TForm1 &f = *Form;
  OnTopCheckBox(f)->setChecked(true);
  // Ticking the box must first have set the stay-on-top hint.
  ASSERT_TRUE(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  Dialogs.AnswerOpenCancel();
  // Neither a cancelled picture dialog nor a "No" to the calendar picture question may drop the
  // hint.
  f.Options().Thumbnail2Click();
  EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  Dialogs.Answer(TMsgResult::No);
  f.Options().ThumbNail0Click();
  EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(Dialogs.Unanswered, 0);
}
