// The link stage of the preference reading: the web links and the offline rates,
// the location, sundial and picture keys, the zone, cursor, brightness,
// Julian-calendar and alarm keys, the font schemes and colours, the main settings,
// the horoscope, saints and upgrade keys, and the location and scheme names of
// the schemes file, which override the main settings' location numbers.
#include "app/HelpPage.h"
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "calendar/CalendarPage.h"
#include "globe/SundialPage.h"
#include "organiser/EventEditorPage.h"
#include "worldtime/LocationPage.h"

#include "app/SettingsCatalogue.h"
#include "platform/SettingsFile.h"

#include <QColor>

namespace SK = SettingsKeys;

void TForm1::PreferencesLinkStage() {
  // Each file is read where it is needed; nothing stays open between steps.
  // "QZ2003UP.INI" is read by the upgrade, not here.
  ReadWebLinks();
  ReadLocationAndSundialKeys();
  ReadZoneAndAlarmKeys();
  ReadFontSchemes();
  ReadMainSettings();
  ReadHoroscopeSaintsUpgrade();
  ReadSchemesLocation();
}

void TForm1::ReadWebLinks() {
  const TSettingsFile news(SettingsFilePath(ProgramFolder, SettingsFiles::News));
  const QString web = QString::fromLatin1(SK::WebSection);
  for (const char *name : SK::WebKeys) {
    const QString key = QString::fromLatin1(name);
    if (key == QStringLiteral("Query")) {
      SupportQueryText = news.ReadString(web, key, SupportQueryText);
      continue;
    }
    WebLinks[key] = news.ReadString(web, key, WebLinks.value(key));
    // Every real number in the process reads and writes with a "."; the stored
    // rates are read with it.
    if (key == QStringLiteral("Tourist"))
      ReadCurrencyRatesOffline();
  }
  LatestVersion =
      news.ReadString(QStringLiteral("Latest"), QStringLiteral("Version"), LatestVersion);
  LatestBuild = news.ReadString(QStringLiteral("Latest"), QStringLiteral("Build"), LatestBuild);
  Help().ShowSupportAddress(SupportQueryText);
}

void TForm1::ReadLocationAndSundialKeys() {
  Location().LoadTimeZoneMap();
  TDisplayChoices display = Settings().Choices();
  ReadSettings(ProgramFolder, {{SK::Location3D, &this->LocationGlobeIs3D},
                               {SK::LockedZoom, &this->LockedZoom},
                               {SK::ShowTimeZoneMap, &this->ShowTimeZoneMap},
                               {SK::ZoneMapX, &this->ZoneMapX},
                               {SK::ZoneMapY, &this->ZoneMapY},
                               {SK::DMS, &display.ShowDegreesMinutes}});
  Settings().SetChoices(display);
  ReadSettings(ProgramFolder, {{SK::Outlook, &OutlookCalendarAccess}});
  // The Outlook box's own change behaviour keeps access off while Outlook is not
  // found.
  Options().ShowDegreesAndOutlookAccess(Settings().ShowDegreesMinutes(), OutlookCalendarAccess);
  ZoneMapOffset = ZoneMapResetOffset = QPoint(ZoneMapX, ZoneMapY);
  ReadSettings(ProgramFolder, {{SK::Sundial3D, &this->SundialIs3D},
                               {SK::ChosenMap, &this->RegionView},
                               {SK::UserImage, &UserCalendarImage},
                               {SK::UserImagePath, &UserCalendarImageFile}});
  Location().RestoreSavedView(ZoneMapOffset, this->LocationGlobeIs3D, this->LockedZoom,
                              this->ShowTimeZoneMap);
}

void TForm1::ReadZoneAndAlarmKeys() {
  // The location, sundial and calendar keys of QZ2004.INI.
  bool changeover = Changeover1752 != 0;
  ReadSettings(ProgramFolder, {{SK::ZoneMap, &ZoneMapSetting},
                               {SK::CursorPosition, &CursorPositionShown},
                               {SK::CityLabels, &this->CityLabels},
                               {SK::SundialBrightness, &this->SundialBrightness},
                               {SK::Holiday, &HolidayLocation},
                               {SK::AD1752, &changeover}});
  Changeover1752 = changeover ? 1 : 0;
  for (int slot = 1; slot <= 4; ++slot) {
    std::vector<TSettingBinding> bindings;
    AppendAlarmSlotBindings(bindings, slot, AlarmSlots[slot]);
    ReadSettings(ProgramFolder, bindings);
  }
  Options().ShowChangeover(Changeover1752 != 0);
  MiniViewMonth = Changeover1752 ? 9 : 10;
  MiniViewYear = Changeover1752 ? 1752 : 1582;
  Sundial().ShowCursorReadout(CursorPositionShown);
  Sundial().SetBrightness(this->SundialBrightness);
}

void TForm1::ReadFontSchemes() {
  const TSettingsFile fonts(SettingsFilePath(ProgramFolder, SettingsFiles::QZ600));
  int marker = CalendarSchemeTable[kSchemeMarker].FontSize;
  ReadSetting(fonts, FontSizeKey(kSchemeMarker), &marker);
  Options().FillPlainFontList();
  if (marker != 0) {
    NextSchemeSlot = ValidSchemeSlot(marker);
    CalendarSchemeTable[kSchemeMarker].FontSize = NextSchemeSlot;
    for (int slot = 1; slot <= kCurrentScheme; ++slot) {
      CalendarFontScheme &scheme = CalendarSchemeTable[slot];
      ReadSetting(fonts, FontNameKey(slot), &scheme.FontName);
      ReadSetting(fonts, FontSizeKey(slot), &scheme.FontSize);
      int *colours[4] = {&scheme.TopText, &scheme.TopBack, &scheme.BottomText, &scheme.BottomBack};
      for (int part = 0; part < 4; ++part)
        ReadSetting(fonts, ColourKey(part, slot), colours[part]);
      scheme.FontName.truncate(kSchemeNameLength);
      // 0 marks an empty slot; any other size is one the size control offers.
      scheme.FontSize = scheme.FontSize <= 0 ? 0 : std::clamp(scheme.FontSize, 9, 15);
    }
    Options().ListAllSchemes();
    const CalendarFontScheme &inUse = CalendarSchemeTable[kCurrentScheme];
    Options().ShowSchemeInUse(inUse);
    TopTextColour = inUse.TopText;
    TopBackColour = inUse.TopBack;
    BottomTextColour = inUse.BottomText;
    BottomBackColour = inUse.BottomBack;
  } else {
    NextSchemeSlot = 1;
    Options().ShowFirstSchemeFont(Calendar().BandFontFamily());
    // With no scheme stored the first one keeps the bands' look as the pages were
    // made, not four colours of 0, which would leave black text on black.
    TopTextColour = SchemeColourValue(Calendar().TopBandTextColour());
    TopBackColour = SchemeColourValue(Calendar().TopBandColour());
    BottomTextColour = SchemeColourValue(Calendar().BottomBandTextColour());
    BottomBackColour = SchemeColourValue(Calendar().BottomBandColour());
    Options().Button3Click();
  }
  ApplySchemeColours();
}

// The [Settings] keys of QZ600.INI that the start-up reads and "Save Settings"
// writes back, one list for both so that the two never name different keys.
std::vector<TSettingBinding> TForm1::MainSettingsBindings(THomeLocation &home,
                                                          TDisplayChoices &display) {
  return {{SK::DistanceType, &display.DistanceUnit},
          {SK::TwilightType, &TwilightKind},
          {SK::Hour24Clock, &display.Use24HourClock},
          {SK::WallpapersBy, &NaturePack},
          {SK::LocationCode, &home.LocationCode},
          {SK::Continent, &home.Continent},
          {SK::DaylightType, &home.DaylightType},
          {SK::MemLocation, &home.MemLocation},
          {SK::MemContinent, &home.MemContinent},
          {SK::SundayMonday, &display.WeekStartsSunday},
          {SK::PageIndex, &StartPage},
          {SK::SchemeCount, &this->SchemeCount},
          {SK::SchemeChosen, &this->SchemeChosen},
          {SK::SystemClock, &SystemClockSetting},
          {SK::AlwaysOnTop, &this->AlwaysOnTop},
          {SK::HideIcons, &HideDesktopIcons},
          {SK::HideTitleBar, &this->HideTitleBar},
          {SK::RunAtStartup, &this->RunAtStartup},
          {SK::TimesQZUsed, &StartCount},
          {SK::ShowAtStartup, &this->ShowAtStartup},
          {SK::DisableSundial, &SundialDisabled},
          {SK::OneClick, &OneClickOpen},
          {SK::AutoCentre, &display.AutoCentre}};
}

// The twelve keys of an alarm slot (0 the Options page's panel, 1..4 the slots),
// in the order the start-up reads them and Save Settings writes them.
void TForm1::AppendAlarmSlotBindings(std::vector<TSettingBinding> &bindings, int slot,
                                     TAlarmSlot &a) {
  const TSettingTarget targets[12] = {&a.Day,     &a.Month,   &a.Year,      &a.Hours,
                                      &a.Minutes, &a.Seconds, &a.Sound,     &a.Path,
                                      &a.Note,    &a.AlarmOn, &a.AlarmDate, &a.AlarmTime};
  for (int k = 0; k < 12; ++k)
    bindings.push_back({AlarmKey(slot, k), targets[k]});
}

void TForm1::ReadMainSettings() {
  // The home's keys and the display choices are read into copies that then
  // replace the home and the choices whole.
  THomeLocation home = HomeLocation;
  TDisplayChoices display = Settings().Choices();
  const std::vector<TSettingBinding> bindings = MainSettingsBindings(home, display);
  ReadSettings(ProgramFolder, std::span<const TSettingBinding>(bindings));
  Home().Set(home);
  Settings().SetChoices(display);
  // A pack number outside the three shipped packs would name no picture folder;
  // the nearest pack stands in.
  NaturePack = std::clamp(NaturePack, 1, 3);
}

void TForm1::ReadHoroscopeSaintsUpgrade() {
  ReadSettings(ProgramFolder, {{SK::Starsign, &StarSignChoice},
                               {SK::ShowSaints, &this->ShowSaints},
                               {SK::UpgradeStage, &this->UpgradeStage}});
  Options().ShowStarSign(StarSignChoice);
}

void TForm1::ReadSchemesLocation() {
  THomeLocation home = HomeLocation;
  ReadSettings(ProgramFolder, {{SK::SchemesMemLocation, &home.MemLocation},
                               {SK::SchemesMemContinent, &home.MemContinent},
                               {SK::SchemesLocationCode, &home.LocationCode},
                               {SK::SchemesContinent, &home.Continent},
                               {SK::SchemesSchemeCount, &this->SchemeCount},
                               {SK::SchemesSchemeChosen, &this->SchemeChosen}});
  Home().Set(home);
  // The schemes are the ten files Scheme601 .. Scheme610; a larger count read from
  // a damaged file names no more of them.
  const int count = std::clamp(this->SchemeCount, 0, 10);
  const TSettingsFile schemes(SettingsFilePath(ProgramFolder, SettingsFiles::Schemes));
  while (SchemeNames.size() < count)
    SchemeNames.append(QString());
  for (int n = 1; n <= count; ++n) {
    ReadSetting(schemes, SchemeNameKey(SettingsFiles::Schemes, n), &SchemeNames[n - 1]);
    EventEditor().AddSchemeName(SchemeNames[n - 1]);
  }
}
