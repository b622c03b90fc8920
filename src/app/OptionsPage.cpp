// The Options page's general controls: the preference boxes that change a
// variable (and some the window) at once, the start page, the chime's own sound,
// "Save Settings" with the start-with-session entry, the CD autorun command and
// the two file buttons (the data copy and the file operations window).
#include "app/OptionsPage.h"
#include "app/GuardedSlot.h"
#include "app/PagesF.h"
#include "astronomy/AstronomyPage.h"
#include "astronomy/MoonPage.h"
#include "globe/SundialPage.h"
#include "organiser/EventsPage.h"
#include "platform/Cp1252.h"

#include "app/FileOperations.h"
#include "app/HelpPage.h"
#include "app/Registry.h"
#include "app/SettingsCatalogue.h"
#include "app/TForm5.h"
#include "calendar/DayViewControls.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "platform/PathResolver.h"
#include "platform/ProgramFolder.h"
#include "platform/Sound.h"
#include "platform/WindowFrames.h"
#include "tools/SystemServices.h"
#include "tools/ToolMenus.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QWindow>

namespace SK = SettingsKeys;

namespace {
// Mouse presses of a control go to a handler with their button; the control
// still sees them.
void OnMouseDown(QWidget *widget, std::function<void(Qt::MouseButton)> handler) {
  if (!widget)
    return;
  new TMouseDownFilter(widget, [handler = std::move(handler)](QMouseEvent *event) {
    handler(event->button());
    return false;
  });
}

const QString kRunCaption = QStringLiteral("Run at Startup");
const QString kRunOnceCaption = QStringLiteral("Run Once at Startup");
} // namespace

void TForm1::ConnectOptionsControls() {
  Options().ConnectOptionsPage();
  ToolMenus().ConnectAutorunAndDesktopIconItems();
  ConnectDesktopIcons();
}

void TOptionsPage::ConnectOptionsPage() {
  // The two file buttons stand under the page pictures.
  QWidget *page = Form.PreferencesTabSheet;
  Button19 = new QPushButton(QStringLiteral("Backups"), page);
  Button19->setObjectName(QStringLiteral("Button19"));
  Button19->setGeometry(332, 292, 94, 24);
  Button19->setToolTip(QStringLiteral("Backup and Restore"));
  BitBtn31 = new QPushButton(QStringLiteral("Save Desktop"), page);
  BitBtn31->setObjectName(QStringLiteral("BitBtn31"));
  BitBtn31->setGeometry(430, 292, 94, 24);
  if (BitBtnApply)
    ConnectGuarded(BitBtnApply, &QPushButton::clicked, &Form, [this] { BitBtnApplyClick(); });

  const struct {
    QCheckBox *box;
    void (TOptionsPage::*handler)();
  } boxes[] = {
      {OnTopCheckBox, &TOptionsPage::OnTopCheckBoxClick},
      {Hour24CheckBox, &TOptionsPage::Hour24CheckBoxClick},
      {CheckBox16, &TOptionsPage::CheckBox16Click},
      {CheckBox17, &TOptionsPage::CheckBox17Click},
      {CheckBox13, &TOptionsPage::CheckBox13Click},
      {CheckBox14, &TOptionsPage::CheckBox14Click},
      {CheckBox15, &TOptionsPage::CheckBox15Click},
      {CheckBox21, &TOptionsPage::CheckBox21Click},
      {CheckBox1, &TOptionsPage::CheckBox1Click},
      {CheckBox2, &TOptionsPage::CheckBox2Click},
      {CheckBox4, &TOptionsPage::CheckBox4Click},
      {CheckBox3, &TOptionsPage::CheckBox3Click},
      {CheckBox5, &TOptionsPage::CheckBox5Click},
      {CheckBox6, &TOptionsPage::CheckBox6Click},
      {CheckBox10, &TOptionsPage::CheckBox10Click},
      {CheckBox11, &TOptionsPage::CheckBox11Click},
      {CheckBox19, &TOptionsPage::CheckBox19Click},
      {AutoBackCheckBox, &TOptionsPage::AutoBackCheckBoxClick},
  };
  for (const auto &b : boxes)
    if (b.box)
      ConnectGuarded(b.box, &QCheckBox::toggled, &Form,
                     [this, handler = b.handler] { (this->*handler)(); });
  OnMouseDown(CheckBox4, [this](Qt::MouseButton button) { CheckBox4MouseDown(button); });
  if (PageSelector)
    ConnectGuarded(PageSelector, &QComboBox::activated, &Form, [this] { PageSelectorChange(); });
  if (SoundButton)
    ConnectGuarded(SoundButton, &QPushButton::clicked, &Form, [this] { SoundButtonClick(); });
  OnMouseDown(BitBtn31, [this](Qt::MouseButton button) { BitBtn31MouseDown(button); });
  OnMouseDown(Button19, [this](Qt::MouseButton button) { Button19MouseDown(button); });
}

// --- The application's top-most windows ---

void TForm1::SetTopMostBand(QWidget *window, bool topMost) {
  if (!window || window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topMost)
    return;
  const Qt::WindowFlags flags = window->windowFlags().setFlag(Qt::WindowStaysOnTopHint, topMost);
  // A window on the screen keeps its place there: the flag goes to the window
  // system as it is (under X11 the window manager's "above" state), with no
  // hide and show, so the window is not shown anew and no show handler runs.
  // QWidget::setWindowFlags would hide it and make it again.
  window->overrideWindowFlags(flags);
  if (QWindow *handle = window->windowHandle())
    handle->setFlags(flags);
}

void TForm1::NormalizeTopMosts() {
  for (QWidget *window : QApplication::topLevelWidgets()) {
    if (window == this || !window->isVisible() ||
        !window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
      continue;
    SetTopMostBand(window, false);
    NormalizedTopMosts.append(window);
  }
}

void TForm1::RestoreTopMosts() {
  for (const QPointer<QWidget> &window : std::as_const(NormalizedTopMosts))
    SetTopMostBand(window, true);
  NormalizedTopMosts.clear();
}

void TForm1::SwitchOffAlwaysOnTop() {
  Options().SwitchOffAlwaysOnTop();
}

void TOptionsPage::SwitchOffAlwaysOnTop() {
  if (OnTopCheckBox && OnTopCheckBox->isChecked()) {
    OnTopCheckBox->setChecked(false);
    OnTopCheckBoxClick();
  }
}

bool TOptionsPage::AlwaysOnTopChecked() const {
  return OnTopCheckBox->isChecked();
}

// --- The preference boxes ---

void TOptionsPage::OnTopCheckBoxClick() {
  Form.NormalizeTopMosts();
  Form.SetTopMostBand(&Form, OnTopCheckBox->isChecked());
  Form.AlwaysOnTop = OnTopCheckBox->isChecked();
}

void TOptionsPage::Hour24CheckBoxClick() {
  Form.Settings().SetUse24HourClock(Hour24CheckBox->isChecked());
  Form.ForceRefresh = true;
}

void TOptionsPage::CheckBox16Click() {
  Form.ShowSaints = CheckBox16->isChecked();
}
void TOptionsPage::CheckBox17Click() {
  Form.ShowQuotations = CheckBox17->isChecked();
}

void TOptionsPage::CheckBox13Click() {
  Form.SundialDisabled = CheckBox13->isChecked();
  if (!Form.SundialDisabled)
    Form.ForceRefresh = true;
}

void TOptionsPage::CheckBox14Click() {
  Form.EnlargedSundial = CheckBox14->isChecked();
  Form.Sundial().SetEnlarged(Form.EnlargedSundial);
}

void TOptionsPage::CheckBox15Click() {
  Form.SolarEventCountdown = CheckBox15->isChecked();
}
void TOptionsPage::CheckBox21Click() {
  Form.NightDayIcon = CheckBox21->isChecked();
}

void TForm1::HideDesktopIconsInMenuClick() {
  Options().HideDesktopIconsInMenuClick();
}

void TOptionsPage::HideDesktopIconsInMenuClick() {
  // The desktop's own icons belong to the desktop session here; the program keeps
  // its setting, the tray item's caption and its box in step. The box's own change
  // runs this again: the flag changes last, so the nested run finds them in step.
  const bool hide = !Form.HideDesktopIcons;
  Form.ToolMenus().ShowTrayHideDesktopIconsCaption(hide ? QStringLiteral("Show Desktop Icons")
                                                        : QStringLiteral("Hide Desktop Icons"));
  if (CheckBox1) {
    const QSignalBlocker block(CheckBox1);
    CheckBox1->setChecked(hide);
  }
  Form.HideDesktopIcons = hide;
  if (hide && !HideIconsNoticeShown) {
    HideIconsNoticeShown = true;
    MessageDlg(QStringLiteral("This desktop does not let programs hide its icons: Veltrano keeps "
                              "the setting, but the icons stay on the desktop."),
               TMsgKind::Information, TMsgButtons::Ok);
  }
}

void TOptionsPage::CheckBox1Click() {
  if (CheckBox1->isChecked() != Form.HideDesktopIcons)
    HideDesktopIconsInMenuClick();
}
void TOptionsPage::CheckBox2Click() {
  Form.PromptOnRestart = CheckBox2->isChecked();
}
void TOptionsPage::CheckBox4Click() {
  Form.RunAtStartup = CheckBox4->isChecked();
}
void TOptionsPage::CheckBox3Click() {
  Form.ShowAtStartup = CheckBox3->isChecked();
}
void TOptionsPage::CheckBox5Click() {
  Form.FullScreenBrowser = CheckBox5->isChecked();
}
void TOptionsPage::CheckBox6Click() {
  Form.OneClickOpen = CheckBox6->isChecked();
}
void TOptionsPage::CheckBox10Click() {
  Form.Settings().SetAutoCentre(CheckBox10->isChecked());
}

void TOptionsPage::CheckBox11Click() {
  Form.ShowBrightnessControls = CheckBox11->isChecked();
  // The brightness labels of the events, moon-phase and sun-and-moon pictures.
  Form.Events().ShowBrightnessLabel(Form.ShowBrightnessControls);
  Form.Moon().ShowBrightnessLabel(Form.ShowBrightnessControls);
  Form.Astronomy().ShowBrightnessLabel(Form.ShowBrightnessControls);
}

void TOptionsPage::CheckBox19Click() {
  Qt::WindowFlags flags = Form.windowFlags();
  // A window without any border has no caption to hide.
  if (flags.testFlag(Qt::FramelessWindowHint))
    return;
  const bool hasCaption =
      !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowTitleHint);
  const bool hide = CheckBox19->isChecked();
  if (hide == !hasCaption) {
    Form.HideTitleBar = hide;
    return;
  }
  // The frame loses or regains its caption bar; the client area keeps its size,
  // so the window as a whole becomes shorter or taller by the caption's height.
  // The toolkit gives any window with a caption button its caption bar back, so
  // the buttons go with it.
  if (hide)
    flags = (flags | Qt::CustomizeWindowHint) &
            ~(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
              Qt::WindowCloseButtonHint | Qt::WindowFullscreenButtonHint |
              Qt::WindowContextHelpButtonHint);
  else
    flags = MainWindowFrame(flags & Qt::WindowStaysOnTopHint);
  const bool visible = Form.isVisible();
  const QPoint place = Form.pos();
  Form.setWindowFlags(flags);
  if (visible) {
    Form.move(place);
    Form.show();
  }
  Form.update();
  Form.HideTitleBar = hide;
}

void TOptionsPage::CheckBox4MouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton)
    return;
  CheckBox4->setText(CheckBox4->text() != kRunCaption ? kRunCaption : kRunOnceCaption);
}

void TOptionsPage::AutoBackCheckBoxClick() {
  Form.AutoBackups = AutoBackCheckBox->isChecked();
}

void TOptionsPage::PageSelectorChange() {
  Form.StartPage = PageSelector->currentIndex();
}

void TOptionsPage::SoundButtonClick() {
  if (Form.AlwaysOnTop)
    Form.RestoreTopMosts();
  // The sound file, from the Sounds folder.
  const QString folder = ResolvePath(Form.ProgramFolder + QStringLiteral("Sounds"));
  const QString filter = QStringLiteral("Wave Files (*.wav *.WAV);;Midi Files (*.mid *.MID)");
  const QString chosen = Form.AskSoundFileName
                             ? Form.AskSoundFileName(folder, filter)
                             : QFileDialog::getOpenFileName(&Form, QString(), folder, filter);
  if (!chosen.isEmpty()) {
    const QFileInfo file(chosen);
    const QString suffix = file.suffix().toLower();
    if (suffix != QLatin1String("wav") && suffix != QLatin1String("mid")) {
      MessageDlg(QStringLiteral("Not a recognized file type!"), TMsgKind::Error, TMsgButtons::Ok);
    } else if (file.isFile()) {
      Form.ChimeChoice = 3;
      // The settings keep it as a short text.
      Form.ChimeUserSound = LeftCharacters(file.absoluteFilePath(), 255);
    }
  }
  if (OnTopCheckBox && OnTopCheckBox->isChecked()) {
    Form.NormalizeTopMosts();
    Form.SetTopMostBand(&Form, true);
  }
}

// --- "Save Settings" ---

void TOptionsPage::BitBtnApplyClick() {
  // The settings are the window's; the steps below name many of them.
  TForm1 &f = Form;
  // A chosen page picture that does not decode is dropped when it is decoded:
  // the settings store the choice as it then stands.
  f.DecodePendingPictures();
  QDir::setCurrent(f.ProgramFolder);
  QApplication::setOverrideCursor(Qt::BusyCursor);
  f.ForceRefresh = true;
  const QString snap = ResolvePath(f.ProgramFolder + QStringLiteral("Sounds\\SNAP.WAV"));
  if (QFileInfo(snap).isFile())
    PlaySoundFile(snap);

  // The bindings point at what they write from; the home's are a copy of it.
  THomeLocation home = f.HomeLocation;
  bool changeover = f.Changeover1752 != 0;
  std::vector<std::vector<TSettingBinding>> steps;
  // QZ600.INI
  // The display choices are written from a copy that outlives the writes.
  TDisplayChoices display = f.Settings().Choices();
  steps.push_back(f.MainSettingsBindings(home, display));
  steps.back().insert(steps.back().end(), {{SK::PicturesWallpapersBy, &f.WallpapersByText},
                                           {SK::EventsImage, &f.EventsPictureFile},
                                           {SK::AstronomyImage, &f.SunMoonPictureFile},
                                           {SK::MoonPhaseImage, &f.MoonPhasePictureFile},
                                           {SK::StatsCurrentDate, &f.StatsFromToday},
                                           {SK::StatsChosenDate, &f.StatsChosenDate},
                                           {SK::Chime, &f.ChimeChoice},
                                           {SK::ChimePath, &f.ChimeUserSound}});
  // QZ2002.INI
  steps.push_back({{SK::Starsign, &f.StarSignChoice}, {SK::ShowSaints, &f.ShowSaints}});
  // QZ2003.INI
  steps.push_back(f.Prefs2003Bindings());
  f.AppendAlarmSlotBindings(steps.back(), 0, f.AlarmPanel);
  // Data\SCHEMES.INI
  steps.push_back({{SK::SchemesLocationCode, &home.LocationCode},
                   {SK::SchemesContinent, &home.Continent},
                   {SK::SchemesMemLocation, &home.MemLocation},
                   {SK::SchemesMemContinent, &home.MemContinent},
                   {SK::SchemesSchemeCount, &f.SchemeCount},
                   {SK::SchemesSchemeChosen, &f.SchemeChosen}});
  // QZ2004.INI
  steps.push_back({{SK::ZoneMap, &f.ZoneMapSetting},
                   {SK::CursorPosition, &f.CursorPositionShown},
                   {SK::CityLabels, &f.CityLabels},
                   {SK::SundialBrightness, &f.SundialBrightness},
                   {SK::Holiday, &f.HolidayLocation},
                   {SK::AD1752, &changeover}});
  for (int slot = 1; slot <= 4; ++slot)
    f.AppendAlarmSlotBindings(steps.back(), slot, f.AlarmSlots[slot]);
  // QZ2005.INI
  steps.push_back({{SK::Location3D, &f.LocationGlobeIs3D},
                   {SK::LockedZoom, &f.LockedZoom},
                   {SK::ShowTimeZoneMap, &f.ShowTimeZoneMap},
                   {SK::ZoneMapX, &f.ZoneMapX},
                   {SK::ZoneMapY, &f.ZoneMapY},
                   {SK::DMS, &display.ShowDegreesMinutes},
                   {SK::Outlook, &f.OutlookCalendarAccess},
                   {SK::Sundial3D, &f.SundialIs3D},
                   {SK::ChosenMap, &f.RegionView},
                   {SK::UserImage, &f.UserCalendarImage},
                   {SK::UserImagePath, &f.UserCalendarImageFile}});
  // CONTRAST.INI
  steps.push_back({{SK::AutoBrightness, &f.ShowBrightnessControls},
                   {SK::MoonContrast, &f.MoonBrightness},
                   {SK::EventsContrast, &f.EventsBrightness},
                   {SK::AstronomyContrast, &f.AstronomyBrightness}});
  // QZ2006.INI
  steps.push_back({{SK::Synchro, &f.ClockSyncEnabled}, {SK::AutomaticBackups, &f.AutoBackups}});

  // A file that cannot be written has been reported; the files before it stay
  // written and nothing after it is touched.
  bool written = true;
  for (const auto &step : steps) {
    if (!WriteSettings(f.ProgramFolder, step)) {
      written = false;
      break;
    }
  }
  if (written) {
    f.ZoneMapResetOffset = QPoint(f.ZoneMapX, f.ZoneMapY);
    // The start-with-session entry.
    bool ok;
    if (CheckBox4->isChecked())
      ok = WriteStartWithSession(CheckBox4->text() == kRunCaption ? RegistryKeys::Run
                                                                  : RegistryKeys::RunOnce,
                                 ExecutablePath());
    else
      ok = DeleteStartWithSession(RegistryKeys::Run);
    if (!ok)
      MessageDlg(QStringLiteral("Failed to set data for '%1'")
                     .arg(QString::fromLatin1(RegistryKeys::RunValueName)),
                 TMsgKind::Error, TMsgButtons::Ok);
  }
  QApplication::restoreOverrideCursor();
  // A short sign that the press did something; a failure has had its message.
  if (SaveStatusLabel)
    SaveStatusLabel->setText(written ? QStringLiteral("Settings saved at ") +
                                           HomeNow().toString(QStringLiteral("HH:mm:ss"))
                                     : QString());
}

// --- CD autorun ---

void TForm1::AutorunMenuClick() {
  const bool on = CdAutorunEnabled();
  const QString caption =
      on ? QStringLiteral("Activate Autorun CD") : QStringLiteral("Deactivate Autorun CD");
  ToolMenus().ShowAutorunCaption(caption);
  if (!SetCdAutorun(!on)) {
    MessageDlg(QStringLiteral("Unable to change the CD autorun setting."), TMsgKind::Error,
               TMsgButtons::Ok);
    return;
  }
  // The desktop decides what a new disc starts; the setting is only kept, and a
  // restart would change nothing.
  if (!AutorunNoticeShown) {
    AutorunNoticeShown = true;
    MessageDlg(QStringLiteral("The CD autorun setting is kept, but it has no effect on this "
                              "system: the desktop decides what happens when a disc is "
                              "inserted."),
               TMsgKind::Information, TMsgButtons::Ok);
  }
}

// --- The file buttons ---

TForm5 *TForm1::FileOperationsWindow() {
  if (!Form5) {
    TForm5::TActions actions;
    actions.ProgramFolder = [this] { return ProgramFolder; };
    actions.AutoBackups = [this] { return AutoBackups; };
    actions.RunWithTopMostsRestored = [this](const std::function<void()> &work) {
      const bool onTop = AlwaysOnTop;
      if (onTop)
        RestoreTopMosts();
      work();
      if (onTop) {
        NormalizeTopMosts();
        SetTopMostBand(this, true);
      }
    };
    actions.ConfirmTypedText = [this] { return ConfirmTypedText(); };
    actions.ReleaseQuotesFile = [this]() -> std::function<void()> {
      if (!QuotesFile.isOpen())
        return [] {};
      const QIODevice::OpenMode mode = QuotesFile.openMode();
      QuotesFile.close();
      return [this, mode] { QuotesFile.open(mode); };
    };
    actions.SetSchemes = [this](const QStringList &names, int count, int chosen) {
      SchemeNames = names;
      SchemeCount = count;
      SchemeChosen = chosen;
    };
    actions.PrepareToEnd = [this] {
      ShuttingDown = true;
      StopTimers();
    };
    actions.ShowStatusLine = [this](const QString &line) { Help().ReplaceStatusLine(line); };
    Form5 = new TForm5(this, Home(), std::move(actions));
    FileOpsFormPending = false;
  }
  return Form5;
}

// Every 21st start backs the data up to the hard disk through the same window,
// never shown: "Execute" asks first unless "Automatic Backups" is on.
void TForm1::BackupDataAtStartup() {
  TForm5 *window = FileOperationsWindow();
  window->Choose(TFileOperation::BackupToHardDisk);
  window->Button2Click();
}

void TOptionsPage::Button19MouseDown(Qt::MouseButton button) {
  if (button != Qt::LeftButton) {
    Form.BackupFavourites();
    return;
  }
  TForm5 *window = Form.FileOperationsWindow();
  window->Choose(TFileOperation::BackupToHardDisk);
  window->show();
}

void TOptionsPage::BitBtn31MouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton)
    return;
  const QString copies = Form.ProgramFolder + QStringLiteral("Data Copy");
  if (FileOps::CopyBackupToDataCopy(Form.ProgramFolder, WindowsDirectory(Form.ProgramFolder),
                                    HomeToday()))
    MessageDlg(QStringLiteral("Veltrano Data copied successfully to:\r") + ResolvePath(copies),
               TMsgKind::Information, TMsgButtons::Ok);
  else
    MessageDlg(QStringLiteral("Unable to copy Veltrano Data to:\r") + ResolvePath(copies),
               TMsgKind::Error, TMsgButtons::Ok);
}

// --- The stored settings onto the page ---

void TOptionsPage::ShowStoredOptions() {
  // "Hide Desk Icons" takes the stored state without toggling it: the desktop's
  // own icons are the desktop's business here, only the captions follow.
  {
    const QSignalBlocker block(CheckBox1);
    CheckBox1->setChecked(Form.HideDesktopIcons);
  }
  // Setting a box runs its own change behaviour.
  CheckBox19->setChecked(Form.HideTitleBar);
  CheckBox4->setChecked(Form.RunAtStartup);
  CheckBox3->setChecked(Form.ShowAtStartup);
  CheckBox6->setChecked(Form.OneClickOpen);
  CheckBox10->setChecked(Form.Settings().AutoCentre());
  // The lists take their stored entries.
  DistanceBox->setCurrentIndex(Form.Settings().DistanceUnit());
  TwilightBox->setCurrentIndex(Form.TwilightKind);
  DaylightCombo->setCurrentIndex(Form.HomeLocation.DaylightType);
}

void TOptionsPage::ShowStartPage(int page) {
  PageSelector->setCurrentIndex(page);
}

void TOptionsPage::ShowStartUpPreferences() {
  CheckBox2->setChecked(Form.PromptOnRestart);
  CheckBox17->setChecked(Form.ShowQuotations);
  CheckBox20->setChecked(Form.RealTimeAstronomy);
  CheckBox14->setChecked(Form.EnlargedSundial);
  CheckBox15->setChecked(Form.SolarEventCountdown);
  CheckBox5->setChecked(Form.FullScreenBrowser);
  CheckBox11->setChecked(Form.ShowBrightnessControls);
  CheckBox21->setChecked(Form.NightDayIcon);
  MiniCalendarBox->setCurrentIndex(Form.CalendarPanelMode);
}

void TOptionsPage::ShowStatisticsDate(bool fromToday, const QDate &chosen) {
  DateTimePicker2->setDate(chosen);
  (fromToday ? CurrentdateButton1 : CurrentDateButton2)->setChecked(true);
}

void TOptionsPage::ShowSundialDisabled(bool disabled) {
  CheckBox13->setChecked(disabled);
}

void TOptionsPage::ShowClockSyncAndBackups(bool sync, bool backups) {
  SynchCheckBox->setChecked(sync);
  AutoBackCheckBox->setChecked(backups);
}

void TOptionsPage::ShowDegreesAndOutlookAccess(bool degreesMinutes, bool outlook) {
  DMS_CheckBox->setChecked(degreesMinutes);
  OutLook_Checkbox->setChecked(outlook);
}

void TOptionsPage::ShowChangeover(bool on) {
  CheckBox22->setChecked(on);
}

void TOptionsPage::ShowStarSign(int sign) {
  HoroscopeList->setCurrentIndex(sign);
}

void TOptionsPage::ShowUserImageChosen(bool chosen) {
  UserImageCheckBox->setChecked(chosen);
}

void TOptionsPage::ShowThumbnail(int thumbnail, const QImage &picture) {
  QLabel *const thumbnails[4] = {ThumbNail0, ThumbNail1, Thumbnail2, Thumbnail3};
  if (thumbnail >= 0 && thumbnail < 4 && thumbnails[thumbnail])
    thumbnails[thumbnail]->setPixmap(QPixmap::fromImage(picture));
}

void TOptionsPage::GiveButtonPictures(const QIcon &backups, const QIcon &saveColour) {
  if (Button19)
    Button19->setIcon(backups);
  if (SaveColourButton2)
    SaveColourButton2->setIcon(saveColour);
}

// --- The boxes the Sundial page and the zone map share ---

bool TOptionsPage::EnlargedSundialChecked() const {
  return CheckBox14 && CheckBox14->isChecked();
}

void TOptionsPage::CheckEnlargedSundial(bool on) {
  if (CheckBox14)
    CheckBox14->setChecked(on);
}

void TOptionsPage::SwitchOffEnlargedSundial() {
  if (CheckBox14 && CheckBox14->isChecked()) {
    CheckBox14->setChecked(false);
    CheckBox14Click();
  }
}

bool TOptionsPage::HideTitleBarChecked() const {
  return CheckBox19 && CheckBox19->isChecked();
}
