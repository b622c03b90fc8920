#pragma once

#include "calendar/DayCell.h"

#include <QDate>
#include <QSize>
#include <QString>
#include <Qt>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QColor;
class QImage;
class QObject;
class QPoint;
class TDiaryStore;
class TForm1;
class TMoonPhasePanel;

// The Calendar page's controls: the top band, the date picker with the month and
// year steps, the toolbar, the month picture, the month grid with its headings,
// cells, week numbers and markers, the day and month steps, the lower panel with
// its diary boxes, weekly boxes and mini months, the bottom band's lines and the
// month menu. The window owns one (TForm1::Calendar()) and makes its controls with
// the other pages at start-up; the day view's state (the shown date, the grids as
// drawn, the month picture) and the handlers that the other pages, the tick and
// the print layouts share stay with the window, which fills these controls. The
// diary panel reads and saves through the diary store that the window hands it.
// Only the sources that use the page include this header.
class TCalendarPage {
public:
  TCalendarPage(TForm1 &form, TDiaryStore &diary);
  ~TCalendarPage();
  TCalendarPage(const TCalendarPage &) = delete;
  TCalendarPage &operator=(const TCalendarPage &) = delete;

  // Controls of the Calendar page (CalendarPageBuild.cpp).
  void BuildCalendarPage();
  // --- The page's navigation (CalendarPage.cpp): they move the window's shown
  // date and end in its refresh ---
  // A key on the focused day grid: arrows, Page Up/Down and Home move the shown
  // date; false for any other key.
  bool DayGridKey(int key);
  // Cell 0..41 in row order, column 0..6; the Mini-View's Gregorian grid hands
  // its presses to the same two handlers.
  void DayCellMouseDown(int cell, Qt::MouseButton button);
  void WeekdayHeadingMouseDown(int column, Qt::MouseButton button);
  void SpeedButton1Click();  // "+D"
  void DayLessButtonClick(); // "-D"
  void SpeedButton13Click(); // "+M"
  void SpeedButton2Click();  // "-M"
  void UpDown7Click();       // year up-down moved
  void UpDown10Click();      // month up-down moved
  // The up-downs' diary rule: locked, the weekly boxes (and the day's box too when
  // asked) take no text and the day's box is emptied; unlocked, they take text
  // again. Nothing changes while the boxes hold unsaved text.
  void SetDiaryBoxesLocked(bool locked, bool dayBoxToo);
  void ToolButton56Click(); // "Moon Phases"
  // Fills the mini calendars of the lower panel (MiniCalendarPanel.cpp).
  void CalcMiniCalendar();
  void ShowMiniCalendarsPanel(); // Panel17 shown in place, the diary boxes hidden

  // --- The page's own handlers (CalendarPage.cpp, MiniCalendarPanel.cpp,
  // DayViewSunMoon.cpp); ConnectCalendarControls and the window's
  // ConnectDayViewTexts wire them ---
  // A mouse press on the page's background: the right button shows today.
  void CalendarTabSheetMouseDown(Qt::MouseButton button);
  // Right presses on the grid's background and the up-downs show today.
  void Shape5MouseDown(Qt::MouseButton button);
  void UpDown7MouseDown(Qt::MouseButton button);
  void UpDown10MouseDown(Qt::MouseButton button);
  void MonthSelectorClick(int month); // January1Click .. December1Click, month 1..12
  void Image2MouseDown(const QPoint &globalPosition);
  void ToolButton57Click(); // "Mini-Calendars"
  // The lower panel's title bar switches between its views.
  void Label3MouseDown(Qt::MouseButton button);
  // Clicks on the statistics lines (any button: a random quotation) and on the
  // sun line (left: the next moon phase into Label3; other buttons: Astronomy).
  void Label109MouseDown(Qt::MouseButton button);
  void Label102MouseDown(Qt::MouseButton button);
  void Label487MouseDown(Qt::MouseButton button);
  // The day diary boxes' length counter into Label347 (TextDiary holds the day
  // title; both are made by the diary panel).
  void Memo4Change();
  void TransMemo2Change();
  void ShowDiaryLengthCounter(const QString &boxText);
  // The top band's lines (Label489, Label490, Label493) and the bottom band's
  // (Label279, Label374) choose which colours a press changes: the right button
  // a background, the left one the text through the colour grid
  // (CalendarFonts.cpp).
  void Label489MouseDown(Qt::MouseButton button);
  void Label490MouseDown(Qt::MouseButton button);
  void Label493MouseDown(Qt::MouseButton button);
  void Label279MouseDown(Qt::MouseButton button);
  void Label374MouseDown(Qt::MouseButton button);
  // "Real-Time Astronomy" switched from the top band (AstronomyOptions.cpp).
  void Label492MouseDown();

  // --- The diary panel: the day and weekly boxes with their buttons, filled from
  // the window's diary store and handed back to it to save (DiaryPage.cpp,
  // DayViewDiary.cpp) ---
  // Wires ToolButton53 and keeps every diary box at 255 characters.
  void ConnectDiaryPage();
  // The diary buttons of the page's toolbar: each acts while its button is pressed
  // and the shown year is a diary year, and shows its own boxes only.
  void ToolButton55Click(); // "Diary"
  void ToolButton58Click(); // "Weekly Diary"
  // Saves while a diary view is on, else opens the Mini-View's Julian calendar.
  void ToolButton53Click();
  // The diary buttons follow the shown year: enabled in the diary years, and
  // their tips say which years those are when they are not.
  void EnableDiaryButtons(int year);
  // Before the lower panel leaves the diary view it shows: asks about unsaved
  // text; on Cancel the shown view's button is pressed again and false returned.
  bool DiaryViewMayChange(int mode);
  // The refresh's part: the Daily or Weekly Diary's boxes filled for the shown
  // date, unless that would drop unsaved edits the user keeps.
  void ShowDiaryPanel();
  bool DiaryHasUnsavedEdits() const;
  // Asks "Save diary changes?" when the boxes hold unsaved edits: Yes saves, No
  // drops them; false for Cancel (or a failed save), when the caller must not
  // go on.
  bool ConfirmDiaryChanges();
  // What the diary boxes hold, typed and not saved, for an end that could not
  // save it: each box headed "Diary, dd/mm/yyyy:" (the week's editable boxes,
  // Monday first), line breaks as '\n'; empty when nothing is unsaved.
  QString UnsavedDiaryText() const;
  // Hands what the boxes hold to the diary store, which writes the diary files;
  // SNAP.WAV sounds when they are written. False, with the text left in the boxes
  // and the user told, when a file could not be written.
  bool SaveDiaryPage();
  // The day whose entries the diary boxes hold, invalid before the first diary view.
  QDate DiaryShownDate() const;
  // While the Weekly Diary view is on (CalendarPanelMode 4): the seven entries of
  // the shown date's Monday-to-Sunday week from the loaded year files into
  // Memo5..Memo11, or the boxes' texts back into those entries. Otherwise they do
  // nothing.
  void LoadDiaryPosition();
  void SaveDiaryPosition();
  // --- The page's navigation, and what the window, the tick and the other pages
  // ask of it and hand it (CalendarPage.cpp, CalendarPageBuild.cpp,
  // JewishDateDialog.cpp) ---
  // Wires the page's own controls to their handlers, once every page exists.
  void ConnectCalendarControls();
  // The day cells' double click shows the shown day's Jewish date.
  void ConnectJewishDateConversion();
  // The moon-phase view of the lower panel, made on the page's panel under the
  // diary area, and what the refresh and the tick hand it.
  void BuildMoonPhaseView();
  TMoonPhasePanel &MoonPhasePanel() const { return *MoonPanel; }
  // The month grid as the refresh drew it; a new month repaints it as one.
  void OldCalDisplay(const TDayGrid &grid, const std::array<int, 6> &weeks);
  // The ends of the page's navigation: the picker's date shown everywhere, or
  // today ("Today").
  void LeftButtonCal();
  // The user's "Today" puts the day's quotation on the two lines under the
  // events; the clock's move to a new day leaves them the date statistics that
  // every other refresh shows.
  enum class TTodayBy { User, Clock };
  void RightButtonCal(TTodayBy by = TTodayBy::User);
  // A press on the window's background: the right button shows today.
  void FormMouseDown(Qt::MouseButton button);
  // The Mini-View's month picture and the Moon Phases page open the month menu.
  void Image5MouseDown(const QPoint &globalPosition);
  void PopUpMonthSelector(const QPoint &at);
  // The main picker's date (invalid before the page is made), and a date, month
  // or year set without running the controls' handlers.
  QDate PickerDate() const;
  void ShowPickerDateQuietly(const QDate &date);
  void ShowMonthQuietly(int month);
  void ShowYearQuietly(int year);
  // The month picture as the page shows it, null before the page is made.
  QImage ShownMonthPicture() const;
  // The top band's lines: the clock, the day count, the home (or the real-time
  // distances) and the sun's rise and set; the daylight-saving clock and the
  // leap-year sign.
  void ShowClockLine(const QString &text);
  void ShowDayCountLine(const QString &text);
  void ShowHomeLine(const QString &text);
  void ShowSunRiseSetLine(const QString &text);
  void ShowDaylightSavingClock(bool shown);
  void ShowLeapYearSign(bool leap);
  // The sun line under the picture; the bottom band's event line and countdown,
  // and its two lower lines given to a quotation and its author.
  void ShowSunLine(const QString &text);
  void ShowEventLines(const QString &eventLine, const QString &countdown);
  void ShowQuotation(const QString &quotation, const QString &author);
  // The lower panel: whether the daily diary is on, its toolbar button of a view
  // (0 moon phases, 1 and 2 mini calendars, 3 daily and 4 weekly diary) pressed
  // without running its handler, the moon phases shown, and a view chosen from
  // the Options page's list.
  bool DailyDiaryShown() const;
  void PressPanelButton(int view);
  void ShowMoonPhasesView();
  void ShowPanelViewChosen(int view);
  // The controls the window's mouse filter watches: the month picture and the
  // moon-phase and diary buttons.
  enum class TWatched { None, MonthPicture, MoonPhasesButton, DiaryButton };
  TWatched WatchedControl(const QObject *watched) const;
  void WatchControls(QObject *filter);
  // --- What the calendar font group, the start-up and the pictures ask of the
  // page, so that its controls stay its own ---
  // The grid's labels that take the calendar font: headings, day cells and week
  // numbers (55).
  std::vector<class QLabel *> GridLabels() const;
  // The bands' colours and font as shown, and the scheme's colours onto them.
  QColor TopBandTextColour() const;
  QColor TopBandColour() const;
  QColor BottomBandTextColour() const;
  QColor BottomBandColour() const;
  QString BandFontFamily() const;
  void ShowSchemeColours(const QColor &topText, const QColor &topBack, const QColor &bottomText,
                         const QColor &bottomBack);
  // The selected-day and today markers' height, which follows the font size.
  void SetDayMarkerHeight(int height);
  // The bands' lines take colour picks (CalendarFonts.cpp); the home line
  // switches "Real-Time Astronomy" (AstronomyOptions.cpp); a right press on
  // ToolButton58 hides or shows the desktop icons (DesktopIconsWindow.cpp).
  void ConnectBandColourPicking();
  // --- The text colour grid under the top band and the grid lines that follow
  // the calendar font (CalendarFonts.cpp) ---
  // Makes the two grid lines, the grid of 16 colours and its "Save Colour".
  void BuildColourGrid();
  // A press on a band's text (here, on the Options sample's lines or on the
  // Mini-View's title band): the right button picks the background of the band
  // the last text clicked names, the left one shows a text colour grid, this
  // page's for its own bands and the Options page's for the sample's lines.
  void ChangeBackground1Colour(Qt::MouseButton button);
  void ColorGrid1Click();
  void SaveColourButtonClick();
  // The tops of the line under the headings and of the line before the week
  // numbers.
  void SetGridLineTops(int headingLineTop, int weekLineTop);
  void ConnectRealTimeSwitch();
  void ConnectDesktopIconsButton();
  void ToolButton58MouseDown(Qt::MouseButton button);
  // Right presses on the diary's save button (System Properties) and on
  // "Mini-Calendars" (the Internet Favorites backup) (DesktopIconsWindow.cpp,
  // ToolLaunchers.cpp, ShortcutsWindow.cpp); other buttons do nothing here.
  void ConnectToolButtonPresses();
  void ToolButton53MouseDown(Qt::MouseButton button);
  void ToolButton57MouseDown(Qt::MouseButton button);
  // --- The title strip's "Home Location" and clock buttons and the drive panel
  // that the home button's right press shows (ZoneMap.cpp) ---
  void BuildHomeButtons();
  void ToolButton52Click();
  // The right button opens the drive panel, or closes it when it is open.
  void ToolButton52MouseDown(Qt::MouseButton button);
  // The start-up's month names for the month menu, the date picker's format,
  // today's month, year and leap-year sign, and the month picture.
  void ShowMonthNames(const std::array<QString, 12> &names);
  void SetDatePickerFormat(const QString &format);
  void ShowMonthAndYear(const QDate &date);
  void ShowMonthPicture(const QImage &picture);
  // --- What the day view hands the page and asks of it (DayViewRefresh.cpp,
  // DayViewSunMoon.cpp) ---
  // The picker keeps its long date.
  void KeepPickerLongFormat();
  void ShowWeekdayHeadings(const std::array<QString, 7> &headings);
  // The size the month picture's box scales it to (none when the box is not the
  // scaling picture box), and the picture already scaled to that size.
  std::optional<QSize> MonthPictureScaledSize() const;
  void ShowScaledMonthPicture(const QImage &scaled);
  // The selected day's marker at `shown`, and today's at `today` or hidden.
  void ShowDayMarkers(const QPoint &shown, bool todayShown, const QPoint &today);
  // The two statistics lines under the grid and the moon line in the lower
  // panel's title bar.
  void ShowStatisticsLines(const QString &counts, const QString &summary);
  void ShowMoonLine(const QString &text);
  // Connects the lines' presses and the diary boxes' counter to their handlers.
  void ConnectDayViewTexts();

private:
  // The page's controls (CalendarPageBuild.cpp), its own to drive.
  class QFrame *Panel14 = nullptr; // top band
  class QLabel *Label489 = nullptr, *Label490 = nullptr, *Label492 = nullptr, *Label493 = nullptr;
  // The daylight-saving clock picture (the Mini-View has its own twin).
  class QLabel *DSTClockImage = nullptr;
  class QDateEdit *DateTimePicker1 = nullptr; // the main date picker
  class QSpinBox *UpDown10 = nullptr;         // month, 0..13
  class QSpinBox *UpDown7 = nullptr;          // year, 1753..2150
  class QLabel *Image2 = nullptr;             // opens MonthSelector
  class QLabel *LeapImage = nullptr;
  class QToolButton *ToolButton55 = nullptr, *ToolButton56 = nullptr, *ToolButton57 = nullptr,
                    *ToolButton58 = nullptr;
  class QLabel *StarSignImage = nullptr; // the calendar (month) picture
  class QFrame *Panel3 = nullptr, *Shape32 = nullptr;
  class QLabel *Label487 = nullptr;
  class QFrame *Shape5 = nullptr; // behind the month grid
  // Label81, Label251..Label256; Label21, Label84, ..., Label244 in row order;
  // Label245..Label250.
  class QLabel *WeekdayHeadings[7] = {};
  class QLabel *DayCellLabels[42] = {};
  class QLabel *WeekNumberLabels[6] = {};
  // The day cells and week numbers' area, repainted as one at a new month.
  class TRepaintArea *DayGridArea = nullptr;
  class QFrame *Panel19 = nullptr, *Panel17 = nullptr, *Panel50 = nullptr, *Panel51 = nullptr;
  class QFrame *Shape6 = nullptr; // bottom band
  class QLabel *Label374 = nullptr, *Label279 = nullptr, *Label109 = nullptr, *Label102 = nullptr;
  class QMenu *MonthSelector = nullptr;
  class QAction *MonthItems[12] = {}; // January1 .. December1
  // The selected-day marker (navy) and today's marker (yellow) behind the grid.
  class QFrame *Shape9 = nullptr, *Shape10 = nullptr;
  // "+D", "-D", "+M", "-M": hidden when the window opens.
  class QToolButton *SpeedButton1 = nullptr, *DayLessButton = nullptr, *SpeedButton13 = nullptr,
                    *SpeedButton2 = nullptr;
  class QToolButton *ToolButton53 = nullptr;          // the diary's save button
  class QButtonGroup *CalendarPanelButtons = nullptr; // ToolButton55..58, one pressed
  // The lower panel: its title bar, the diary area of the moon-phase panel with its
  // two day boxes, the seven weekly boxes (Monday .. Sunday) and the mini months.
  class QLabel *Label3 = nullptr;
  class QFrame *Panel18 = nullptr, *Panel30 = nullptr;
  class QPlainTextEdit *Memo4 = nullptr, *TransMemo2 = nullptr;
  class QPlainTextEdit *Memo5 = nullptr, *Memo6 = nullptr, *Memo7 = nullptr, *Memo8 = nullptr,
                       *Memo9 = nullptr, *Memo10 = nullptr, *Memo11 = nullptr;
  class QLabel *TextMonday = nullptr, *TextTuesday = nullptr, *TextWednesday = nullptr,
               *TextThursday = nullptr, *TextFriday = nullptr, *TextSaturday = nullptr,
               *TextSunday = nullptr;
  // The left (0) and right (1) mini month: title (Label553, Label640), headings
  // (Label572.., Label627..), 42 day labels in row order and six week numbers
  // (Label579.., Label634..).
  class QLabel *MiniMonthTitles[2] = {};
  class QLabel *MiniMonthHeadings[2][7] = {};
  class QLabel *MiniMonthCells[2][42] = {};
  class QLabel *MiniMonthWeeks[2][6] = {};
  // The diary panel's day title (TextDiary, hidden) and the length counter that
  // shows it (Label347).
  class QLabel *Label347 = nullptr, *TextDiary = nullptr;

  // The text colour grid with its "Save Colour", hidden until a band's text is
  // clicked, and the grid lines under the headings (Bevel8) and before the week
  // numbers (Bevel7) (CalendarFonts.cpp).
  class TColorGrid *ColorGrid1 = nullptr;
  class QPushButton *SaveColourButton = nullptr;
  class QFrame *Bevel8 = nullptr, *Bevel7 = nullptr;

  // "Home Location" and "Clock Control Panel" on the title strip, and the drive
  // panel with its list (ZoneMap.cpp).
  class QToolButton *ToolButton52 = nullptr, *Image3 = nullptr;
  class QFrame *Panel21 = nullptr;
  class QListWidget *ListBox1 = nullptr;
  void FillFixedDriveList();

  // The window whose shared state the page reads and writes.
  TForm1 &Form;
  // The diary texts that the diary panel shows and saves (the window's).
  TDiaryStore &Diary;
  // The lower panel's moon-phase view (astronomy/MoonPhasePanel.h).
  std::unique_ptr<TMoonPhasePanel> MoonPanel;

  // The diary panel's own (DiaryPage.cpp, DayViewDiary.cpp).
  std::array<class QPlainTextEdit *, 7> WeeklyDiaryMemos() const; // Memo5..Memo11
  void ShowDailyDiary();
  void ShowWeeklyDiary();
  // For the refresh: whether the boxes may be filled for the day now shown (asks
  // first when that would drop unsaved edits of another day).
  bool DiaryMayBeRefilled();
  // The refresh has filled the boxes for the day shown.
  void DiaryPanelShown();
  void MarkDiarySaved();
  // The day and view (3 daily, 4 weekly) whose entries the diary boxes hold.
  QDate ShownDiaryDate;
  int ShownDiaryMode = 0;
};
