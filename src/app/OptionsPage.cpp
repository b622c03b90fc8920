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

#include "app/FileOperations.h"
#include "app/Registry.h"
#include "app/SettingsCatalogue.h"
#include "app/TForm5.h"
#include "calendar/DayViewControls.h"
#include "platform/Clock.h"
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
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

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
  // The two file buttons stand under the page pictures.
  QWidget *page = PreferencesTabSheet;
  Options().Button19 = new QPushButton(QStringLiteral("Backups"), page);
  Options().Button19->setObjectName(QStringLiteral("Button19"));
  Options().Button19->setGeometry(332, 292, 94, 24);
  Options().Button19->setToolTip(QStringLiteral("Backup and Restore"));
  Options().BitBtn31 = new QPushButton(QStringLiteral("Save Desktop"), page);
  Options().BitBtn31->setObjectName(QStringLiteral("BitBtn31"));
  Options().BitBtn31->setGeometry(430, 292, 94, 24);

  const struct {
    QCheckBox *box;
    void (TForm1::*handler)();
  } boxes[] = {
      {Options().OnTopCheckBox, &TForm1::OnTopCheckBoxClick},
      {Options().Hour24CheckBox, &TForm1::Hour24CheckBoxClick},
      {Options().CheckBox16, &TForm1::CheckBox16Click},
      {Options().CheckBox17, &TForm1::CheckBox17Click},
      {Options().CheckBox13, &TForm1::CheckBox13Click},
      {Options().CheckBox14, &TForm1::CheckBox14Click},
      {Options().CheckBox15, &TForm1::CheckBox15Click},
      {Options().CheckBox21, &TForm1::CheckBox21Click},
      {Options().CheckBox1, &TForm1::CheckBox1Click},
      {Options().CheckBox2, &TForm1::CheckBox2Click},
      {Options().CheckBox4, &TForm1::CheckBox4Click},
      {Options().CheckBox3, &TForm1::CheckBox3Click},
      {Options().CheckBox5, &TForm1::CheckBox5Click},
      {Options().CheckBox6, &TForm1::CheckBox6Click},
      {Options().CheckBox10, &TForm1::CheckBox10Click},
      {Options().CheckBox11, &TForm1::CheckBox11Click},
      {Options().CheckBox19, &TForm1::CheckBox19Click},
      {Options().AutoBackCheckBox, &TForm1::AutoBackCheckBoxClick},
  };
  for (const auto &b : boxes)
    if (b.box)
      ConnectGuarded(b.box, &QCheckBox::toggled, this, b.handler);
  OnMouseDown(Options().CheckBox4, [this](Qt::MouseButton button) { CheckBox4MouseDown(button); });
  if (Options().PageSelector)
    ConnectGuarded(Options().PageSelector, &QComboBox::activated, this,
                   &TForm1::PageSelectorChange);
  if (Options().SoundButton)
    ConnectGuarded(Options().SoundButton, &QPushButton::clicked, this, &TForm1::SoundButtonClick);
  if (Options().BitBtnApply)
    ConnectGuarded(Options().BitBtnApply, &QPushButton::clicked, this, &TForm1::BitBtnApplyClick);
  for (QAction *item : {ToolMenus().AutorunCD1, ToolMenus().AutorunCD2})
    if (item)
      ConnectGuarded(item, &QAction::triggered, this, &TForm1::AutorunMenuClick);
  for (QAction *item : {ToolMenus().HideDesktopIcons1, ToolMenus().HideDesktopIcons2})
    if (item)
      ConnectGuarded(item, &QAction::triggered, this, &TForm1::HideDesktopIconsInMenuClick);
  OnMouseDown(Options().BitBtn31, [this](Qt::MouseButton button) { BitBtn31MouseDown(button); });
  OnMouseDown(Options().Button19, [this](Qt::MouseButton button) { Button19MouseDown(button); });
  ConnectDesktopIcons();
}

// --- The application's top-most windows ---

void TForm1::SetTopMostBand(QWidget *window, bool topMost) {
  if (!window || window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topMost)
    return;
  const bool visible = window->isVisible();
  const bool quiet = window->testAttribute(Qt::WA_ShowWithoutActivating);
  const QPoint place = window->pos();
  window->setAttribute(Qt::WA_ShowWithoutActivating, true);
  window->setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
  // Changing a flag hides a shown window; it comes back where it was.
  if (visible) {
    window->move(place);
    window->show();
  }
  window->setAttribute(Qt::WA_ShowWithoutActivating, quiet);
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

// --- The preference boxes ---

void TForm1::OnTopCheckBoxClick() {
  NormalizeTopMosts();
  SetTopMostBand(this, Options().OnTopCheckBox->isChecked());
  AlwaysOnTop = Options().OnTopCheckBox->isChecked();
}

void TForm1::Hour24CheckBoxClick() {
  Use24HourClock = Options().Hour24CheckBox->isChecked();
  ForceRefresh = true;
}

void TForm1::CheckBox16Click() {
  ShowSaints = Options().CheckBox16->isChecked();
}
void TForm1::CheckBox17Click() {
  ShowQuotations = Options().CheckBox17->isChecked();
}

void TForm1::CheckBox13Click() {
  SundialDisabled = Options().CheckBox13->isChecked();
  if (!SundialDisabled)
    ForceRefresh = true;
}

void TForm1::CheckBox14Click() {
  EnlargedSundial = Options().CheckBox14->isChecked();
  if (!Sundial().ToolButton44)
    return;
  Sundial().ToolButton44->setChecked(EnlargedSundial);
  // Back to the page's normal layout.
  if (!EnlargedSundial)
    Sundial().ToolButton44Click();
}

void TForm1::CheckBox15Click() {
  SolarEventCountdown = Options().CheckBox15->isChecked();
}
void TForm1::CheckBox21Click() {
  NightDayIcon = Options().CheckBox21->isChecked();
}

void TForm1::HideDesktopIconsInMenuClick() {
  // The desktop's own icons belong to the desktop session here; the program keeps
  // its setting, the tray item's caption and its box in step. The box's own change
  // runs this again: the flag changes last, so the nested run finds them in step.
  const bool hide = !HideDesktopIcons;
  if (ToolMenus().HideDesktopIcons2)
    ToolMenus().HideDesktopIcons2->setText(hide ? QStringLiteral("Show Desktop Icons")
                                                : QStringLiteral("Hide Desktop Icons"));
  if (Options().CheckBox1) {
    const QSignalBlocker block(Options().CheckBox1);
    Options().CheckBox1->setChecked(hide);
  }
  HideDesktopIcons = hide;
  if (hide && !HideIconsNoticeShown) {
    HideIconsNoticeShown = true;
    MessageDlg(QStringLiteral("This desktop does not let programs hide its icons: Veltrano keeps "
                              "the setting, but the icons stay on the desktop."),
               TMsgKind::Information, TMsgButtons::Ok);
  }
}

void TForm1::CheckBox1Click() {
  if (Options().CheckBox1->isChecked() != HideDesktopIcons)
    HideDesktopIconsInMenuClick();
}
void TForm1::CheckBox2Click() {
  PromptOnRestart = Options().CheckBox2->isChecked();
}
void TForm1::CheckBox4Click() {
  RunAtStartup = Options().CheckBox4->isChecked();
}
void TForm1::CheckBox3Click() {
  ShowAtStartup = Options().CheckBox3->isChecked();
}
void TForm1::CheckBox5Click() {
  FullScreenBrowser = Options().CheckBox5->isChecked();
}
void TForm1::CheckBox6Click() {
  OneClickOpen = Options().CheckBox6->isChecked();
}
void TForm1::CheckBox10Click() {
  AutoCentre = Options().CheckBox10->isChecked();
}

void TForm1::CheckBox11Click() {
  ShowBrightnessControls = Options().CheckBox11->isChecked();
  // The brightness labels of the events, moon-phase and sun-and-moon pictures.
  for (QLabel *label : {Events().fxLabel15, Moon().fxLabel16, Astronomy().fxLabel17})
    if (label)
      label->setVisible(ShowBrightnessControls);
}

void TForm1::CheckBox19Click() {
  Qt::WindowFlags flags = windowFlags();
  // A window without any border has no caption to hide.
  if (flags.testFlag(Qt::FramelessWindowHint))
    return;
  const bool hasCaption =
      !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowTitleHint);
  const bool hide = Options().CheckBox19->isChecked();
  if (hide == !hasCaption) {
    HideTitleBar = hide;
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
  const bool visible = isVisible();
  const QPoint place = pos();
  setWindowFlags(flags);
  if (visible) {
    move(place);
    show();
  }
  update();
  HideTitleBar = hide;
}

void TForm1::CheckBox4MouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton)
    return;
  Options().CheckBox4->setText(Options().CheckBox4->text() != kRunCaption ? kRunCaption
                                                                          : kRunOnceCaption);
}

void TForm1::AutoBackCheckBoxClick() {
  AutoBackups = Options().AutoBackCheckBox->isChecked();
}

void TForm1::PageSelectorChange() {
  StartPage = Options().PageSelector->currentIndex();
}

void TForm1::SoundButtonClick() {
  if (AlwaysOnTop)
    RestoreTopMosts();
  // The sound file, from the Sounds folder.
  const QString folder = ResolvePath(ProgramFolder + QStringLiteral("Sounds"));
  const QString filter = QStringLiteral("Wave Files (*.wav *.WAV);;Midi Files (*.mid *.MID)");
  const QString chosen = AskSoundFileName
                             ? AskSoundFileName(folder, filter)
                             : QFileDialog::getOpenFileName(this, QString(), folder, filter);
  if (!chosen.isEmpty()) {
    const QFileInfo file(chosen);
    const QString suffix = file.suffix().toLower();
    if (suffix != QLatin1String("wav") && suffix != QLatin1String("mid")) {
      MessageDlg(QStringLiteral("Not a recognized file type!"), TMsgKind::Error, TMsgButtons::Ok);
    } else if (file.isFile()) {
      ChimeChoice = 3;
      // The settings keep it as a short text.
      ChimeUserSound = file.absoluteFilePath().left(255);
    }
  }
  if (Options().OnTopCheckBox && Options().OnTopCheckBox->isChecked()) {
    NormalizeTopMosts();
    SetTopMostBand(this, true);
  }
}

// --- "Save Settings" ---

void TForm1::BitBtnApplyClick() {
  // A chosen page picture that does not decode is dropped when it is decoded:
  // the settings store the choice as it then stands.
  DecodePendingPictures();
  QDir::setCurrent(ProgramFolder);
  QApplication::setOverrideCursor(Qt::BusyCursor);
  ForceRefresh = true;
  const QString snap = ResolvePath(ProgramFolder + QStringLiteral("Sounds\\SNAP.WAV"));
  if (QFileInfo(snap).isFile())
    PlaySoundFile(snap);

  THomeLocation &home = HomeLocation;
  bool changeover = Changeover1752 != 0;
  std::vector<std::vector<TSettingBinding>> steps;
  // QZ600.INI
  steps.push_back(MainSettingsBindings());
  steps.back().insert(steps.back().end(), {{SK::PicturesWallpapersBy, &WallpapersByText},
                                           {SK::EventsImage, &EventsPictureFile},
                                           {SK::AstronomyImage, &SunMoonPictureFile},
                                           {SK::MoonPhaseImage, &MoonPhasePictureFile},
                                           {SK::StatsCurrentDate, &StatsFromToday},
                                           {SK::StatsChosenDate, &StatsChosenDate},
                                           {SK::Chime, &ChimeChoice},
                                           {SK::ChimePath, &ChimeUserSound}});
  // QZ2002.INI
  steps.push_back({{SK::Starsign, &StarSignChoice}, {SK::ShowSaints, &ShowSaints}});
  // QZ2003.INI
  steps.push_back(Prefs2003Bindings());
  AppendAlarmSlotBindings(steps.back(), 0, AlarmPanel);
  // Data\SCHEMES.INI
  steps.push_back({{SK::SchemesLocationCode, &home.LocationCode},
                   {SK::SchemesContinent, &home.Continent},
                   {SK::SchemesMemLocation, &home.MemLocation},
                   {SK::SchemesMemContinent, &home.MemContinent},
                   {SK::SchemesSchemeCount, &SchemeCount},
                   {SK::SchemesSchemeChosen, &SchemeChosen}});
  // QZ2004.INI
  steps.push_back({{SK::ZoneMap, &ZoneMapSetting},
                   {SK::CursorPosition, &CursorPositionShown},
                   {SK::CityLabels, &CityLabels},
                   {SK::SundialBrightness, &SundialBrightness},
                   {SK::Holiday, &HolidayLocation},
                   {SK::AD1752, &changeover}});
  for (int slot = 1; slot <= 4; ++slot)
    AppendAlarmSlotBindings(steps.back(), slot, AlarmSlots[slot]);
  // QZ2005.INI
  steps.push_back({{SK::Location3D, &LocationGlobeIs3D},
                   {SK::LockedZoom, &LockedZoom},
                   {SK::ShowTimeZoneMap, &ShowTimeZoneMap},
                   {SK::ZoneMapX, &ZoneMapX},
                   {SK::ZoneMapY, &ZoneMapY},
                   {SK::DMS, &ShowDegreesMinutes},
                   {SK::Outlook, &OutlookCalendarAccess},
                   {SK::Sundial3D, &SundialIs3D},
                   {SK::ChosenMap, &RegionView},
                   {SK::UserImage, &UserCalendarImage},
                   {SK::UserImagePath, &UserCalendarImageFile}});
  // CONTRAST.INI
  steps.push_back({{SK::AutoBrightness, &ShowBrightnessControls},
                   {SK::MoonContrast, &MoonBrightness},
                   {SK::EventsContrast, &EventsBrightness},
                   {SK::AstronomyContrast, &AstronomyBrightness}});
  // QZ2006.INI
  steps.push_back({{SK::Synchro, &ClockSyncEnabled}, {SK::AutomaticBackups, &AutoBackups}});

  // A file that cannot be written has been reported; the files before it stay
  // written and nothing after it is touched.
  bool written = true;
  for (const auto &step : steps) {
    if (!WriteSettings(ProgramFolder, step)) {
      written = false;
      break;
    }
  }
  if (written) {
    ZoneMapResetOffset = QPoint(ZoneMapX, ZoneMapY);
    // The start-with-session entry.
    bool ok;
    if (Options().CheckBox4->isChecked())
      ok = WriteStartWithSession(Options().CheckBox4->text() == kRunCaption ? RegistryKeys::Run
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
  if (Options().SaveStatusLabel)
    Options().SaveStatusLabel->setText(written ? QStringLiteral("Settings saved at ") +
                                                     HomeNow().toString(QStringLiteral("HH:mm:ss"))
                                               : QString());
}

// --- CD autorun ---

void TForm1::AutorunMenuClick() {
  const bool on = CdAutorunEnabled();
  const QString caption =
      on ? QStringLiteral("Activate Autorun CD") : QStringLiteral("Deactivate Autorun CD");
  for (QAction *item : {ToolMenus().AutorunCD1, ToolMenus().AutorunCD2})
    if (item)
      item->setText(caption);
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
    Form5 = new TForm5(this);
    FileOpsFormPending = false;
  }
  return Form5;
}

// Every 21st start backs the data up to the hard disk through the same window,
// never shown: "Execute" asks first unless "Automatic Backups" is on.
void TForm1::BackupDataAtStartup() {
  TForm5 *window = FileOperationsWindow();
  window->Restore6->setChecked(true);
  window->Button2Click();
}

void TForm1::Button19MouseDown(Qt::MouseButton button) {
  if (button != Qt::LeftButton) {
    BackupFavourites();
    return;
  }
  TForm5 *window = FileOperationsWindow();
  window->Restore6->setChecked(true);
  window->show();
}

void TForm1::BitBtn31MouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton)
    return;
  const QString copies = ProgramFolder + QStringLiteral("Data Copy");
  if (FileOps::CopyBackupToDataCopy(ProgramFolder, WindowsDirectory(ProgramFolder),
                                    CurrentClock().Today()))
    MessageDlg(QStringLiteral("Veltrano Data copied successfully to:\r") + ResolvePath(copies),
               TMsgKind::Information, TMsgButtons::Ok);
  else
    MessageDlg(QStringLiteral("Unable to copy Veltrano Data to:\r") + ResolvePath(copies),
               TMsgKind::Error, TMsgButtons::Ok);
}
