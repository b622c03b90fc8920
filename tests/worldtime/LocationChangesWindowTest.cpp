// The favourites as a user changes them on the Location page: the replace dialog
// left open while the favourites or the home change never replaces the home, and
// the home the next start finds is the one the favourites file marks.
#include "support/OptionsPageControls.h"
#include "support/PageControls.h"
#include "support/WindowFixture.h"
#include "worldtime/Favourites.h"
#include "worldtime/LocationFiles.h"
#include "worldtime/LocationPage.h"
#include "worldtime/NewCityForm.h"
#include "worldtime/ReplaceForm.h"

#include <QCheckBox>
#include <QLineEdit>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <map>

using namespace OptionsControls;

namespace {
using namespace LocationLine;

class LocationChangesTest : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
    Clock.Set(QDateTime(QDate(2024, 7, 1), QTime(12, 0)));
    ASSERT_EQ(Create(), -1);
  }

  void Choose(QComboBox *box, const QString &text) {
    const int i = box->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
    emit box->activated(i);
  }

  // A press of the left button on a line of a slot, as the user clicks it.
  static void Press(QWidget *widget) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
  }

  TFavouriteRecords FavouritesOnDisk() {
    QStringList lines;
    EXPECT_TRUE(ReadLocationListFile(Folder.Path(), MemorisedList, lines));
    return ReadFavouriteRecords(lines);
  }

  // The favourite the file marks as home: exactly one, holding the home's city, and
  // named by MemLocation in memory and in the settings file.
  void ExpectHomeIs(const QString &city) {
    const TFavouriteRecords disk = FavouritesOnDisk();
    int marked = 0, at = 0;
    for (int k = 1; k <= FavouriteCount; ++k)
      if (disk.Record(k)[Marker] == "8") {
        ++marked;
        at = k;
      }
    ASSERT_EQ(marked, 1);
    EXPECT_EQ(disk.Record(at)[City].toStdString(), city.toStdString());
    EXPECT_EQ(Form->HomeLocation.HomeRecord[City].toStdString(), city.toStdString());
    EXPECT_EQ(Form->HomeLocation.MemLocation, at);
    EXPECT_EQ(Form->HomeFavouriteIndex, at);
    TSettingsFile schemes(Folder.Path() + "Data/SCHEMES.INI");
    EXPECT_EQ(schemes.ReadInteger("Location", "Mem Location: ", 0), at);
  }

  int SlotOf(const QString &city) { return FavouritesOnDisk().FindCity(city); }

  // The user-defined places as the file holds them, by city.
  std::map<QString, TLocationRecord> UserPlacesOnDisk() {
    QStringList lines;
    EXPECT_TRUE(ReadLocationListFile(Folder.Path(), UserDefinedList, lines));
    std::map<QString, TLocationRecord> places;
    for (int i = 0; i < 8; ++i) {
      const TLocationRecord r = ReadLocationRecord(lines, UserDefinedList, i);
      places[r[City]] = r;
    }
    return places;
  }

  // Each age rank 1 to 8 exactly once.
  void ExpectRanksOnce() {
    QStringList ranks;
    for (const auto &[city, r] : UserPlacesOnDisk())
      ranks << r[Marker];
    ranks.sort();
    EXPECT_EQ(ranks, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
  }

  void EditUserPlace(const QString &city) {
    Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "ContinentCombo"), "USER-DEFINED");
    Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo"), city);
    Form->Button5Click();
    ASSERT_NE(Form->NewCityForm, nullptr);
    ASSERT_TRUE(Form->NewCityForm->isVisible());
  }
};

// The user stores Manila and leaves the dialog open, makes New York home, and then
// replaces a slot: New York must stay a favourite and stay home, now and after a
// restart.
TEST_F(LocationChangesTest, UseClosesAnOpenReplaceDialogAndTheHomeSurvivesAStore) {
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "ContinentCombo"), "Asia");
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo"), "Manila");
  Form->Button16Click();
  ASSERT_NE(Form->ReplaceForm, nullptr);
  ASSERT_TRUE(Form->ReplaceForm->isVisible());

  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "ContinentCombo"), "MEMORISED");
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo"), "New York");
  Form->UseButtonClick(); // the system's zone stays as it is

  ExpectHomeIs("New York");
  EXPECT_FALSE(Form->ReplaceForm->isVisible()) << "the dialog still offers New York's slot";

  // Whatever the dialog showed, replacing New York's slot is refused.
  const int newYork = SlotOf("New York");
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "ContinentCombo"), "Asia");
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo"), "Manila");
  Form->FavouriteTable.ReplaceSlot = newYork;
  const QStringList before = FavouriteFileLines(FavouritesOnDisk());
  EXPECT_FALSE(Form->MemoriseButtonClickSaved());
  EXPECT_EQ(FavouriteFileLines(FavouritesOnDisk()), before);
  EXPECT_TRUE(Dialogs.Shown.last().Text.startsWith("Your home location cannot be replaced!"));

  // Store afresh: New York's slot is disabled and a click on it chooses nothing.
  Form->Button16Click();
  ASSERT_TRUE(Form->ReplaceForm->isVisible());
  EXPECT_FALSE(Form->ReplaceForm->SlotEnabled(newYork));
  EXPECT_NE(Form->FavouriteTable.ReplaceSlot, newYork);
  Press(Form->ReplaceForm->Labels[2 * newYork - 1]);
  EXPECT_NE(Form->FavouriteTable.ReplaceSlot, newYork);
  Dialogs.Answer(TMsgResult::No); // use Manila as home?
  Form->ReplaceForm->Button2Click();
  EXPECT_NE(SlotOf("Manila"), 0);
  ExpectHomeIs("New York");

  Form.reset();
  ASSERT_EQ(Create(), -1);
  ExpectHomeIs("New York");
  EXPECT_EQ(
      PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo")->currentText().toStdString(),
      "New York");
}

// An Original Store while the dialog is open moves every slot down one: the click
// on what the dialog shows as Los Angeles must not land on London, the home.
TEST_F(LocationChangesTest, AnOpenReplaceDialogFollowsTheFavouritesWhenTheyChange) {
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "ContinentCombo"), "Asia");
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo"), "Manila");
  Form->Button16Click();
  ASSERT_TRUE(Form->ReplaceForm->isVisible());
  ASSERT_EQ(SlotOf("London"), 2);
  EXPECT_FALSE(Form->ReplaceForm->SlotEnabled(2));
  EXPECT_EQ(Form->ReplaceForm->Labels[4]->text().toStdString(), "Los Angeles, USA");

  // Amsterdam over Tokyo (the slot marked "1") sorts first: London moves to slot 3.
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "ContinentCombo"), "Europe");
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo"), "Amsterdam");
  Form->FavouriteTable.ReplaceSlot = SlotOf("Tokyo");
  Form->MemoriseButtonClick();
  ASSERT_EQ(SlotOf("London"), 3);
  ASSERT_EQ(SlotOf("Amsterdam"), 1);

  // The user, back on Manila, clicks the third slot and Replace.
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "ContinentCombo"), "Asia");
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo"), "Manila");
  Press(Form->ReplaceForm->Labels[4]);
  EXPECT_NE(Form->FavouriteTable.ReplaceSlot, 3);
  EXPECT_FALSE(Form->ReplaceForm->SlotEnabled(3));
  EXPECT_EQ(Form->ReplaceForm->Labels[4]->text().toStdString(), "London, United Kingdom");
  EXPECT_EQ(Form->ReplaceForm->Labels[16]->text().toStdString(), "Manila, Philippines");
  const int chosen = Form->FavouriteTable.ReplaceSlot;
  const QString replaced = FavouritesOnDisk().Record(chosen)[City];
  EXPECT_TRUE(Form->ReplaceForm->Labels[2 * chosen - 2]->text().startsWith(replaced + ", "));
  Dialogs.Answer(TMsgResult::No); // use Manila as home?
  Form->ReplaceForm->Button2Click();
  EXPECT_NE(SlotOf("Manila"), 0);
  EXPECT_EQ(SlotOf(replaced), 0);
  ExpectHomeIs("London");

  Form.reset();
  ASSERT_EQ(Create(), -1);
  ExpectHomeIs("London");
}

// Replace refuses to store what the dialog no longer shows: a place changed on the
// Location page after the dialog opened is shown first, and stored only on the
// next Replace.
TEST_F(LocationChangesTest, ReplaceStoresOnlyWhatTheDialogShows) {
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "ContinentCombo"), "Asia");
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo"), "Manila");
  Form->Button16Click();
  Form->ReplaceForm->SelectSlot(SlotOf("Paris"));
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo"), "Agra");
  const QStringList before = FavouriteFileLines(FavouritesOnDisk());
  Form->ReplaceForm->Button2Click();
  EXPECT_EQ(FavouriteFileLines(FavouritesOnDisk()), before);
  ASSERT_TRUE(Form->ReplaceForm->isVisible());
  EXPECT_EQ(Form->ReplaceForm->Labels[16]->text().toStdString(), "Agra, India");
  Dialogs.Answer(TMsgResult::No);
  Form->ReplaceForm->Button2Click();
  EXPECT_FALSE(Form->ReplaceForm->isVisible());
  EXPECT_NE(SlotOf("Agra"), 0);
  EXPECT_EQ(SlotOf("Paris"), 0);
  EXPECT_EQ(SlotOf("Manila"), 0);
  ExpectHomeIs("London");
}

// The place the dialog offers becomes a favourite meanwhile: Replace refuses it and
// stops there, without asking whether the refused place should be home.
TEST_F(LocationChangesTest, ReplaceRefusingAFavouriteAsksNothingMore) {
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "ContinentCombo"), "Asia");
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo"), "Manila");
  Form->Button16Click();
  ASSERT_TRUE(Form->ReplaceForm->isVisible());
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "ContinentCombo"), "MEMORISED");
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo"), "Paris");
  Form->ReplaceForm->Button2Click(); // shows Paris as the place to store
  ASSERT_EQ(Form->ReplaceForm->Labels[16]->text().toStdString(), "Paris, France");
  const QStringList before = FavouriteFileLines(FavouritesOnDisk());
  const qsizetype shown = Dialogs.Shown.size();
  Dialogs.Answer(TMsgResult::Ok);
  Dialogs.Answer(TMsgResult::Yes); // were the home question asked, Paris would be home
  Form->ReplaceForm->Button2Click();
  ASSERT_EQ(Dialogs.Shown.size(), shown + 1);
  EXPECT_TRUE(Dialogs.Shown.last().Text.startsWith("City chosen already in favourites!"));
  EXPECT_EQ(FavouriteFileLines(FavouritesOnDisk()), before);
  ExpectHomeIs("London");
}
} // namespace

namespace {
// With degrees and minutes on screen, New, Cancel, then Edit of Cairo and Save
// without a change: Cairo keeps its place; it is not moved to 0° 0'.
TEST_F(LocationChangesTest, EditInDegreesAndMinutesKeepsThePlace) {
  DMS_CheckBox(*Form)->click();
  ASSERT_TRUE(Form->Settings().ShowDegreesMinutes());
  const TLocationRecord cairo = UserPlacesOnDisk()["Cairo"];
  Form->Button1Click(); // New
  ASSERT_TRUE(Form->NewCityForm->DegreesMinutes->isChecked());
  Form->NewCityForm->Button1Click(); // Cancel
  EditUserPlace("Cairo");
  TNewCityForm *dialog = Form->NewCityForm;
  QString degrees, minutes;
  ASSERT_TRUE(DegreesMinutesBoxes(cairo[Latitude], degrees, minutes));
  EXPECT_EQ(dialog->LatDegrees->text(), degrees);
  EXPECT_EQ(dialog->LatMinutes->text(), minutes);
  ASSERT_TRUE(dialog->Button2Click());
  const TLocationRecord after = UserPlacesOnDisk()["Cairo"];
  EXPECT_NEAR(after[Latitude].toDouble(), cairo[Latitude].toDouble(), 5e-6);
  EXPECT_NEAR(after[Longitude].toDouble(), cairo[Longitude].toDouble(), 5e-6);
  EXPECT_EQ(after[NorthSouth], cairo[NorthSouth]);
  EXPECT_EQ(after[Zone], cairo[Zone]);
  EXPECT_EQ(after[Marker], cairo[Marker]);
  EXPECT_TRUE(Dialogs.Shown.last().Text.startsWith("Location amended"));
}

// A degrees box left empty is refused with a message; nothing is written.
TEST_F(LocationChangesTest, AnEmptyDegreesBoxIsRefused) {
  DMS_CheckBox(*Form)->click();
  EditUserPlace("Cairo");
  QStringList before;
  ASSERT_TRUE(ReadLocationListFile(Folder.Path(), UserDefinedList, before));
  Form->NewCityForm->LonDegrees->clear();
  EXPECT_FALSE(Form->NewCityForm->Button2Click());
  EXPECT_EQ(Dialogs.Shown.last().Text.toStdString(),
            "Longitude minutes must be in the range 0 to 180!");
  EXPECT_TRUE(Form->NewCityForm->isVisible());
  QStringList after;
  ASSERT_TRUE(ReadLocationListFile(Folder.Path(), UserDefinedList, after));
  EXPECT_EQ(after, before);
}

// Switching the unit while editing carries what was typed into the other boxes.
TEST_F(LocationChangesTest, SwitchingTheUnitCarriesWhatWasTyped) {
  EditUserPlace("Cairo");
  TNewCityForm *dialog = Form->NewCityForm;
  ASSERT_FALSE(dialog->DegreesMinutes->isChecked());
  dialog->LatitudeEdit->setText("31.25");
  dialog->DegreesMinutes->setChecked(true);
  EXPECT_EQ(dialog->LatDegrees->text(), "31");
  EXPECT_EQ(dialog->LatMinutes->text(), "15");
  dialog->LonMinutes->setText("30");
  dialog->DegreesMinutes->setChecked(false);
  ASSERT_TRUE(dialog->Button2Click());
  const TLocationRecord cairo = UserPlacesOnDisk()["Cairo"];
  EXPECT_DOUBLE_EQ(cairo[Latitude].toDouble(), 31.25);
  EXPECT_DOUBLE_EQ(cairo[Longitude].toDouble(), std::trunc(cairo[Longitude].toDouble()) + 0.5);
}

// The dialog left open while the Location page moves to another user place: Save
// keeps the edited place's own rank, so every rank stays once and the next
// addition still finds its oldest place.
TEST_F(LocationChangesTest, EditKeepsItsOwnRankWhateverThePageShows) {
  const std::map<QString, TLocationRecord> before = UserPlacesOnDisk();
  EditUserPlace("Cairo");
  Form->NewCityForm->CountryEdit->setText("Misr");
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo"), "Vancouver");
  ASSERT_TRUE(Form->NewCityForm->Button2Click());
  std::map<QString, TLocationRecord> after = UserPlacesOnDisk();
  EXPECT_EQ(after["Cairo"][Country], "Misr");
  EXPECT_EQ(after["Cairo"][Marker], before.at("Cairo")[Marker]);
  ExpectRanksOnce();

  // An addition replaces the oldest place and is refused by nothing.
  Form->Button1Click();
  TNewCityForm *dialog = Form->NewCityForm;
  dialog->CityEdit->setText("Ambridge");
  dialog->CountryEdit->setText("Borsetshire");
  dialog->DegreesMinutes->setChecked(false);
  dialog->LatitudeEdit->setText("52.1");
  dialog->LongitudeEdit->setText("1.9");
  Dialogs.Answer(TMsgResult::Yes); // no rule: sure?
  Dialogs.Answer(TMsgResult::No);  // not a favourite
  ASSERT_TRUE(dialog->Button2Click());
  after = UserPlacesOnDisk();
  EXPECT_EQ(after["Ambridge"][Marker], "8");
  ExpectRanksOnce();
}
} // namespace
