// The calendar font and colour scheme controls of the Options page, and the
// colour picking on the day view's bands and the Options sample.
#include "app/GuardedSlot.h"
#include "app/OptionsPage.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "app/SettingsCatalogue.h"
#include "calendar/CalendarPage.h"
#include "calendar/DayView.h"
#include "calendar/DayViewControls.h"
#include "calendar/MiniViewPage.h"
#include "platform/Dialogs.h"
#include "platform/PathResolver.h"
#include "platform/Sound.h"
#include "ui/CalendarSchemes.h"
#include "ui/ColorGrid.h"
#include "ui/SchemeColours.h"
#include "ui/components/fxComboBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

using namespace PageBuild;
using SchemeColours::SetBackColour;
using SchemeColours::SetTextColour;

namespace {

// Mouse presses of a control go to a handler with their button; the control
// still sees them.
void OnMouseDown(QWidget *widget, std::function<void(Qt::MouseButton)> handler) {
  // A null widget gets no handler, so callers may pass a control that was never made.
  if (!widget)
    return;
  new TMouseDownFilter(widget, [handler = std::move(handler)](QMouseEvent *event) {
    handler(event->button());
    return false;
  });
}

// The lines placed here are later moved only up and down, by SetGridLineTops.
QFrame *GridLine(QWidget *parent, const char *name, QFrame::Shape shape, int left, int top,
                 int width, int height) {
  auto *line = Place<QFrame>(parent, name, left, top, width, height);
  line->setFrameShape(shape);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

// A missing widget reads as black rather than failing.
QColor BackColourOf(const QWidget *widget) {
  return widget ? widget->palette().color(QPalette::Window) : QColor(Qt::black);
}

// Every pointer of the fixed array is copied, null ones included; SetFamily and SetPointSize skip
// the nulls.
template <std::size_t N> void Append(std::vector<QLabel *> &to, QLabel *const (&from)[N]) {
  to.insert(to.end(), std::begin(from), std::end(from));
}

void SetFamily(const std::vector<QLabel *> &labels, const QString &family) {
  // An empty name (an empty scheme slot) names no typeface; the labels keep theirs.
  if (family.isEmpty())
    return;
  for (QLabel *label : labels)
    if (label) {
      QFont font = label->font();
      font.setFamily(family);
      label->setFont(font);
    }
}

void SetPointSize(const std::vector<QLabel *> &labels, int size) {
  // Size 0 marks an empty slot; a font cannot be drawn at it.
  if (size <= 0)
    return;
  for (QLabel *label : labels)
    if (label) {
      QFont font = label->font();
      font.setPointSize(size);
      label->setFont(font);
    }
}

} // namespace

void TForm1::BuildSchemeControls() {
  Calendar().BuildColourGrid();
  Options().ConnectFontGroup();
  Calendar().ConnectBandColourPicking();
}

void TCalendarPage::BuildColourGrid() {
  QWidget *page = Form.CalendarTabSheet;
  Bevel8 = GridLine(page, "Bevel8", QFrame::HLine, 297, 115, 224, 2);
  Bevel7 = GridLine(page, "Bevel7", QFrame::VLine, 520, 116, 2, 114);

  // The grid and its button are made hidden but raised above the page's other controls, so they
  // appear on top when ChangeBackground1Colour shows them.
  ColorGrid1 = new TColorGrid(16, page);
  ColorGrid1->setObjectName(QStringLiteral("ColorGrid1"));
  ColorGrid1->setGeometry(6, 76, 256, 20);
  SaveColourButton = Place<QPushButton>(page, "SaveColourButton", 266, 75, 96, 22);
  SaveColourButton->setText(QStringLiteral("Save Colour"));
  for (QWidget *shown :
       {static_cast<QWidget *>(ColorGrid1), static_cast<QWidget *>(SaveColourButton)}) {
    shown->hide();
    shown->raise();
  }
  // A grid click applies its colour at once; the Save button only hides the grid again.
  ColorGrid1->OnClick = [this] { ColorGrid1Click(); };
  ConnectGuarded(SaveColourButton, &QPushButton::clicked, &Form,
                 [this] { SaveColourButtonClick(); });
}

void TCalendarPage::SetGridLineTops(int headingLineTop, int weekLineTop) {
  Bevel8->move(Bevel8->x(), headingLineTop);
  Bevel7->move(Bevel7->x(), weekLineTop);
}

void TOptionsPage::ConnectFontGroup() {
  QWidget *page = Form.PreferencesTabSheet;
  ColorGrid2 = new TColorGrid(8, page);
  ColorGrid2->setObjectName(QStringLiteral("ColorGrid2"));
  ColorGrid2->setGeometry(336, 138, 184, 48);
  SaveColourButton2 = Place<QPushButton>(page, "SaveColourButton2", 336, 192, 184, 24);
  SaveColourButton2->setText(QStringLiteral("Save Font Colour"));
  for (QWidget *shown :
       {static_cast<QWidget *>(ColorGrid2), static_cast<QWidget *>(SaveColourButton2)}) {
    shown->hide();
    shown->raise();
  }
  ColorGrid2->OnClick = [this] { ColorGrid2Click(); };
  ConnectGuarded(SaveColourButton2, &QPushButton::clicked, &Form,
                 [this] { SaveColourButton2Click(); });

  // The up-down holds the size; the edit beside it shows it and takes a typed one.
  ConnectGuarded(UpDown4, &QSpinBox::valueChanged, &Form,
                 [this](int size) { Edit1->setText(QString::number(size)); });
  // A spin change reaches Edit1Change through the edit's new text. When Edit1Change copies a typed
  // size back, it blocks the up-down's signals, so the two never loop.
  ConnectGuarded(Edit1, &QLineEdit::textChanged, &Form, [this] { Edit1Change(); });
  ConnectGuarded(ComboBox1, &QComboBox::activated, &Form, [this] { ComboBox1Change(); });
  ConnectGuarded(ComboBox3, &QComboBox::activated, &Form, [this] { ComboBox3Change(); });
  ConnectGuarded(Button3, &QPushButton::clicked, &Form, [this] { Button3Click(); });

  // Label70 stands for the Options sample's top band (target 3) and Label71 for its bottom band
  // (target 4).
  OnMouseDown(Label70, [this](Qt::MouseButton b) { Label70MouseDown(b); });
  OnMouseDown(Label71, [this](Qt::MouseButton b) { Label71MouseDown(b); });
  for (QLabel *text : {Label70, Label71})
    text->setToolTip(QStringLiteral("Left click: text colour. Right click: background colour."));
}

void TCalendarPage::ConnectBandColourPicking() {
  OnMouseDown(Label489, [this](Qt::MouseButton b) { Label489MouseDown(b); });
  OnMouseDown(Label490, [this](Qt::MouseButton b) { Label490MouseDown(b); });
  OnMouseDown(Label493, [this](Qt::MouseButton b) { Label493MouseDown(b); });
  OnMouseDown(Label279, [this](Qt::MouseButton b) { Label279MouseDown(b); });
  OnMouseDown(Label374, [this](Qt::MouseButton b) { Label374MouseDown(b); });
  for (QLabel *text : {Label489, Label490, Label493, Label279, Label374})
    text->setToolTip(QStringLiteral("Left click: text colour. Right click: background colour."));
}

std::vector<QLabel *> TCalendarPage::GridLabels() const {
  std::vector<QLabel *> labels;
  // Headings come first, then day cells, then week numbers.
  Append(labels, WeekdayHeadings);
  Append(labels, DayCellLabels);
  Append(labels, WeekNumberLabels);
  return labels;
}

QColor TCalendarPage::TopBandTextColour() const {
  return Label489->palette().color(QPalette::WindowText);
}

QColor TCalendarPage::TopBandColour() const {
  return BackColourOf(Panel14);
}

QColor TCalendarPage::BottomBandTextColour() const {
  return Label374->palette().color(QPalette::WindowText);
}

QColor TCalendarPage::BottomBandColour() const {
  return BackColourOf(Shape6);
}

QString TCalendarPage::BandFontFamily() const {
  return Label489->font().family();
}

void TCalendarPage::ShowSchemeColours(const QColor &topText, const QColor &topBack,
                                      const QColor &bottomText, const QColor &bottomBack) {
  // The top colours go to five labels and three back widgets; the bottom colours go to four labels
  // and Shape6.
  for (QLabel *text : {Label489, Label490, Label492, Label493, static_cast<QLabel *>(Label487)})
    SetTextColour(text, topText);
  for (QWidget *back : {static_cast<QWidget *>(Panel14), static_cast<QWidget *>(Panel3),
                        static_cast<QWidget *>(Shape32)})
    SetBackColour(back, topBack);
  for (QLabel *text : {Label374, Label279, Label109, Label102})
    SetTextColour(text, bottomText);
  SetBackColour(Shape6, bottomBack);
}

void TCalendarPage::SetDayMarkerHeight(int height) {
  for (QWidget *shape : {Shape9, Shape10})
    shape->resize(shape->width(), height);
}

void TOptionsPage::ShowSchemeColours(const QColor &topText, const QColor &topBack,
                                     const QColor &bottomText, const QColor &bottomBack) {
  SetTextColour(Label70, topText);
  SetBackColour(Shape7, topBack);
  SetTextColour(Label71, bottomText);
  SetBackColour(Shape8, bottomBack);
}

void TOptionsPage::ShowColourGrid() {
  // This grid is shown on a left click for targets 3 and 4, and for any other target outside 1 and
  // 2.
  ColorGrid2->show();
  ColorGrid2->raise();
  SaveColourButton2->show();
  SaveColourButton2->raise();
  ColorGrid2->setFocus(Qt::OtherFocusReason);
}

std::vector<QLabel *> TOptionsPage::OptionsSampleLabels() const {
  std::vector<QLabel *> labels;
  Append(labels, SampleHeadings);
  Append(labels, SampleCells);
  return labels;
}

std::vector<QLabel *> TOptionsPage::CalendarFontLabels() const {
  // The calendar grid, the mini view grid and the Options sample, in that order; family and size
  // changes go to all of them.
  std::vector<QLabel *> labels = Form.Calendar().GridLabels();
  for (const auto &group : {Form.MiniView().GridLabels(), OptionsSampleLabels()})
    labels.insert(labels.end(), group.begin(), group.end());
  return labels;
}

void TForm1::ApplySchemeColours() {
  // The four Form colours are ints. SchemeColour turns each into a QColor once, and the same four
  // go to all three pages, so each change of those fields ends with this call.
  const QColor topText = SchemeColour(TopTextColour), topBack = SchemeColour(TopBackColour),
               bottomText = SchemeColour(BottomTextColour),
               bottomBack = SchemeColour(BottomBackColour);
  Calendar().ShowSchemeColours(topText, topBack, bottomText, bottomBack);
  Options().ShowSchemeColours(topText, topBack, bottomText, bottomBack);
  MiniView().ApplySchemeColours(topText, topBack, bottomText, bottomBack);
}

void TOptionsPage::FillPlainFontList() {
  const QString chosen = ComboBox1->currentText();
  // The blocker keeps the list silent while it is cleared and refilled. The earlier choice is then
  // found again by its text; a family no longer offered gives index -1, and no entry is shown.
  const QSignalBlocker quiet(ComboBox1);
  ComboBox1->clear();
  ComboBox1->addItems(PlainFontFamilies());
  ComboBox1->setCurrentIndex(ComboBox1->findText(chosen));
}

void TOptionsPage::RefreshFontList() {
  // The name is taken before the refresh and set again after it, so the chosen font is kept across
  // a rebuilt list.
  const QString name = fxFontBox->FontName();
  fxFontBox->RefreshFontList();
  fxFontBox->SetFontName(name);
}

void TOptionsPage::ShowSchemeInUse(const CalendarFontScheme &scheme) {
  ComboBox1->setCurrentIndex(ComboBox1->findText(scheme.FontName));
  fxFontBox->SetFontName(scheme.FontName);
  UpDown4->setValue(scheme.FontSize);
  ComboBox3->setCurrentIndex(ComboBox3->findText(SchemeListEntry(scheme)));
  // Setting the up-down emits nothing when the size is unchanged, so Edit1Change is also called
  // directly. The handlers run in this order so that the family is set before the size, the layout
  // and the sample fitting.
  fxFontBoxChange();
  ComboBox1Change();
  Edit1Change();
}

void TOptionsPage::ShowFirstSchemeFont(const QString &family) {
  // The family is added when missing, so that the list can select it; the size starts at the
  // up-down's lowest.
  if (ComboBox1->findText(family) < 0)
    ComboBox1->addItem(family);
  ComboBox1->setCurrentIndex(ComboBox1->findText(family));
  fxFontBox->SetFontName(family);
  UpDown4->setValue(UpDown4->minimum());
}

void TOptionsPage::ShowSchemeFontName(const QString &family) {
  const int stored = ComboBox1->findText(family);
  // A family that is not in the list leaves the list on its previous entry, while the font box
  // names the new one.
  if (stored >= 0)
    ComboBox1->setCurrentIndex(stored);
  fxFontBox->SetFontName(family);
}

void TOptionsPage::FitOptionsSample(int size) {
  // Only the Options page shows the sample; every change of its labels' font
  // ends with a fitting, so fittings kept in order leave the same sizes.
  Form.AfterFirstFrame({TForm1::PreferencesPage}, [this, size] {
    // A size of 0 or less, or a sample without its first cell or heading, leaves the sample as it
    // is.
    if (size <= 0 || !SampleCells[0] || !SampleHeadings[0])
      return;
    // The widest texts a cell or a heading holds, whatever the month and the
    // first day of the week.
    QStringList headings;
    // The headings of both week starts are measured, so the chosen size fits whichever start is in
    // force.
    for (bool sunday : {false, true})
      for (const QString &heading : WeekdayHeadingTexts(sunday))
        headings << heading;
    const QStringList numbers = {QStringLiteral("28"), QStringLiteral("30"), QStringLiteral("88")};
    auto fits = [](QLabel *label, const QStringList &texts, int points) {
      QFont font = label->font();
      font.setPointSize(points);
      const QFontMetrics metrics(font);
      for (const QString &text : texts) {
        const QRect ink = metrics.tightBoundingRect(text);
        // A pixel clear on either side, so that neighbours never touch.
        if (metrics.horizontalAdvance(text) + 2 > label->width() ||
            ink.height() + 2 > label->height())
          return false;
      }
      return true;
    };
    // The size steps down one point at a time until a cell and a heading hold every text, but
    // never below 6. If size 14 overflows at 14 and 13 but fits at 12, the sample gets 12; if
    // nothing fits, it gets 6.
    int points = size;
    while (points > 6 &&
           !(fits(SampleCells[0], numbers, points) && fits(SampleHeadings[0], headings, points)))
      --points;
    // Only the sample labels shrink; the calendar and the mini view keep the size set before.
    SetPointSize(OptionsSampleLabels(), points);
  });
}

// The two font boxes name one font, the one on screen, so that Save Scheme stores
// the font the user sees whichever box chose it.
void TOptionsPage::fxFontBoxChange() {
  const QString name = fxFontBox->FontName();
  SetFamily(CalendarFontLabels(), name);
  // MatchFixedString matches without regard to case; a name the list lacks gives -1, and the list
  // shows no entry.
  if (!name.isEmpty())
    ComboBox1->setCurrentIndex(ComboBox1->findText(name, Qt::MatchFixedString));
  FitOptionsSample(UpDown4->value());
}

void TOptionsPage::ComboBox1Change() {
  // Text typed into the list names no entry; nothing changes.
  if (ComboBox1->currentIndex() < 0)
    return;
  SetFamily(CalendarFontLabels(), ComboBox1->currentText());
  fxFontBox->SetFontName(ComboBox1->currentText());
  FitOptionsSample(UpDown4->value());
}

void TOptionsPage::Edit1Change() {
  // A size typed into the edit moves the up-down when it is one the up-down
  // offers; anything else leaves the size as it stands.
  bool number = false;
  // Spaces around the number are dropped, so " 12 " is taken; "12pt" is no number and leaves the
  // up-down as it stands.
  const int typed = Edit1->text().trimmed().toInt(&number);
  if (number && typed >= UpDown4->minimum() && typed <= UpDown4->maximum() &&
      typed != UpDown4->value()) {
    // The signals are blocked so the up-down's valueChanged does not write the edit's text back
    // from inside the edit's own change handler.
    const QSignalBlocker block(UpDown4);
    UpDown4->setValue(typed);
  }
  // The layout below follows the up-down's value, so a rejected typed size still lays out at the
  // size in force.
  const int size = UpDown4->value();
  const TCalendarFontLayout layout = CalendarFontLayout(size);
  Form.Calendar().SetGridLineTops(layout.Bevel8Top, layout.Bevel7Top);
  Form.MiniView().SetHeadingLineTop(layout.Bevel2Top);
  Form.Calendar().SetDayMarkerHeight(layout.CalendarHighlightHeight);
  Form.MiniView().SetMarkerHeight(layout.MiniViewHighlightHeight);
  // The refresh flag is raised only when the large-font choice flips, not on every size change.
  if (Form.LargeCalendarFont != layout.LargeCalendarFont) {
    Form.LargeCalendarFont = layout.LargeCalendarFont;
    // The highlights take their new place with the next refresh.
    Form.ForceRefresh = true;
  }
  SetPointSize(CalendarFontLabels(), size);
  FitOptionsSample(size);
}

bool TOptionsPage::WriteCalendarSchemes() {
  std::vector<TSettingBinding> keys;
  keys.reserve(72);
  // Each slot from 1 to kSchemeMarker gives six bindings: the name, the size and four colours.
  // Each binding points into that slot's entry of Form.CalendarSchemeTable, and WriteSettings
  // reads the values through it.
  for (int slot = 1; slot <= kSchemeMarker; ++slot) {
    CalendarFontScheme &s = Form.CalendarSchemeTable[slot];
    keys.push_back({FontNameKey(slot), &s.FontName});
    keys.push_back({FontSizeKey(slot), &s.FontSize});
    int *colours[4] = {&s.TopText, &s.TopBack, &s.BottomText, &s.BottomBack};
    for (int part = 0; part < 4; ++part)
      keys.push_back({ColourKey(part, slot), colours[part]});
  }
  // The two sections are written in one replacement of the file.
  std::stable_partition(keys.begin(), keys.end(), [](const TSettingBinding &b) {
    return qstrcmp(b.Key.Section, "Fonts") == 0;
  });
  // The result tells whether the file was written; the callers in this file go on either way.
  return WriteSettings(Form.ProgramFolder, keys);
}

void TOptionsPage::ListAllSchemes() {
  const QSignalBlocker block(ComboBox3);
  ComboBox3->clear();
  // An empty slot holds no look to load (its colours are all 0, black on black), so
  // it is not offered.
  for (int slot = 1; slot <= kSavedSchemes; ++slot)
    if (Form.CalendarSchemeTable[slot].FontSize != 0)
      ComboBox3->addItem(SchemeListEntry(Form.CalendarSchemeTable[slot]), slot);
}

void TOptionsPage::Button3Click() {
  const QString snap = ResolvePath(Form.ProgramFolder + QStringLiteral("Sounds\\SNAP.WAV"));
  // The snap sound plays only when the file is there; a missing file is passed over in silence.
  if (QFileInfo(snap).isFile())
    PlaySoundFile(snap);
  QApplication::setOverrideCursor(Qt::BusyCursor);
  // The scheme takes the font box's name rather than ComboBox1's, and the Form's current colours.
  const CalendarFontScheme scheme{fxFontBox->FontName(), UpDown4->value(),
                                  Form.TopTextColour,    Form.TopBackColour,
                                  Form.BottomTextColour, Form.BottomBackColour};
  const int saved = StoreScheme(Form.CalendarSchemeTable, Form.NextSchemeSlot, scheme);
  // A file that cannot be written has said so; the schemes stay in memory.
  WriteCalendarSchemes();
  ListAllSchemes();
  ComboBox3->setCurrentIndex(ComboBox3->findData(saved));
  // Nothing between the two cursor calls returns early, so the busy cursor is always restored.
  QApplication::restoreOverrideCursor();
}

void TOptionsPage::ComboBox3Change() {
  const int entry = ComboBox3->currentIndex();
  // Text typed into the list names no scheme.
  if (entry < 0)
    return;
  // Each entry carries its slot; the list read at start-up leaves out empty slots.
  bool known = false;
  const int stored = ComboBox3->itemData(entry).toInt(&known);
  // With no slot data, the entry is taken by its position: entry 0 means slot 1.
  const int slot = known ? stored : entry + 1;
  // An empty slot would load colour 0 on 0 and size 0: the look stays as it is.
  if (slot < 1 || slot > kSavedSchemes || Form.CalendarSchemeTable[slot].FontSize == 0)
    return;
  const CalendarFontScheme scheme = LoadScheme(Form.CalendarSchemeTable, Form.NextSchemeSlot, slot);
  Form.TopTextColour = scheme.TopText;
  Form.TopBackColour = scheme.TopBack;
  Form.BottomTextColour = scheme.BottomText;
  Form.BottomBackColour = scheme.BottomBack;

  ComboBox1->setCurrentIndex(ComboBox1->findText(scheme.FontName));
  fxFontBox->SetFontName(scheme.FontName);
  // When the size differs from the one shown, setting the up-down sends it through the edit to
  // Edit1Change, which moves the grid lines.
  UpDown4->setValue(scheme.FontSize);

  WriteCalendarSchemes();
  Form.ApplySchemeColours();
  SetFamily(CalendarFontLabels(), scheme.FontName);
  // The mini view's labels get the family above but are not sized here.
  std::vector<QLabel *> sized = Form.Calendar().GridLabels();
  const std::vector<QLabel *> sample = OptionsSampleLabels();
  sized.insert(sized.end(), sample.begin(), sample.end());
  SetPointSize(sized, scheme.FontSize);
  FitOptionsSample(scheme.FontSize);
}

void TCalendarPage::ChangeBackground1Colour(Qt::MouseButton button) {
  // Targets 1 and 3 are top bands; every other value, 2 and 4 included, is a bottom band.
  const bool top = Form.ColourTarget == 1 || Form.ColourTarget == 3;
  QColor colour = top ? TopBandColour() : BottomBandColour();
  if (button == Qt::RightButton) {
    // A cancelled dialog changes nothing.
    if (!ChooseColour(colour))
      return;
    if (top)
      Form.TopBackColour = SchemeColourValue(colour);
    else
      Form.BottomBackColour = SchemeColourValue(colour);
    Form.ApplySchemeColours();
  } else if (button == Qt::LeftButton) {
    if (Form.ColourTarget != 1 && Form.ColourTarget != 2) {
      Form.Options().ShowColourGrid();
      return;
    }
    ColorGrid1->show();
    ColorGrid1->raise();
    SaveColourButton->show();
    SaveColourButton->raise();
    ColorGrid1->setFocus(Qt::OtherFocusReason);
  }
}

void TCalendarPage::ColorGrid1Click() {
  // Any target other than 1 or 3 sets the bottom text colour.
  const int colour = SchemeColourValue(ColorGrid1->ForegroundColor());
  if (Form.ColourTarget == 1 || Form.ColourTarget == 3)
    Form.TopTextColour = colour;
  else
    Form.BottomTextColour = colour;
  Form.ApplySchemeColours();
}

void TOptionsPage::ColorGrid2Click() {
  const int colour = SchemeColourValue(ColorGrid2->ForegroundColor());
  // Targets outside 1..4 leave the colours and the display untouched.
  if (Form.ColourTarget == 1 || Form.ColourTarget == 3)
    Form.TopTextColour = colour;
  else if (Form.ColourTarget == 2 || Form.ColourTarget == 4)
    Form.BottomTextColour = colour;
  else
    return;
  Form.ApplySchemeColours();
}

void TCalendarPage::SaveColourButtonClick() {
  ColorGrid1->hide();
  SaveColourButton->hide();
}

void TOptionsPage::SaveColourButton2Click() {
  ColorGrid2->hide();
  SaveColourButton2->hide();
  SunMonCheckBox->setVisible(true);
  Hour24CheckBox->setVisible(true);
}

void TCalendarPage::Label489MouseDown(Qt::MouseButton button) {
  // Labels 489, 490 and 493 are the top band (target 1); 279 and 374 are the bottom band (target
  // 2).
  Form.ColourTarget = 1;
  ChangeBackground1Colour(button);
}
void TCalendarPage::Label490MouseDown(Qt::MouseButton button) {
  Form.ColourTarget = 1;
  ChangeBackground1Colour(button);
}
void TCalendarPage::Label493MouseDown(Qt::MouseButton button) {
  Form.ColourTarget = 1;
  ChangeBackground1Colour(button);
}
void TCalendarPage::Label279MouseDown(Qt::MouseButton button) {
  Form.ColourTarget = 2;
  ChangeBackground1Colour(button);
}
void TCalendarPage::Label374MouseDown(Qt::MouseButton button) {
  Form.ColourTarget = 2;
  ChangeBackground1Colour(button);
}
void TOptionsPage::Label70MouseDown(Qt::MouseButton button) {
  Form.ColourTarget = 3;
  Form.Calendar().ChangeBackground1Colour(button);
}
void TOptionsPage::Label71MouseDown(Qt::MouseButton button) {
  Form.ColourTarget = 4;
  Form.Calendar().ChangeBackground1Colour(button);
}
void TMiniViewPage::Shape45MouseDown(Qt::MouseButton button) {
  // No target is set here, so the click acts on whichever target was last set.
  Form.Calendar().ChangeBackground1Colour(button);
}
