#pragma once

#include <Qt>
#include <QtContainerFwd>

#include <memory>
#include <optional>
#include <vector>

class QColor;
class QDate;
class QIcon;
class QImage;
class QString;
class TForm1;

// The Options page: its preference boxes and lists, the statistics, clock-face
// and alarm groups, the calendar font group with the sample's lines and colour
// grid, the picture thumbnails, the two file buttons and "Save Settings", with
// the handlers of its general boxes, the start-page list, the chime's "New", the
// file buttons, "Save Settings", and of the groups that set the other
// subsystems' state (week start, calendar statistics, clock faces, astronomy,
// calendar fonts, pictures; defined beside the subsystem they serve). The window
// owns one (TForm1::Options()) and makes its controls with the other pages at
// start-up. The settings the controls show stay with the window, which the
// start-up, the other pages and the settings files share: the settings readers
// show them on the page through its named actions, and the page's handlers write
// them back. Only the sources that use the page include this header.
class TOptionsPage {
public:
  explicit TOptionsPage(TForm1 &form);
  TOptionsPage(const TOptionsPage &) = delete;
  TOptionsPage &operator=(const TOptionsPage &) = delete;

  // Controls of the Options page (OptionsPageBuild.cpp).
  void BuildOptionsPage();
  // --- The page's handlers (OptionsPage.cpp) ---
  // Makes the two file buttons and wires the page's general controls. Boxes run
  // their click behaviour on every change of their check mark, by the user or by
  // code.
  void ConnectOptionsPage();
  void OnTopCheckBoxClick();  // "Always On Top"
  void Hour24CheckBoxClick(); // "24 Hour Clock"
  void CheckBox16Click();     // "Show Saints"
  void CheckBox17Click();     // "Show Quotations"
  void CheckBox13Click();     // "Disable Sundial"
  void CheckBox14Click();     // "Use Enlarged Sundial"
  void CheckBox15Click();     // "Countdown Solar Event"
  void CheckBox21Click();     // "Enable Night/Day Icon"
  void CheckBox1Click();      // "Hide Desk Icons"
  void CheckBox2Click();      // "Prompt On Restart"
  void CheckBox4Click();      // "Run at Startup"
  void CheckBox3Click();      // "Show at Startup"
  void CheckBox5Click();      // "Full Screen I. Explorer"
  void CheckBox6Click();      // "One Click To Open"
  void CheckBox10Click();     // "Auto-Centre View"
  void CheckBox11Click();     // "View Brightness Controls"
  void CheckBox19Click();     // "Hide Title Bar"
  // The right button switches the caption between "Run at Startup" and "Run Once
  // at Startup"; the check mark stays.
  void CheckBox4MouseDown(Qt::MouseButton button);
  void AutoBackCheckBoxClick(); // "Automatic Backups"
  void PageSelectorChange();    // the start-page list
  void SoundButtonClick();      // the chime's "New"
  // The data copy: the right button on "Save Desktop".
  void BitBtn31MouseDown(Qt::MouseButton button);
  // "Backups": the left button opens the file operations window on "Backup Data
  // to Hard Disk".
  void Button19MouseDown(Qt::MouseButton button);

  // The handlers of the page's groups that set the other subsystems' state.
  // "Week Start: Sunday" and "AD 1752 Changeover" (CalendarPage.cpp).
  void SunMonCheckBoxClick();
  void CheckBox22Click();
  // The Calendar page's lower panel view (MiniCalendarPanel.cpp).
  void MiniCalendarBoxChange();
  // "Calendar Stats" (DayViewSunMoon.cpp).
  void DateTimePicker2Change();
  void CurrentdateButton1Click();
  void CurrentDateButton2Click();
  // The clock faces' colours, digits and text (ClockFaceOptions.cpp).
  void ComboBox8Change();
  void ComboBox20Change();
  void CheckBox12Click();
  void CheckBox18Click();
  // Astronomy's distance unit, twilight, star sign and "Real-Time Astronomy"
  // (AstronomyOptions.cpp).
  void DistanceBoxChange();
  void TwilightBoxChange();
  void HoroscopeListChange();
  void CheckBox20Click();
  // The calendar font group (CalendarFonts.cpp): the two font boxes, the size,
  // "Save Scheme", the scheme list, the sample's two lines and its colour grid.
  void fxFontBoxChange();
  void ComboBox1Change();
  void Edit1Change();
  void Button3Click();    // "Save Scheme"
  void ComboBox3Change(); // a scheme picked from the list
  void ColorGrid2Click();
  void SaveColourButton2Click();
  void Label70MouseDown(Qt::MouseButton button);
  void Label71MouseDown(Qt::MouseButton button);
  // The picture group (PagePictures.cpp): the pack chosen from ComboBox6, the
  // thumbnails (the calendar's own picture, and the Moon Phases, Events and
  // Astronomy pages' pictures), and the right button on "Save Settings", which
  // restores the default look.
  void ComboBox6Change();
  void ThumbNail0Click();
  void ThumbNail1Click();
  void Thumbnail2Click();
  void Thumbnail3Click();
  void BitBtnApplyMouseDown(Qt::MouseButton button);

  // The alarm clock and chime groups, with the ringing the main timer asks for
  // (organiser/AlarmClockGroup.h).
  class TAlarmClockGroup &AlarmClock() const {
    return *FAlarmClock;
  }
  ~TOptionsPage();

  // --- What the Calendar page, the start-up, the tick and the world clocks ask of
  // the page (CalendarPage.cpp, MiniCalendarPanel.cpp, FormCreateView.cpp,
  // MainTimer.cpp, EventsPage.cpp, WorldLocations.cpp) ---
  // Wires the week start, the 1752 changeover and the lower panel's list.
  void ConnectCalendarBoxes();
  // "Week Start: Sunday" set: its handler runs as for a click, or not at all.
  void SetWeekStartBox(bool sunday);
  void SetWeekStartBoxQuietly(bool sunday);
  bool Changeover1752Ticked() const; // "AD 1752 Changeover"
  // Shows the lower panel's view (CalendarPanelMode) in MiniCalendarBox without
  // running its handler.
  void ShowCalendarPanelMode(int mode);
  // The calendar font sample's lines: the date the tick writes, the saints.
  void ShowSampleDateLine(const QString &text);
  void ShowSaintLine(const QString &text);
  // The start-up's stored choices into the boxes, each box whose state changes
  // running its handler: the picture pack, the saints, the week start and the
  // 24-hour clock; the pack list down to its first pack; "Always On Top" ticked.
  void ShowStartChoices(int naturePack, bool showSaints, bool weekStartsSunday,
                        bool use24HourClock);
  void KeepFirstNaturePackOnly();
  void SwitchOnAlwaysOnTop();
  // "Degrees/Minutes": wired to the world clocks' handler (false before the page
  // is made) and its check mark (none before).
  bool ConnectDegreesMinutesBox();
  std::optional<bool> DegreesMinutesTicked() const;
  // --- What the start-up, the settings, the menus and the other subsystems ask of
  // the page, so that its controls stay its own ---
  // "Save Settings": every preference file, then the start-with-session entry. A
  // file that cannot be written is reported and the later steps are left out; the
  // program goes on with its values in memory (OptionsPage.cpp).
  void BitBtnApplyClick();
  // Unchecks "Always On Top" and runs its handler when the window stays on top.
  void SwitchOffAlwaysOnTop();
  bool AlwaysOnTopChecked() const;
  // The menus' "Hide Desktop Icons" / "Show Desktop Icons" and the page's box.
  void HideDesktopIconsInMenuClick();
  // The stored general options, the start page and the statistics' date into the
  // boxes; each box whose state changes runs its own click behaviour ("Hide Desk
  // Icons" alone takes its state quietly).
  void ShowStoredOptions();
  void ShowStartPage(int page);
  void ShowStartUpPreferences();
  void ShowStatisticsDate(bool fromToday, const QDate &chosen);
  void ShowSundialDisabled(bool disabled);
  void ShowClockSyncAndBackups(bool sync, bool backups);
  void ShowDegreesAndOutlookAccess(bool degreesMinutes, bool outlook);
  void ShowChangeover(bool on);
  void ShowStarSign(int sign);
  void ShowUserImageChosen(bool chosen);
  // The Calendar page's picture (0) and the Moon Phases (1), Events (2) and
  // Astronomy (3) pages' pictures onto their thumbnails.
  void ShowThumbnail(int thumbnail, const QImage &picture);
  // The start-up's pictures for "Backups" and "Save Font Colour".
  void GiveButtonPictures(const QIcon &backups, const QIcon &saveColour);
  // The enlarged sundial's box, the title bar's box and the real-time switch,
  // which the Sundial page's globe buttons, the zone map and the Calendar page's
  // home line share with the page.
  bool EnlargedSundialChecked() const;
  void CheckEnlargedSundial(bool on);
  void SwitchOffEnlargedSundial();
  bool HideTitleBarChecked() const;
  void SwitchRealTimeAstronomy(bool on);
  // The clock faces' group: the colour names, then the stored choices.
  void ShowClockColourNames(const QStringList &names);
  void ShowClockFaceSettings();
  // The calendar font group (CalendarFonts.cpp): the font lists filled again with
  // the families installed, the saved schemes listed, the scheme in use or the
  // first one (from the Calendar page's own font) shown, the colours in use on
  // the sample's lines, and the sample's colour grid shown for a pick.
  void RefreshFontList();
  void FillPlainFontList();
  void ListAllSchemes();
  void ShowSchemeInUse(const struct CalendarFontScheme &scheme);
  void ShowFirstSchemeFont(const QString &family);
  void ShowSchemeFontName(const QString &family);
  void ShowSchemeColours(const QColor &topText, const QColor &topBack, const QColor &bottomText,
                         const QColor &bottomBack);
  void ShowColourGrid();
  // Each wires a group of the page's controls to its handlers when the window
  // wires the subsystem the group serves: the font group with its colour grid,
  // the pictures, astronomy, the clock faces, the home's daylight saving, clock
  // synchronisation, Outlook access, and the desktop buttons "Save Desktop",
  // "Restore Desktop" and "AutoRun" (made with the desktop icon saver's wiring,
  // DesktopIconsWindow.cpp); "Atomic Clock" is made with the atomic clock's
  // wiring and opens the window's atomic clock (AtomicClockWindow.cpp).
  void ConnectFontGroup();
  void ConnectPictureGroup();
  void ConnectAstronomyOptions();
  void ConnectClockFaceOptions();
  void ConnectDaylightCombo();
  void ConnectSynchCheckBox();
  void ConnectOutlookCheckBox();
  void BuildDesktopButtons();
  void BuildAtomicClockButton();
  void GiveAutoRunPicture(const QIcon &picture);
  void DaylightComboChange();   // the home's daylight saving (LocationPage.cpp)
  void SynchCheckBoxClick();    // "Synchronize PC Clock" (AtomicClockWindow.cpp)
  void OutLook_CheckboxClick(); // Outlook access (ContactsPage.cpp)
  void BitBtn31Click();         // "Save Desktop" (DesktopIconsWindow.cpp)
  // --- What the day view asks of the page (DayViewRefresh.cpp, DayViewSunMoon.cpp) ---
  // "User Calendar Image" unchecked without running its handler: the user's
  // picture is gone.
  void ShowUserPictureOffQuietly();
  // Connects the statistics date's controls to their handlers and enables the
  // date as the choice stands.
  void ConnectStatsDateControls();

  // --- The sample month in Shape2 and the labels that take the calendar font ---
  // Draws the shown month as the refresh built it, under the week start's
  // headings (CalendarPage.cpp).
  void PrefCalDisplay();
  // The sample's 49 labels (headings, then the day cells in row order), and all
  // 159 labels that take the calendar font: the Calendar page's grid (55), the
  // Mini-View's grid (55) and the sample (CalendarFonts.cpp).
  std::vector<class QLabel *> OptionsSampleLabels() const;
  std::vector<class QLabel *> CalendarFontLabels() const;

private:
  // The sample month: the headings Label282.. and the 42 day labels, made on
  // Shape2 (CalendarPageBuild.cpp) and fitted to the calendar size as far as its
  // cells hold (CalendarFonts.cpp).
  void BuildPreferencesSample(class QWidget *sample);
  void FitOptionsSample(int size);
  class QLabel *SampleHeadings[7] = {};
  class QLabel *SampleCells[42] = {};
  // The page's own helpers and state, which the window held: the open-picture
  // dialog (true with the chosen file read into `picture`; false when cancelled
  // or refused, each refusal said), one page picture (0 Moon Phases, 1 Events, 2
  // Astronomy) set from a chosen file with its setting, base bitmap, thumbnail
  // and brightness (PagePictures.cpp), the scheme slots written to QZ600.INI
  // (false, with the message shown, when the file could not be written;
  // CalendarFonts.cpp), and whether this run has said that icons cannot be hidden.
  bool ChoosePicture(QString &file, QImage &picture);
  void SetPagePicture(int pane, const QString &file, const QImage &picture);
  bool WriteCalendarSchemes();
  bool HideIconsNoticeShown = false;

  // The page's controls (OptionsPageBuild.cpp), its own to drive.
  class QCheckBox *CheckBox1 = nullptr;  // "Hide Desk Icons"
  class QCheckBox *CheckBox2 = nullptr;  // "Prompt On Restart"
  class QCheckBox *CheckBox3 = nullptr;  // "Show at Startup"
  class QCheckBox *CheckBox4 = nullptr;  // "Run at Startup" / "Run Once at Startup"
  class QCheckBox *CheckBox5 = nullptr;  // "Full Screen I. Explorer"
  class QCheckBox *CheckBox6 = nullptr;  // "One Click To Open"
  class QCheckBox *CheckBox10 = nullptr; // "Auto-Centre View"
  class QCheckBox *CheckBox11 = nullptr; // "View Brightness Controls"
  class QCheckBox *CheckBox19 = nullptr; // "Hide Title Bar" (never shown)
  class QCheckBox *OnTopCheckBox = nullptr, *AutoBackCheckBox = nullptr, *SynchCheckBox = nullptr,
                  *UserImageCheckBox = nullptr, *Hour24CheckBox = nullptr,
                  *SunMonCheckBox = nullptr;
  class QCheckBox *CheckBox16 = nullptr; // "Show Saints"
  class QCheckBox *CheckBox17 = nullptr; // "Show Quotations"
  class QCheckBox *CheckBox13 = nullptr; // "Disable Sundial"
  class QCheckBox *CheckBox14 = nullptr; // "Use Enlarged Sundial"
  class QCheckBox *CheckBox15 = nullptr; // "Countdown Solar Event"
  class QCheckBox *CheckBox20 = nullptr; // "Real-Time Astronomy"
  class QCheckBox *CheckBox21 = nullptr; // "Enable Night/Day Icon"
  class QCheckBox *CheckBox22 = nullptr; // "AD 1752 Changeover"
  class QCheckBox *DMS_CheckBox = nullptr, *OutLook_Checkbox = nullptr;
  class QComboBox *PageSelector = nullptr, *ChimeComboBox = nullptr, *DaylightCombo = nullptr,
                  *HoroscopeList = nullptr, *MiniCalendarBox = nullptr, *ComboBox6 = nullptr,
                  *DistanceBox = nullptr, *TwilightBox = nullptr;
  class QPushButton *SoundButton = nullptr; // the chime's "New"
  class QRadioButton *CurrentdateButton1 = nullptr, *CurrentDateButton2 = nullptr;
  class QDateEdit *DateTimePicker2 = nullptr;                   // statistics date
  class QComboBox *ComboBox8 = nullptr, *ComboBox20 = nullptr;  // clock and hands colour
  class QCheckBox *CheckBox12 = nullptr, *CheckBox18 = nullptr; // "Show Digits", "White Text"
  class TfxFontNameComboBox *fxFontBox = nullptr;
  class QComboBox *ComboBox1 = nullptr, *ComboBox3 = nullptr;
  class QLineEdit *Edit1 = nullptr;
  class QSpinBox *UpDown4 = nullptr;    // calendar font size
  class QPushButton *Button3 = nullptr; // "Save Scheme"
  class QFrame *Shape7 = nullptr, *Shape2 = nullptr, *Shape8 = nullptr;
  class QLabel *Label70 = nullptr, *Label71 = nullptr;
  class QLabel *ThumbNail0 = nullptr, *ThumbNail1 = nullptr, *Thumbnail2 = nullptr,
               *Thumbnail3 = nullptr;
  class QPushButton *BitBtnApply = nullptr; // "Save Settings"
  class QLabel *SaveStatusLabel = nullptr;  // says when the settings were saved
  class QPushButton *BitBtn31 = nullptr;    // "Save Desktop"
  class QPushButton *BitBtn34 = nullptr;    // "Restore Desktop"
  class QPushButton *BitBtn24 = nullptr;    // "AutoRun Entries"
  class QPushButton *AtomicClockButton = nullptr;
  // "Restore Desktop" runs the tool menus' restore; "AutoRun" opens the start-up
  // programs manager, made on first use and kept by the window
  // (DesktopIconsWindow.cpp).
  void BitBtn34Click();
  void BitBtn24Click();
  class QPushButton *Button19 = nullptr; // "Backups"
  // The text colour grid over the sample, two rows of 8, shown by a left click on
  // a sample line's text, and its "Save Font Colour" (the scheme controls make
  // them, CalendarFonts.cpp).
  class TColorGrid *ColorGrid2 = nullptr;
  class QPushButton *SaveColourButton2 = nullptr;

  // The window whose shared state the page reads and writes.
  TForm1 &Form;
  std::unique_ptr<TAlarmClockGroup> FAlarmClock;
};
