/*
 * Runs the frameless desk clock: a clock area with a large time, small month, day and weekday
 * labels and eight hidden panels that copy the main window's clocks, over a settings panel.
 * Image1Click gives the expanded layout (settings shown, centred, no longer on top) and
 * Image2Click the compact one (clock area only, sized and placed from the settings and the tray,
 * on top when chosen). Settings are read from QZCLOCK.INI, changed by the widgets' slots and
 * written by Save together with the holiday favourite. A second timer refreshes the clock, and an
 * event filter handles right-click colours, dragging and following the main window's minimising;
 * the last TForm1 methods create and show the clock.
 */
#include "worldtime/DeskClock.h"

#include "app/GuardedSlot.h"
#include "app/PagesF.h"
#include "globe/SundialPage.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "platform/Screen.h"
#include "platform/SecondTimer.h"
#include "platform/SettingsFile.h"
#include "ui/components/fxComboBox.h"
#include "worldtime/ClocksPage.h"
#include "worldtime/LocationPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace {
// Panel k sits at 70 + k*78 when expanded and at k*78 in a compact row; the clock area is 300 by
// 74, and the settings panel adds 184 below it.
constexpr int kPanelWidth = 78, kPanelHeight = 26;
constexpr int kClockWidth = 300, kClockHeight = 74;

// Colours are packed with red in the low byte: 0x0000FF gives red 255, 0xFF0000 gives blue 255.
QColor ColourOf(int rgb) {
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}
int RgbOf(const QColor &c) {
  return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// A null pointer leaves that palette role as it is; a background also turns on autofill, without
// which a label or frame would not paint its Window colour.
void Paint(QWidget *w, const QColor *text, const QColor *back) {
  QPalette colours = w->palette();
  if (text)
    colours.setColor(QPalette::WindowText, *text);
  if (back) {
    colours.setColor(QPalette::Window, *back);
    w->setAutoFillBackground(true);
  }
  w->setPalette(colours);
}

QLabel *MakeLabel(QWidget *parent, const char *name, int left, int top, int width, int height) {
  auto *label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(left, top, width, height);
  return label;
}

// The free area of the screen the window is on, clear of the tray's panel, and
// the height of the task bar that the free area leaves out (0 when there is
// none). A tray whose panel reserves no room of the screen still holds its icons
// at an edge, and the strip must not cover them; such a panel is no task bar to
// sit on, so it leaves the strip's height alone.
QRect FreeArea(const QWidget *w, const QRect &tray, int &taskbarHeight) {
  // A missing screen or the primary one uses PrimaryScreenMetrics; any other screen builds its
  // metrics from its own geometry and available area with an empty third field.
  const QScreen *screen = w->screen();
  const TScreenMetrics metrics =
      !screen || screen == QGuiApplication::primaryScreen()
          ? PrimaryScreenMetrics()
          : TScreenMetrics{screen->geometry(), screen->availableGeometry(), {}};
  // The task bar height is the gap between the screen's full and available heights, e.g. 1080 -
  // 1040 = 40.
  taskbarHeight = metrics.Geometry.height() - metrics.Available.height();
  return AreaClearOfTray(metrics.Available, tray);
}

// In 12-hour form 00:05:09 reads "12:05:09 am" and 13:00:00 reads "1:00:00 pm"; the hour itself is
// not padded.
QString TimeText(const QTime &t, bool hour24) {
  if (hour24)
    return t.toString(QStringLiteral("HH:mm:ss"));
  const int h = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
  return QStringLiteral("%1:%2:%3 %4")
      .arg(h)
      .arg(t.minute(), 2, 10, QLatin1Char('0'))
      .arg(t.second(), 2, 10, QLatin1Char('0'))
      .arg(t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
}
} // namespace

// No parent, so this is a top-level window of its own; WA_ShowWithoutActivating keeps showing it
// from taking focus away from the main window.
TForm6::TForm6(TForm1 &main, const QString &programFolder)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), Main(main),
      Folder(programFolder) {
  setObjectName(QStringLiteral("Form6"));
  setWindowTitle(QStringLiteral("Desktop Clock"));
  setAttribute(Qt::WA_ShowWithoutActivating);

  ClockArea = new QFrame(this);
  ClockArea->setObjectName(QStringLiteral("ClockArea"));
  ClockArea->setGeometry(0, 0, kClockWidth, kClockHeight);
  Frame = new QFrame(ClockArea);
  Frame->setFrameShape(QFrame::Box);
  TimeLabel = MakeLabel(ClockArea, "TimeLabel", 30, 4, 236, 43);
  TimeLabel->setAlignment(Qt::AlignCenter);
  MonthLabel = MakeLabel(ClockArea, "MonthLabel", 4, 4, 24, 14);
  DayLabel = MakeLabel(ClockArea, "DayLabel", 4, 18, 24, 14);
  WeekdayLabel = MakeLabel(ClockArea, "WeekdayLabel", 4, 32, 24, 14);
  for (QLabel *small : {MonthLabel, DayLabel, WeekdayLabel}) {
    QFont f = small->font();
    f.setPixelSize(10);
    f.setBold(true);
    small->setFont(f);
  }
  // All eight panels start hidden; ArrangeClock decides which ones the chosen style shows.
  for (int k = 0; k < 8; ++k) {
    QFrame *panel = new QFrame(ClockArea);
    panel->setObjectName(QStringLiteral("ClockPanel%1").arg(k + 1));
    panel->setGeometry(0, 0, kPanelWidth, kPanelHeight);
    panel->setAutoFillBackground(true);
    PanelNames[k] = MakeLabel(panel, "Name", 0, 0, kPanelWidth, 13);
    PanelTimes[k] = MakeLabel(panel, "Time", 0, 13, kPanelWidth, 13);
    for (QLabel *line : {PanelNames[k], PanelTimes[k]}) {
      line->setAlignment(Qt::AlignCenter);
      QFont f = line->font();
      f.setPixelSize(10);
      line->setFont(f);
    }
    panel->hide();
    ClockPanels[k] = panel;
  }
  // Image1 switches to the expanded layout and Image2 to the compact one; each is hidden while its
  // own layout is shown.
  Image1 = new QToolButton(ClockArea);
  Image1->setText(QStringLiteral("\u25BE"));
  Image1->setToolTip(QStringLiteral("Show the settings"));
  Image2 = new QToolButton(ClockArea);
  Image2->setText(QStringLiteral("\u25B4"));
  Image2->setToolTip(QStringLiteral("Compact clock"));
  ConnectGuarded(Image1, &QToolButton::clicked, this, [this] { Image1Click(); });
  ConnectGuarded(Image2, &QToolButton::clicked, this, [this] { Image2Click(); });

  SettingsPanel = new QFrame(this);
  SettingsPanel->setObjectName(QStringLiteral("SettingsPanel"));
  SettingsPanel->setGeometry(0, kClockHeight, kClockWidth, 184);
  SettingsPanel->setFrameShape(QFrame::StyledPanel);
  // The button ids 0..5 are the Settings.ClockSize values; three per row, so id 4 sits at x 100, y
  // 20.
  static const char *const styles[6] = {"Small",     "Medium",   "Large",
                                        "Date/Time", "2 Clocks", "8 Clocks"};
  auto *styleGroup = new QButtonGroup(this);
  for (int i = 0; i < 6; ++i) {
    StyleButtons[i] = new QRadioButton(QString::fromLatin1(styles[i]), SettingsPanel);
    StyleButtons[i]->setObjectName(QStringLiteral("StyleButton%1").arg(i));
    StyleButtons[i]->setGeometry(4 + (i % 3) * 96, 2 + (i / 3) * 18, 94, 18);
    styleGroup->addButton(StyleButtons[i], i);
  }
  // idClicked fires on clicks only, so the setChecked calls below change no size by themselves.
  ConnectGuarded(styleGroup, &QButtonGroup::idClicked, this, [this](int id) { SetClockSize(id); });
  FontBox = new TfxFontNameComboBox(SettingsPanel);
  SetUpDeskClockFontBox(FontBox);
  FontBox->setGeometry(4, 42, 200, 22);
  FontSize = new QSpinBox(SettingsPanel);
  FontSize->setGeometry(208, 42, 56, 22);
  FontSize->setRange(8, 36);
  FontSize->setValue(8);
  ForegroundButton = new QPushButton(QStringLiteral("Foreground"), SettingsPanel);
  ForegroundButton->setGeometry(4, 68, 90, 24);
  BackgroundButton = new QPushButton(QStringLiteral("Background"), SettingsPanel);
  BackgroundButton->setGeometry(98, 68, 90, 24);
  OnTopBox = new QCheckBox(QStringLiteral("On Top?"), SettingsPanel);
  OnTopBox->setGeometry(194, 68, 100, 20);
  OpenedBox = new QCheckBox(QStringLiteral("Opened?"), SettingsPanel);
  OpenedBox->setObjectName(QStringLiteral("OpenedBox"));
  OpenedBox->setGeometry(194, 88, 100, 20);
  // Each button's id is the value kept in Settings.Position; the timer re-docks the compact clock
  // only for 3, bottom centre, and 6 passes the saved X and Y to CompactPosition.
  static const char *const positions[7][2] = {{"TL", "Top Left"},      {"TR", "Top Right"},
                                              {"TC", "Top Centre"},    {"BC", "Bottom Centre"},
                                              {"BL", "Bottom Left"},   {"BR", "Bottom Right"},
                                              {"XY", "Saved Position"}};
  auto *positionGroup = new QButtonGroup(this);
  for (int i = 0; i < 7; ++i) {
    QToolButton *b = new QToolButton(SettingsPanel);
    b->setObjectName(QStringLiteral("PositionButton%1").arg(i));
    b->setText(QString::fromLatin1(positions[i][0]));
    b->setToolTip(QString::fromLatin1(positions[i][1]));
    b->setCheckable(true);
    b->setGeometry(4 + i * 26, 96, 25, 22);
    positionGroup->addButton(b, i);
    PositionButtons[i] = b;
  }
  ConnectGuarded(positionGroup, &QButtonGroup::idClicked, this,
                 [this](int id) { Settings.Position = id; });
  auto *holiday = MakeLabel(SettingsPanel, "HolidayLabel", 4, 120, 200, 16);
  holiday->setText(QStringLiteral("Holiday Location ..."));
  HolidayBox = new QComboBox(SettingsPanel);
  HolidayBox->setGeometry(4, 136, 180, 22);
  PositionLabel = MakeLabel(SettingsPanel, "PositionLabel", 188, 138, 108, 16);
  Button4 = new QPushButton(QStringLiteral("Minimize"), SettingsPanel);
  Button4->setGeometry(4, 160, 90, 22);
  Button3 = new QPushButton(QStringLiteral("Save"), SettingsPanel);
  Button3->setGeometry(104, 160, 90, 22);
  Button5 = new QPushButton(QStringLiteral("Close"), SettingsPanel);
  Button5->setGeometry(204, 160, 90, 22);

  // The spin box drives the time label's point size and the setting together.
  ConnectGuarded(FontSize, &QSpinBox::valueChanged, this, [this](int size) {
    QFont f = TimeLabel->font();
    f.setPointSize(size);
    TimeLabel->setFont(f);
    Settings.FontSize = size;
  });
  FontBox->OnChange = [this](TfxCustomComboBox *) {
    QFont f = TimeLabel->font();
    f.setFamily(FontBox->FontName());
    TimeLabel->setFont(f);
    // The stored name is the family the font actually resolved to, which can differ from the
    // chosen name when that font is not installed.
    Settings.FontName = QFontInfo(TimeLabel->font()).family();
  };
  ConnectGuarded(OnTopBox, &QCheckBox::toggled, this, [this](bool on) { Settings.OnTop = on; });
  ConnectGuarded(OpenedBox, &QCheckBox::toggled, this, [this](bool on) { Settings.Opened = on; });
  // Entry i of the list is favourite i + 1, written straight into the main window's holiday
  // favourite.
  ConnectGuarded(HolidayBox, &QComboBox::activated, this,
                 [this](int i) { Main.HolidayLocation = i + 1; });
  ConnectGuarded(ForegroundButton, &QPushButton::clicked, this,
                 [this] { ChooseColour(true, true); });
  ConnectGuarded(BackgroundButton, &QPushButton::clicked, this,
                 [this] { ChooseColour(false, true); });
  ConnectGuarded(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  ConnectGuarded(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  ConnectGuarded(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
  // Mouse presses on these widgets, the window's own moves, and (via the next filter) the main
  // window's state changes all pass through eventFilter.
  for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(ClockArea),
                     static_cast<QWidget *>(SettingsPanel), static_cast<QWidget *>(Frame),
                     static_cast<QWidget *>(TimeLabel)})
    w->installEventFilter(this);
  TimeLabel->setMouseTracking(true);
  Main.installEventFilter(this);

  // The stored settings, with colours that can be seen.
  const TSettingsFile file(Folder + QStringLiteral("QZCLOCK.INI"));
  // Reading the file and making its colours visible come before any widget is set.
  Settings = ReadDeskClockSettings(file);
  MakeDeskClockColoursVisible(Settings);
  // Setting the widgets fires slots that write into Settings (font size, on top, opened, clock
  // size), so a copy is taken first; the size and position read from it index the button arrays
  // directly.
  const TDeskClockSettings stored = Settings;
  WeekdayNudgePixels = WeekdayNudge(HomeToday().dayOfWeek());
  StyleButtons[stored.ClockSize]->setChecked(true);
  SetClockSize(stored.ClockSize);
  OnTopBox->setChecked(stored.OnTop);
  // The font size is held at 8 or more, the spin box's minimum.
  FontSize->setValue(stored.FontSize >= 8 ? stored.FontSize : 8);
  PositionButtons[stored.Position]->setChecked(true);
  if (!stored.FontName.isEmpty()) {
    FontBox->SetFontName(stored.FontName);
    QFont f = TimeLabel->font();
    f.setFamily(stored.FontName);
    TimeLabel->setFont(f);
  }
  OpenedBox->setChecked(stored.Opened);
  // Undoes whatever the slots wrote, then takes the font size and resolved family the widgets
  // actually ended up with.
  Settings = stored;
  Settings.FontSize = FontSize->value();
  Settings.FontName = QFontInfo(TimeLabel->font()).family();
  ApplyColours(Settings.Foreground, Settings.Background);
  ShowDate();
  RefillHolidayList();
  UpdateMyClocks();

  // The clock's seconds change with the PC clock's, as the main window's do.
  auto *ticker = new TSecondTimer(this);
  // A TSecondTimer rather than a plain interval, so the seconds turn over with the PC clock.
  Timer1 = ticker;
  ConnectGuarded(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  ticker->start();
  // The clock always opens expanded and centred.
  Image1Click();
}

// Only the clock area gets the background and only the four date and time labels get the text
// colour; the eight panels keep the colours UpdateMyClocks gives them.
void TForm6::ApplyColours(int foreground, int background) {
  const QColor text = ColourOf(foreground), back = ColourOf(background);
  Paint(ClockArea, nullptr, &back);
  for (QLabel *l : {TimeLabel, MonthLabel, DayLabel, WeekdayLabel})
    Paint(l, &text, nullptr);
}

// With keep the dialog starts from the saved colour and the choice is saved; without it the dialog
// starts from the colour on screen and only repaints. The other colour is always taken from the
// screen, and a cancelled dialog returns an invalid colour and changes nothing.
void TForm6::ChooseColour(bool text, bool keep) {
  const QColor shownText = TimeLabel->palette().color(QPalette::WindowText);
  const QColor shownBack = ClockArea->palette().color(QPalette::Window);
  const QColor start = keep ? ColourOf(text ? Settings.Foreground : Settings.Background)
                            : (text ? shownText : shownBack);
  const QColor c = QColorDialog::getColor(start, this);
  if (!c.isValid())
    return;
  if (keep)
    (text ? Settings.Foreground : Settings.Background) = RgbOf(c);
  ApplyColours(RgbOf(text ? c : shownText), RgbOf(text ? shownBack : c));
}

// Lists the city of every favourite in order; a holiday favourite outside 1..8 leaves nothing
// selected.
void TForm6::RefillHolidayList() {
  HolidayBox->clear();
  for (int n = 1; n <= FavouriteCount; ++n)
    HolidayBox->addItem(Main.FavouriteTable.Entry(n).City);
  HolidayBox->setCurrentIndex(
      Main.HolidayLocation >= 1 && Main.HolidayLocation <= 8 ? Main.HolidayLocation - 1 : -1);
}

// Copies a favourite's city, time and colours from the main clocks page into one panel; favourite
// numbers outside 1..8 leave the panel as it was.
void TForm6::UpdateMyClocks() {
  const auto copy = [&](int panel, int favourite) {
    if (favourite < 1 || favourite > 8)
      return;
    const TClocksPage::TClockShown shown = Main.Clocks().ClockShown(favourite);
    PanelNames[panel]->setText(Main.FavouriteTable.Entry(favourite).City);
    PanelTimes[panel]->setText(shown.Time);
    const QColor back = shown.Background;
    const QColor text = shown.Text;
    Paint(ClockPanels[panel], nullptr, &back);
    Paint(PanelNames[panel], &text, nullptr);
    Paint(PanelTimes[panel], &text, nullptr);
  };
  // Style 5, eight clocks, fills all panels in favourite order; the other styles fill panel 0 with
  // the home favourite and panel 1 with the holiday one, where an empty list selection (index -1)
  // gives favourite 0 and is skipped.
  if (Settings.ClockSize == 5) {
    for (int k = 0; k < 8; ++k)
      copy(k, k + 1);
  } else {
    copy(0, Main.HomeFavouriteIndex);
    copy(1, HolidayBox->currentIndex() + 1);
  }
}

void TForm6::ShowDate() {
  const QDateTime now = HomeNow();
  const bool hour24 = Main.Settings().Use24HourClock();
  TimeLabel->setText(TimeText(now.time(), hour24));
  // The date/time style turns the month and day labels into a long date line and a time line; the
  // others show abbreviations and the day number.
  if (Settings.ClockSize == 3) {
    MonthLabel->setText(QLocale().toString(now.date(), QStringLiteral("dddd, d MMMM yyyy")));
    DayLabel->setText(TimeText(now.time(), hour24));
  } else {
    MonthLabel->setText(MonthAbbreviation(now.date().month()));
    DayLabel->setText(QString::number(now.date().day()));
    WeekdayLabel->setText(WeekdayAbbreviation(now.date().dayOfWeek()));
    WeekdayNudgePixels = WeekdayNudge(now.date().dayOfWeek());
    // Only the compact layout moves the weekday label, placing it from Image1's x plus the
    // weekday's nudge, less 5 pixels.
    if (!Expanded)
      WeekdayLabel->move(Image1->x() + WeekdayNudgePixels - 5, WeekdayLabel->y());
  }
  setToolTip(QLocale().toString(now.date(), QStringLiteral("dddd, d MMMM yyyy")));
}

void TForm6::Timer1Timer() {
  UpdateMyClocks();
  ShowDate();
  // A height under 100 means compact; changing a window flag hides a visible Qt window, so it is
  // shown again, and the check on the flag keeps this from repeating every second.
  if (OnTopBox->isChecked() && height() < 100 && !(windowFlags() & Qt::WindowStaysOnTopHint)) {
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    show();
  }
  if (Main.Location().SundialMaximised())
    Main.Sundial().DisplayLabel();
  // Bottom centre keeps the compact clock on the free area's bottom edge as the tray changes:
  // QRect's bottom is inclusive, so a free area ending at 1039 puts a 30-pixel clock at y 1010.
  if (Settings.Position == 3 && !Expanded) {
    int taskbar = 0;
    const QRect free = FreeArea(this, TrayPanel, taskbar);
    move(x(), free.bottom() + 1 - height());
  }
}

void TForm6::SetClockSize(int clockSize) {
  // Out-of-range sizes are pulled into 0..5, e.g. 9 becomes 5, before any layout is done.
  Settings.ClockSize = std::clamp(clockSize, 0, 5);
  ArrangeClock();
  ShowDate();
  UpdateMyClocks();
}

// Styles 0..2 show the big time and weekday, 3 only the two date lines, and 4 and 5 only the
// panels; the frame shows only when expanded without panels, and the holiday list is enabled only
// for the two-clock style.
void TForm6::ArrangeClock() {
  const int style = Settings.ClockSize;
  const bool bigClock = style <= 2;
  const bool panels = style >= 4;
  TimeLabel->setVisible(bigClock);
  WeekdayLabel->setVisible(style <= 2);
  MonthLabel->setVisible(!panels);
  DayLabel->setVisible(!panels);
  Frame->setVisible(!panels && Expanded);
  HolidayBox->setEnabled(style == 4);
  if (style == 3) {
    MonthLabel->setGeometry(4, 4, 157 + 100, 16);
    DayLabel->setGeometry(4, 22, 157 + 100, 16);
    MonthLabel->setAlignment(Qt::AlignCenter);
    DayLabel->setAlignment(Qt::AlignCenter);
  } else {
    MonthLabel->setGeometry(4, 4, 24, 14);
    DayLabel->setGeometry(4, 18, 24, 14);
    MonthLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    DayLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  // The frame is 42 pixels tall for most styles, 56 for style 1 and 63 for style 2.
  const int frameHeight = style == 1 ? 42 : style == 2 ? 49 : 28;
  Frame->setGeometry(30, 4, 236, frameHeight + 14);
  // Expanded, the panels of the two-clock styles show their first two clocks; the
  // compact layout lays the eight out in a row.
  for (int k = 0; k < 8; ++k) {
    // Style 4 always shows panels 0 and 1, and style 5 does too when expanded; compact style 5
    // shows all eight in a row at y 0.
    const bool shown = panels && (k < 2 || (style == 5 && !Expanded));
    ClockPanels[k]->setVisible(shown);
    ClockPanels[k]->move(Expanded ? 70 + k * kPanelWidth : k * kPanelWidth, Expanded ? 20 : 0);
  }
}

// Lays out the expanded clock: a 300 by 258 window with the settings panel under the clock area
// and the weekday label back in its left column.
void TForm6::Image1Click() {
  Expanded = true;
  Frame->show();
  Image2->show();
  Image1->hide();
  ClockArea->setGeometry(0, 0, kClockWidth, kClockHeight);
  TimeLabel->setGeometry(30, 4, 236, 60);
  Image2->setGeometry(kClockWidth - 22, 2, 20, 18);
  SettingsPanel->show();
  setFixedSize(kClockWidth, kClockHeight + SettingsPanel->height());
  WeekdayLabel->move(4, 32);
  ArrangeClock();
  // Any drag in progress ends, so moves while expanded are not saved as the position.
  Dragging = false;
  // Centred on the desktop, and no longer above every window.
  int taskbar = 0;
  const QRect free = FreeArea(this, QRect(), taskbar);
  move(free.center() - QPoint(width() / 2, height() / 2));
  // Clearing the flag hides a shown window, so it is re-shown only if it was visible; when called
  // from the constructor it is not yet shown and stays hidden.
  if (windowFlags() & Qt::WindowStaysOnTopHint) {
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    if (shown)
      show();
  }
}

void TForm6::Image2Click() {
  Expanded = false;
  Frame->hide();
  Image2->hide();
  SettingsPanel->hide();
  int taskbar = 0;
  // The tray rectangle is taken now and kept, so the timer's bottom-centre re-dock works against
  // the same area.
  TrayPanel = TrayPanelRect();
  const QRect free = FreeArea(this, TrayPanel, taskbar);
  // The compact size comes from the style and the task bar height, and the clock area, Image1 and
  // time label are fitted to it.
  const QSize client = CompactClientSize(Settings.ClockSize, taskbar);
  setFixedSize(client);
  ClockArea->setGeometry(0, 0, client.width(), client.height());
  Image1->show();
  Image1->setGeometry(client.width() - 16, 0, 16, std::min(client.height(), 16));
  TimeLabel->setGeometry(28, 0, client.width() - 46, client.height());
  ArrangeClock();
  // The current offset inside the free area is passed along with the saved X and Y, and the result
  // is relative to the free area's top-left corner.
  const QPoint at = CompactPosition(Settings.Position, free.size(), size(), false,
                                    QPoint(Settings.X, Settings.Y), pos() - free.topLeft());
  move(free.topLeft() + at);
  // The nudge is cleared here; the next ShowDate sets it again for the current weekday.
  WeekdayNudgePixels = 0;
  if (Settings.OnTop) {
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    show();
  }
}

void TForm6::Button3Click() {
  TSettingsFile clock(Folder + QStringLiteral("QZCLOCK.INI"));
  // Both files are always written; either failing gives the one error message.
  const bool clockSaved = WriteDeskClockSettings(clock, Settings);
  TSettingsFile qz2004(Folder + QStringLiteral("QZ2004.INI"));
  const bool holidaySaved = qz2004.WriteInteger(QStringLiteral("Location"),
                                                QStringLiteral("Holiday: "), Main.HolidayLocation);
  if (!clockSaved || !holidaySaved)
    MessageDlg(QStringLiteral("The desk clock settings could not be saved."), TMsgKind::Error,
               TMsgButtons::Ok);
}

void TForm6::Button5Click() {
  close();
}

// Closing is refused and the window only hidden, so the instance stays for later use; clearing
// DeskClockOpen stops the main window's restore and ShowDeskClock from bringing it back.
void TForm6::closeEvent(QCloseEvent *event) {
  Main.DeskClockOpen = false;
  hide();
  event->ignore();
}

bool TForm6::eventFilter(QObject *watched, QEvent *event) {
  return GuardedFilterCall([&] {
    if (event->type() == QEvent::MouseButtonPress) {
      auto *mouse = static_cast<QMouseEvent *>(event);
      // Right-clicking the time label picks the text colour and the clock area the background, for
      // the screen only.
      if (mouse->button() == Qt::RightButton && (watched == ClockArea || watched == TimeLabel)) {
        // A right-button colour is for now only: Save keeps the chosen colours.
        ChooseColour(watched == TimeLabel, false);
        return true;
      }
      // Dragging is set only when the press is on the time label, so only those drags record a
      // position; returning true consumes the press.
      if (mouse->button() == Qt::LeftButton) {
        if (watched == TimeLabel)
          Dragging = true;
        if (windowHandle())
          windowHandle()->startSystemMove();
        return true;
      }
    } else if (event->type() == QEvent::MouseButtonRelease) {
      // Any release ends a drag.
      Dragging = false;
    } else if (watched == &Main && event->type() == QEvent::WindowStateChange) {
      // The desk clock goes and comes back with the main window.
      if (Main.isMinimized())
        hide();
      else if (Main.DeskClockOpen)
        show();
    } else if (event->type() == QEvent::Move && watched == this && Dragging) {
      // Each move during a drag from the time label is kept as the saved position and shown in the
      // settings panel.
      Settings.X = x();
      Settings.Y = y();
      PositionLabel->setText(QStringLiteral("X:%1, Y:%2").arg(x()).arg(y()));
    }
    return QWidget::eventFilter(watched, event);
  });
}

// The clock is created once, on first use, and each call shows it expanded and centred.
void TForm1::Image3Click() {
  if (!Form6)
    Form6 = new TForm6(*this, ProgramFolder);
  DeskClockOpen = true;
  Form6->show();
  Form6->Image1Click();
}

void TForm1::MinimiseDeskClock() {
  if (Form6)
    Form6->Button4Click();
}

void TForm1::ShowDeskClock() {
  // Only a clock the user left open and that is now hidden is shown again.
  if (Form6 && DeskClockOpen && !Form6->isVisible())
    Form6->show();
}

// Called when the favourites change, so the holiday list and panels match the main window; a
// closed or never-opened clock is left alone.
void TForm1::RefreshDeskClockFavourites() {
  if (!Form6 || !DeskClockOpen)
    return;
  Form6->RefillHolidayList();
  Form6->UpdateMyClocks();
}
