// The Location page's actions on the eight favourites: Store (through the replace
// dialog), Original Store, Use, the Sundial globe's favourites menu, and the
// openers of the new-city dialog.
#include "app/PagesF.h"
#include "globe/Globe4.h"
#include "globe/SundialPage.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "platform/PathResolver.h"
#include "platform/SettingsFile.h"
#include "worldtime/Favourites.h"
#include "worldtime/HomeSettings.h"
#include "worldtime/LocationFiles.h"
#include "worldtime/LocationPage.h"
#include "worldtime/LocationTexts.h"
#include "worldtime/ReplaceForm.h"
#include "worldtime/SystemZone.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QToolButton>

namespace {
// Shown by both Store paths: when the replace dialog opens and when a store is refused.
const QString kAlreadyFavourite =
    QStringLiteral("City chosen already in favourites! Please choose another city.");
} // namespace

// Reads the favourites file; on failure it shows an error and returns false with records left
// untouched, and each caller then stops before changing anything.
bool TForm1::ReadFavouritesFile(TFavouriteRecords &records) {
  const QString path = LocationListPath(ProgramFolder, MemorisedList);
  FileError(path);
  QStringList lines;
  if (!ReadLocationListFile(ProgramFolder, MemorisedList, lines)) {
    // Qt's message boxes take "\r" as a line break here, as in every message in this file.
    MessageDlg(QStringLiteral("The favourite locations could not be read from\r") +
                   QDir::toNativeSeparators(path) + QStringLiteral("\rNothing was changed."),
               TMsgKind::Error, TMsgButtons::Ok);
    return false;
  }
  records = ReadFavouriteRecords(lines);
  return true;
}

// Writes all eight records, sorted or as read, over the resolved path; a failure is told to the
// user and returned so callers can stop before the home changes.
bool TForm1::SaveFavourites(const TFavouriteRecords &records) {
  const QString path = ResolvePath(LocationListPath(ProgramFolder, MemorisedList));
  if (!WriteTextLines(path, FavouriteFileLines(records))) {
    MessageDlg(QStringLiteral("The favourite locations could not be saved to\r") +
                   QDir::toNativeSeparators(path) +
                   QStringLiteral("\rThe file is unchanged and nothing was changed."),
               TMsgKind::Error, TMsgButtons::Ok);
    return false;
  }
  return true;
}

// The four keys go to SCHEMES.INI only, the file read last at start-up, so they win there;
// QZ600.INI and DaylightType are not written. The writes are batched, and EndUpdate's result
// decides success.
bool TForm1::SaveHomeKeys() {
  TSettingsFile schemes(ProgramFolder + LocationSettingsFile);
  schemes.BeginUpdate();
  schemes.WriteInteger(LocationSettingsSection, QStringLiteral("Location Code: "),
                       HomeLocation.LocationCode);
  schemes.WriteInteger(LocationSettingsSection, QStringLiteral("Continent: "),
                       HomeLocation.Continent);
  schemes.WriteInteger(LocationSettingsSection, QStringLiteral("Mem Location: "),
                       HomeLocation.MemLocation);
  schemes.WriteInteger(LocationSettingsSection, QStringLiteral("Mem Continent: "),
                       HomeLocation.MemContinent);
  if (schemes.EndUpdate())
    return true;
  MessageDlg(QStringLiteral("The home location settings could not be saved to\r") +
                 QDir::toNativeSeparators(schemes.FileName()) +
                 QStringLiteral("\rThey stay in force until the program ends."),
             TMsgKind::Error, TMsgButtons::Ok);
  return false;
}

// Rebuilds FavouriteTable and HomeFavouriteIndex from the file as it now stands, judged at the
// home's present date and hour. A failed read is not checked and loads from no lines.
void TForm1::ReloadFavouriteTable() {
  QStringList lines;
  ReadLocationListFile(ProgramFolder, MemorisedList, lines);
  const QDateTime now = HomeNow();
  TFavouriteLoadInput load;
  load.MemLocation = HomeLocation.MemLocation;
  load.DaylightType = HomeLocation.DaylightType;
  load.Year = now.date().year();
  load.Month = now.date().month();
  load.Day = now.date().day();
  load.Hour = now.time().hour();
  load.SetReplaceSlot = true;
  const TFavouriteLoadResult loaded =
      LoadFavouriteTable(lines, TimeZones, load, FavouriteTable, HomeFavouriteIndex);
  // One Update, so followers hear of the new home number and record once, or not until the hold
  // ends when one is open.
  Home().Update([&loaded](THomeLocation &h) {
    h.MemLocation = loaded.HomeNumber;
    if (loaded.HomeRecordRead)
      h.HomeRecord = loaded.HomeRecord;
  });
}

// Store: refreshes the table from the file, opens the replace dialog and refuses when the page's
// city is already a favourite.
void TForm1::Button16Click() {
  TFavouriteRecords records;
  if (!ReadFavouritesFile(records))
    return;
  // Only records 1..Read are visited; entries beyond them keep what they held before.
  for (int i = 1; i <= records.Read; ++i) {
    const TLocationRecord &record = records.Record(i);
    FavouriteTable.Entry(i).City = record[LocationLine::City];
    FavouriteTable.Entry(i).SearchKey = record[LocationLine::City] + record[LocationLine::Country];
    // Marker "8" names the home favourite and "1" the slot offered for replacement; if several
    // records carry one of them, the last one wins.
    if (record[LocationLine::Marker] == QLatin1String("8"))
      HomeFavouriteIndex = i;
    if (record[LocationLine::Marker] == QLatin1String("1"))
      FavouriteTable.ReplaceSlot = i;
  }
  // The dialog is built once and kept; its first callback stores the place and reports whether
  // that was saved, and its second offers to make the place home.
  if (!ReplaceForm) {
    ReplaceForm = new TReplaceForm(
        this, FavouriteTable.ReplaceSlot, HomeFavouriteIndex,
        [this] { return MemoriseButtonClickSaved(); },
        [this] {
          if (MessageDlg(QStringLiteral("Do you wish to use this place as your home location?"),
                         TMsgKind::Confirmation, TMsgButtons::YesNo) == TMsgResult::Yes)
            UseButtonClick();
        });
    ReplaceForm->RefreshSlots = [this] { RefreshReplaceForm(); };
  }
  FillReplaceForm(records);

  // The dialog is filled before this check, so its texts are current even when it is not shown.
  if (records.FindCity(Location().ShownPlace().Record[LocationLine::City]) != 0) {
    MessageDlg(kAlreadyFavourite, TMsgKind::Warning, TMsgButtons::Ok);
    return;
  }
  ReplaceForm->show();
  ReplaceForm->raise();
}

void TForm1::FillReplaceForm(const TFavouriteRecords &records) {
  if (!ReplaceForm)
    return;
  const bool degreesMinutes = Settings().ShowDegreesMinutes();
  // The home as the file marks it now, not as it was when the dialog was opened.
  int home = records.FindHomeMark();
  // No record marked "8": the index from the last table load stands in for the home.
  if (home == 0)
    home = HomeFavouriteIndex;
  const QString &homeCity = HomeLocation.HomeRecord[LocationLine::City];
  for (int k = 1; k <= FavouriteCount; ++k) {
    const TLocationRecord &record = records.Record(k);
    const TReplaceSlotTexts texts = ReplaceSlotTexts(
        record, TimeZones.ZoneOffsetText(LocationLineInt(record[LocationLine::Zone])),
        degreesMinutes);
    ReplaceForm->SetSlotTexts(k, texts.Name, texts.Position);
    // A slot is locked when it is the home by number or holds the home's city, so the home cannot
    // be picked even when its mark is missing.
    ReplaceForm->SetSlotEnabled(k, k != home && record[LocationLine::City] != homeCity);
  }
  const TLocationRecord &place = Location().ShownPlace().Record;
  const TReplaceSlotTexts placeTexts = ReplacePlaceTexts(
      place, TimeZones.ZoneOffsetText(LocationLineInt(place[LocationLine::Zone])), degreesMinutes);
  ReplaceForm->SetPlaceTexts(placeTexts.Name, placeTexts.Position);
  // A home slot cannot be replaced: the choice moves off it.
  const int chosen = FavouriteTable.ReplaceSlot;
  // The remembered slot is kept only when it is in range and enabled; otherwise the first enabled
  // slot is picked. Example: slot 3 is remembered but is the home, slots 1 and 2 are free, so slot
  // 1 is selected. When no slot is enabled, nothing is selected.
  if (chosen < 1 || chosen > FavouriteCount || !ReplaceForm->SlotEnabled(chosen)) {
    for (int k = 1; k <= FavouriteCount; ++k)
      if (ReplaceForm->SlotEnabled(k)) {
        ReplaceForm->SelectSlot(k);
        break;
      }
  } else {
    ReplaceForm->SelectSlot(chosen);
  }
}

void TForm1::RefreshReplaceForm() {
  TFavouriteRecords records;
  // A failed read shows its error and leaves the dialog as it was.
  if (ReplaceForm && ReadFavouritesFile(records))
    FillReplaceForm(records);
}

void TForm1::MemoriseButtonClick() {
  // The menu's Store ignores the result that the dialog's callback needs.
  MemoriseButtonClickSaved();
}

// True only when the file and the home keys were both saved; a refusal or a failed file write
// changes nothing.
bool TForm1::MemoriseButtonClickSaved() {
  TFavouriteRecords records;
  if (!ReadFavouritesFile(records))
    return false;
  TStoreOverInput input;
  input.PageRecord = Location().ShownPlace().Record;
  input.ReplaceSlot = FavouriteTable.ReplaceSlot;
  input.HomeCity = HomeLocation.HomeRecord[LocationLine::City];
  input.MemLocation = HomeLocation.MemLocation;
  input.LocationCode = HomeLocation.LocationCode;
  input.Continent = HomeLocation.Continent;
  input.MemContinent = HomeLocation.MemContinent;
  // The refusals are decided here on the file as read, before anything is written.
  const TStoreOverResult stored = StoreOverFavourite(records, input);
  if (stored.AlreadyFavourite) {
    // Nothing was stored: the replace dialog must not go on to offer the place as home.
    MessageDlg(kAlreadyFavourite, TMsgKind::Warning, TMsgButtons::Ok);
    return false;
  }
  if (stored.HomeSlot) {
    MessageDlg(QStringLiteral("Your home location cannot be replaced!\rPlease choose another "
                              "favourite."),
               TMsgKind::Warning, TMsgButtons::Ok);
    return false;
  }
  // The file is written before the home changes, so a failed write leaves the home and keys as
  // they were.
  if (!SaveFavourites(stored.Records))
    return false;
  // The keys change, then the reload may set the home's favourite again: told once.
  const THome::THold hold(Home());
  // The sort can move the home favourite, so its number follows it; LocationCode changes only when
  // the home was chosen from the region it was stored from.
  Home().Update([&stored](THomeLocation &h) {
    h.MemLocation = stored.MemLocation;
    h.LocationCode = stored.LocationCode;
  });
  // The keys hold the numbers from the store; the reload that follows may set MemLocation from the
  // file's marks, and that value is not written here.
  const bool keysSaved = SaveHomeKeys();
  ReloadFavouriteTable();
  if (ReplaceForm && ReplaceForm->isVisible())
    RefreshReplaceForm();
  Sundial().DisplayLabel();
  UpdateWorldLocations();
  UpdateWorldClocks();
  RefreshDeskClockFavourites();
  // A failed key save still leaves the favourite stored and shown; only the result reports it.
  return keysSaved;
}

void TForm1::UseButtonClick() {
  TFavouriteRecords records;
  if (!ReadFavouritesFile(records))
    return;
  // UseFavourite refuses a place that is already home or not a favourite, and then nothing is
  // written.
  const TUseResult use = UseFavourite(records, Location().ShownPlace().Record,
                                      HomeLocation.HomeRecord[LocationLine::City]);
  if (use.Refusal == TUseRefusal::AlreadyHome) {
    MessageDlg(QStringLiteral("Your chosen city is already the default home location!\rPlease "
                              "choose another city."),
               TMsgKind::Warning, TMsgButtons::Ok);
    return;
  }
  if (use.Refusal == TUseRefusal::NotAFavourite) {
    MessageDlg(QStringLiteral("Your chosen city is not in your favourites!\rPlease click the "
                              "Store button instead."),
               TMsgKind::Warning, TMsgButtons::Ok);
    return;
  }
  // The file first: when it cannot be written the old home stays in force
  // everywhere rather than only until the next start.
  if (!SaveFavourites(use.Records))
    return;
  // An open replace dialog shows the old home's slot as free: it closes, and Store
  // opens it afresh.
  if (ReplaceForm)
    ReplaceForm->hide();
  // The new home is made in steps that read the home between them (its clock
  // among them): those that follow it are told once, when it is complete.
  const THome::THold hold(Home());
  // The home record becomes the page's place; MemContinent keeps the region list chosen now, and
  // MemLocation is the new home's position after the sort.
  Home().Update([&](THomeLocation &h) {
    h.HomeRecord = Location().ShownPlace().Record;
    h.MemContinent = h.Continent;
    h.MemLocation = use.MemLocation;
  });
  // The reload moves HomeFavouriteIndex to the new home before applyAt reads that entry.
  ReloadFavouriteTable();

  THomeApplyInput apply;
  auto applyAt = [&](const QDateTime &now) {
    apply.Year = now.date().year();
    apply.Month = now.date().month();
    apply.Day = now.date().day();
    apply.Hour = now.time().hour();
    apply.ShowDegreesMinutes = Settings().ShowDegreesMinutes();
    apply.CaptionForm = THomeCaptionForm::AfterUse;
    // Points into FavouriteTable; a reload between here and ApplyHomeRecord would leave it
    // pointing at whatever entry that index then names.
    apply.HomeFavourite = &FavouriteTable.Entry(HomeFavouriteIndex);
    Home().Update([&](THomeLocation &h) {
      ApplyHomeRecord(h.HomeRecord, TimeZones, apply, h, SundialMarker);
    });
  };
  // The clock of the old home decided the first reading; the new home's own
  // date and hour decide its daylight saving.
  const QDateTime before = HomeNow();
  applyAt(before);
  // The hold stores each write at once, and the home clock reads HomeLocation, so this reading
  // already runs by the new home's offsets.
  const QDateTime after = HomeNow();
  // Applied again only when the new home's date or hour differs. Example: old home at 12:00 and
  // new home nine hours ahead gives 21:00, so the table is reloaded and the record applied at
  // 21:00.
  if (after.date() != before.date() || after.time().hour() != before.time().hour()) {
    ReloadFavouriteTable();
    applyAt(after);
  }
  // The day view's window is worked out for the year it shows, from the new home.
  ShownYearDaylight = HomeDaylightWindow(HomeLocation, ShownYear);
  ShowHomeCaptions();

  CentreSundialGlobeOnHome();
  Sundial().DisplayLabel();
  UpdateWorldLocations();
  UpdateWorldClocks();

  const TFavouriteEntry &home = FavouriteTable.Entry(HomeFavouriteIndex);
  MessageDlg(QStringLiteral("New home location for Veltrano chosen!\r") + home.FavouriteLabel +
                 QStringLiteral(" [") +
                 (Settings().ShowDegreesMinutes() ? home.DegreesMinutesText : home.DecimalText) +
                 QStringLiteral("]"),
             TMsgKind::Information, TMsgButtons::Ok);

  // Done after the message: LocationCode becomes the new home's zero-based favourite index, so
  // MemLocation 3 gives 2.
  Home().Update([](THomeLocation &h) {
    h.LocationCode = h.MemLocation - 1;
    h.Continent = h.MemContinent;
  });
  // The result is not checked; a failure has shown its message and the values stay in memory.
  SaveHomeKeys();
  // Called directly because the hold is still open: its Changed, which would run this too, only
  // comes when this method returns.
  RefreshHomeZoneMatch();

  // The PC's zone and the new home's differ at some time of the coming year (their
  // standard times, or the summer time of one of them).
  if (PcZoneDiffersFromHome() &&
      MessageBox(QStringLiteral("Time Zone Difference"),
                 QStringLiteral("Your system time zone does not match your selected home time "
                                "zone!\rDo you wish to change the system time zone?"),
                 TMsgButtons::YesNo, TMsgKind::Confirmation) == TMsgResult::Yes) {
    // After the system zone changes, whether the PC keeps the home's zone is worked out again.
    ChangeSystemZoneToHome(*this);
    RefreshHomeZoneMatch();
  }

  // Runs one tick now with a forced refresh, so the clocks show the new home before the timer's
  // next tick.
  ForceRefresh = true;
  Timer1Timer();
  MoonPhaseDisplayA();
  Sundial().TickFavouriteItem(HomeFavouriteIndex);
}

void TForm1::CentreSundialGlobeOnHome() {
  // The longitude passed is west-positive, as HomeLocation holds it.
  Sundial().CentreOnHome(HomeLocation.HomeLongitude);
}

// Picks city n-1 on the Location page, or none (-1) when the shown list has fewer cities, then
// makes it home through Use, whose refusals still apply.
void TForm1::FavouriteMenuClick(int n) {
  Sundial().TickFavouriteItem(n);
  Location().ChooseCity(n - 1 < Location().CityCount() ? n - 1 : -1);
  UseButtonClick();
  // The month picture follows the new home's hemisphere.
  ChangeView();
}

void TForm1::Test11Click() {
  // Each of the eight menu items passes its own favourite number, 1 to 8.
  FavouriteMenuClick(1);
}
void TForm1::Test21Click() {
  FavouriteMenuClick(2);
}
void TForm1::Test31Click() {
  FavouriteMenuClick(3);
}
void TForm1::Test451Click() {
  FavouriteMenuClick(4);
}
void TForm1::Test51Click() {
  FavouriteMenuClick(5);
}
void TForm1::Test61Click() {
  FavouriteMenuClick(6);
}
void TForm1::Test71Click() {
  FavouriteMenuClick(7);
}
void TForm1::Test81Click() {
  FavouriteMenuClick(8);
}

void TForm1::Button4Click() {}

void TForm1::Button1Click() {
  // Add mode: the new-city dialog starts with no city to edit.
  NewCityEditMode = false;
  OpenNewCityDialog();
}

// Edit opens the new-city dialog on the shown place, but only for the user-defined list and only
// when no favourite holds it.
void TForm1::Button5Click() {
  if (Location().ChosenList() != UserDefinedList) {
    MessageDlg(QStringLiteral("You can only edit your user defined locations! Please choose "
                              "another city."),
               TMsgKind::Warning, TMsgButtons::Ok);
    return;
  }
  const TLocationRecord &place = Location().ShownPlace().Record;
  const QString key = place[LocationLine::City] + place[LocationLine::Country];
  // The key is city and country joined, checked against every entry of FavouriteTable, so a
  // favourite with the same city and country blocks editing.
  for (const TFavouriteEntry &entry : FavouriteTable.Entries)
    if (entry.SearchKey == key) {
      MessageDlg(QStringLiteral("You cannot edit a location which resides in your 8 favoured "
                                "locations!"),
                 TMsgKind::Warning, TMsgButtons::Ok);
      return;
    }
  NewCityEditMode = true;
  OpenNewCityDialog();
}
