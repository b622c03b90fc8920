// The options stage and the desk-clock stage of the preference reading, which the
// creation runs after the home location is known: the "Prefs 2003" and alarm-panel
// preferences into the Options page, the clock faces, the sundial and quotation
// panels, and then the desk clock's keys and the first refresh of the clocks,
// events, mini calendars and quotation.
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "calendar/CalendarPage.h"
#include "organiser/AlarmClockGroup.h"
#include "worldtime/LocationPage.h"

#include "app/SettingsCatalogue.h"
#include "calendar/DateTime.h"
#include "calendar/OnThisDayPage.h"

#include <QCheckBox>
#include <QComboBox>

namespace SK = SettingsKeys;

// The [Prefs 2003] keys of the options stage, one list for the start-up's read
// and Save Settings' write.
std::vector<TSettingBinding> TForm1::Prefs2003Bindings() {
  return {{SK::BigSundial, &EnlargedSundial},
          {SK::SolarEvent, &SolarEventCountdown},
          {SK::Win95Compatibility, &FullScreenBrowser},
          {SK::AutoDetectNews, &this->AutoDetectNews},
          {SK::NightDayIcon, &this->NightDayIcon},
          {SK::MiniCalendar, &CalendarPanelMode},
          {SK::ClockFace, &ClockFaceColour},
          {SK::ClockHands, &ClockHandsColour},
          {SK::ClockDigits, &ClockShowDigits},
          {SK::ClockText, &ClockWhiteText},
          {SK::RestartPrompt, &PromptOnRestart},
          {SK::ShowQuotes, &ShowQuotations},
          {SK::HideQuoteEditor, &this->HideQuoteEditor},
          {SK::RealTimeAstronomy, &this->RealTimeAstronomy},
          {SK::FavouriteContact, &this->FavouriteContact},
          {SK::FavouriteReport, &this->FavouriteReport}};
}

void TForm1::PreferencesOptionsStage() {
  // The clock-face options.
  {
    const std::vector<TSettingBinding> bindings = Prefs2003Bindings();
    ReadSettings(ProgramFolder, std::span<const TSettingBinding>(bindings));
  }
  // The older alarm record into the alarm panel.
  {
    TAlarmSlot &a = AlarmPanel;
    std::vector<TSettingBinding> bindings;
    AppendAlarmSlotBindings(bindings, 0, a);
    ReadSettings(ProgramFolder, bindings);
    Options().AlarmClock().ShowOlderAlarmRecord(a);
  }
  // (Each file was read and closed in its step.)
  // The lists and boxes take the stored choices.
  Options().ShowClockFaceSettings();
  // The faces they dress are on the Clocks page alone.
  AfterFirstFrame({ClockFacesPage}, [this] {
    Options().ComboBox8Change();
    Options().ComboBox20Change();
    Options().CheckBox12Click();
    Options().CheckBox18Click();
  });
  Location().MaximiseSundial(!ZoneMapSetting);
  OnThisDay().ShowQuoteEditor(!this->HideQuoteEditor);
  this->AutoDetectNews = true;
  // Each box whose state changes runs its own click behaviour.
  Options().ShowStartUpPreferences();
  // (Nothing stays open.)
}

void TForm1::PreferencesDeskClockStage() {
  // The desk clock's settings.
  ReadSettings(ProgramFolder,
               {{SK::ClockOpened, &DeskClockOpened}, {SK::ClockSize, &DeskClockSize}});
  // The favourites, the clocks and the events of today.
  AfterFirstFrame({LocationPage, SunDialPage, ClockFacesPage}, [this] {
    UpdateWorldLocations();
    UpdateWorldClocks();
  });
  if (EventsSortByName)
    SortByNameButtonClick();
  else
    SortByDateButtonClick();
  EventDisplay2(ForceRefresh, false, true, false);
  ForceRefresh = false;
  Calendar().CalcMiniCalendar();
  OnThisDay().SpeedButton81Click();
}
