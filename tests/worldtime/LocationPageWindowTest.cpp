// The Location page used as a user would: a list and a city chosen, the place
// stored as a favourite and made home, and the new home found again at the next
// start.
#include "app/OptionsPage.h"
#include "globe/Globe4.h"
#include "globe/SundialPage.h"
#include "platform/Processes.h"
#include "platform/TimeService.h"
#include "support/OptionsPageControls.h"
#include "support/PageControls.h"
#include "support/PrivateTimeService.h"
#include "support/WindowFixture.h"
#include "worldtime/DeskClock.h"
#include "worldtime/Favourites.h"
#include "worldtime/LocationFiles.h"
#include "worldtime/LocationPage.h"
#include "worldtime/NewCityForm.h"
#include "worldtime/ReplaceForm.h"

#include <QCheckBox>
#include <QFrame>
#include <QRadioButton>
#include <QToolButton>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>

using namespace OptionsControls;

namespace {
// Unlike the fixture in the changes test, this one does not create the window. Each test calls
// Create() itself, so a test can first set the PC's zone, the bus or the process starter that the
// window will use.
class LocationPageTest : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
    Clock.Set(QDateTime(QDate(2024, 7, 1), QTime(12, 0)));
  }

  // setCurrentIndex alone does not emit activated, because Qt emits it only for a user's choice.
  // The signal is emitted by hand so the page's handlers run. The ASSERT stops the helper if the
  // text is not in the list.
  void Choose(QComboBox *box, const QString &text) {
    const int i = box->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
    emit box->activated(i);
  }

  // With VELTRANO_SCREENSHOT_DIR set, the window as the user sees it.
  void Shot(const QString &name) {
    // With the variable unset, Shot returns at once, so the window is neither shown nor settled.
    const QString shots = qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR");
    if (shots.isEmpty())
      return;
    Form->show();
    Settle();
    Form->grab().save(shots + "/" + name + ".png");
  }

  // Reads the favourites list as the program wrote it to the test folder, not the program's
  // in-memory table.
  TFavouriteRecords FavouritesOnDisk() {
    QStringList lines;
    EXPECT_TRUE(ReadLocationListFile(Folder.Path(), MemorisedList, lines));
    return ReadFavouriteRecords(lines);
  }
};

TEST_F(LocationPageTest, ChoosingAListAndACityShowsThePlaceAndTurnsTheGlobe) {
  ASSERT_EQ(Create(), -1);
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "ContinentCombo"), "Asia");
  // Choosing a list shows its first city.
  EXPECT_EQ(PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo")->currentIndex(), 0);
  EXPECT_EQ(
      PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo")->currentText().toStdString(),
      "Agra");
  // Button5, the edit button, stays disabled for a region list. It is enabled only for
  // USER-DEFINED (checked below).
  EXPECT_FALSE(PageControl<QPushButton>(*Form, TForm1::LocationPage, "Button5")->isEnabled());
  EXPECT_TRUE(PageControl<QPushButton>(*Form, TForm1::LocationPage, "MemoriseButton")->isEnabled());
  EXPECT_NEAR(
      double(
          PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42")->Projection().ScaleFactor),
      1.3906e-06, 1e-15);

  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo"), "Manila");
  EXPECT_EQ(
      PageControl<QLineEdit>(*Form, TForm1::LocationPage, "CountryEdit")->text().toStdString(),
      "Philippines");
  EXPECT_EQ(
      PageControl<QLineEdit>(*Form, TForm1::LocationPage, "BearingNSEdit")->text().toStdString(),
      "N");
  EXPECT_EQ(
      PageControl<QLineEdit>(*Form, TForm1::LocationPage, "BearingWEEdit")->text().toStdString(),
      "E");
  EXPECT_TRUE(PageControl<QLineEdit>(*Form, TForm1::LocationPage, "TimeZoneEdit")
                  ->text()
                  .contains("+08.00"))
      << PageControl<QLineEdit>(*Form, TForm1::LocationPage, "TimeZoneEdit")->text().toStdString();
  EXPECT_EQ(PageControl<QLineEdit>(*Form, TForm1::LocationPage, "TimeZoneEdit")->toolTip(),
            PageControl<QLineEdit>(*Form, TForm1::LocationPage, "TimeZoneEdit")
                ->text()); // the whole zone line
  EXPECT_EQ(PageControl<QComboBox>(*Form, TForm1::LocationPage, "DSTStartWeekCombo")
                ->currentText()
                .toStdString(),
            "N/A");
  EXPECT_EQ(Form->Location().ShownPlace().CityName.toStdString(), "Manila");
  // East is negative in the program's own state, positive on the globe.
  EXPECT_LT(Form->Location().ShownPlace().Longitude, 0);
  // The centre is a whole pixel of the view: within half a pixel of the place.
  const double halfPixel =
      0.5 /
      (double(
           PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42")->Projection().ScaleFactor) *
       5'400'000);
  EXPECT_NEAR(double(PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42")
                         ->Projection()
                         .CenterLongitude()),
              -Form->Location().ShownPlace().Longitude, halfPixel);
  EXPECT_NEAR(double(PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42")
                         ->Projection()
                         .CenterLatitude()),
              Form->Location().ShownPlace().Latitude, halfPixel);

  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "ContinentCombo"), "USER-DEFINED");
  EXPECT_TRUE(PageControl<QPushButton>(*Form, TForm1::LocationPage, "Button5")->isEnabled());
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "ContinentCombo"), "MEMORISED");
  // On the favourites list itself, neither the store button nor Button4 can be used.
  EXPECT_FALSE(
      PageControl<QPushButton>(*Form, TForm1::LocationPage, "MemoriseButton")->isEnabled());
  EXPECT_FALSE(PageControl<QPushButton>(*Form, TForm1::LocationPage, "Button4")->isEnabled());
}

TEST_F(LocationPageTest, StoreThroughTheReplaceDialogThenUseMakesANewHomeThatLasts) {
  ASSERT_EQ(Create(), -1);
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "ContinentCombo"), "Asia");
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo"), "Manila");
  // The Location page is made current so the screenshot shows it.
  Form->PageControl1->setCurrentIndex(TForm1::LocationPage);
  Shot("location-before-use");
  Form->Button16Click();
  if (!qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR").isEmpty())
    Form->ReplaceForm->grab().save(qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR") +
                                   "/replace-favourite.png");
  ASSERT_NE(Form->ReplaceForm, nullptr);
  ASSERT_TRUE(Form->ReplaceForm->isVisible());
  // Slot n's two lines are Labels[2n-2] and Labels[2n-1], so the eight slots take Labels 0 to 15
  // and Labels[16] shows the place to be stored.
  EXPECT_EQ(Form->ReplaceForm->Labels[16]->text().toStdString(), "Manila, Philippines");
  // London, favourite 2, is home: its slot cannot be chosen.
  EXPECT_FALSE(Form->ReplaceForm->Boxes[1]->isEnabled());
  // A click on the second line of slot 3 (Los Angeles) chooses it.
  Form->ReplaceForm->SelectSlot(3);
  // SelectSlot sets ReplaceSlot, which Button2Click then replaces.
  EXPECT_EQ(Form->FavouriteTable.ReplaceSlot, 3);
  // Dialogs.Answer queues the reply for the next question. It is queued before Button2Click
  // because the question is asked inside that call.
  Dialogs.Answer(TMsgResult::Yes); // use it as home?
  Form->ReplaceForm->Button2Click();
  EXPECT_FALSE(Form->ReplaceForm->isVisible());

  const TFavouriteRecords disk = FavouritesOnDisk();
  // Manila takes slot 3 in place of Los Angeles. Marker "8" marks the home, so the mark moves from
  // London's slot 2 to slot 3.
  EXPECT_EQ(disk.Record(3)[LocationLine::City].toStdString(), "Manila");
  EXPECT_EQ(disk.Record(3)[LocationLine::Marker].toStdString(), "8");
  EXPECT_EQ(disk.Record(2)[LocationLine::Marker].toStdString(), "0") << "London took Manila's mark";
  EXPECT_EQ(disk.FindCity("Los Angeles"), 0);
  // The Clocks page's label for favourite 3 follows the favourite table.
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::ClockFacesPage, "CityC3")->text().toStdString(),
            Form->FavouriteTable.Entry(3).FavouriteLabel.toStdString());
  EXPECT_TRUE(Form->FavouriteTable.Entry(3).FavouriteLabel.startsWith("Manila"));

  // The new home everywhere.
  EXPECT_EQ(Form->HomeFavouriteIndex, 3);
  EXPECT_EQ(Form->HomeLocation.MemLocation, 3);
  EXPECT_EQ(Form->HomeLocation.LocationCode, 2);
  // Manila's zone line reads "+08.00", so the home's zone is 8 hours.
  EXPECT_DOUBLE_EQ(Form->HomeLocation.HomeTimeZone, 8.0);
  EXPECT_TRUE(Form->HomeLocation.HomeLocationText.startsWith("Manila, Phil"))
      << Form->HomeLocation.HomeLocationText.toStdString();
  EXPECT_TRUE(Form->HomeLocation.HomeLocationText.endsWith(", DST: Inactive"));
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::AstronomyPage, "AstroLabel319")->text(),
            Form->HomeLocation.HomeLocationText);
  EXPECT_EQ(Form->SundialMarker.Name.toStdString(), "Manila");
  Shot("location-after-use");
  bool toldNewHome = false;
  for (const TMessage &m : Dialogs.Shown)
    toldNewHome |= m.Text.startsWith("New home location for Veltrano chosen!\rManila");
  EXPECT_TRUE(toldNewHome);
  // Back on the Calendar page: Manila's sunrise on 1 July is near 05:30 local time,
  // where London's reads 04:48.
  Form->CalendarTabSheetShow();
  // Both "05:" and "5:" are accepted, so the check passes whether or not the hour has a leading
  // zero.
  EXPECT_TRUE(Form->DayViewSun.RiseText.startsWith("05:") ||
              Form->DayViewSun.RiseText.startsWith("5:"))
      << Form->DayViewSun.RiseText.toStdString();

  // The next start finds the same home.
  Form.reset();
  ASSERT_EQ(Create(), -1);
  EXPECT_EQ(Form->HomeLocation.HomeRecord[LocationLine::City].toStdString(), "Manila");
  EXPECT_EQ(
      PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo")->currentText().toStdString(),
      "Manila");
  EXPECT_TRUE(Form->HomeLocation.HomeLocationText.startsWith("Manila"));
}

TEST_F(LocationPageTest, UseRefusesWithoutChangingAnything) {
  ASSERT_EQ(Create(), -1);
  const QStringList before = FavouriteFileLines(FavouritesOnDisk());
  Form->UseButtonClick(); // the page shows the home itself at start-up
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "ContinentCombo"), "Europe");
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo"), "Madrid");
  Form->UseButtonClick();
  // Exactly two messages: one for the home chosen again, one for Madrid, which is not a favourite.
  // Neither refusal writes anything.
  ASSERT_EQ(Dialogs.Shown.size(), 2);
  EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith("Your chosen city is already the default home"));
  EXPECT_TRUE(Dialogs.Shown[1].Text.startsWith("Your chosen city is not in your favourites!"));
  EXPECT_EQ(FavouriteFileLines(FavouritesOnDisk()), before);
  EXPECT_EQ(Form->HomeLocation.HomeRecord[LocationLine::City].toStdString(), "London");
}

TEST_F(LocationPageTest, TheFavouritesMenuMakesAFavouriteHome) {
  ASSERT_EQ(Create(), -1);
  // The menu item picks favourite 8. Its menu entry becomes checked, and London's entry 2 is
  // unchecked.
  Form->Test81Click(); // Tokyo
  EXPECT_EQ(Form->HomeLocation.HomeRecord[LocationLine::City].toStdString(), "Tokyo");
  EXPECT_TRUE(MenuItemOf(*Form, "PopupMenu3", "FavouriteItem8")->isChecked());
  EXPECT_FALSE(MenuItemOf(*Form, "PopupMenu3", "FavouriteItem2")->isChecked());
  EXPECT_EQ(Form->HomeFavouriteIndex, 8);
}

// The window title names the new home at once, not from the next start on.
TEST_F(LocationPageTest, TheTitleFollowsANewHome) {
  ASSERT_EQ(Create(), -1);
  // The box is checked and its handler called directly, so the title is rebuilt with the home in
  // it.
  CheckBox20(*Form)->setChecked(true);
  Form->Options().CheckBox20Click();
  EXPECT_TRUE(Form->windowTitle().contains("London")) << Form->windowTitle().toStdString();
  Form->Test81Click(); // Tokyo
  ASSERT_EQ(Form->HomeLocation.HomeRecord[LocationLine::City].toStdString(), "Tokyo");
  EXPECT_TRUE(Form->windowTitle().endsWith(" - Tokyo, Japan")) << Form->windowTitle().toStdString();
  EXPECT_FALSE(Form->windowTitle().contains("London"));
  // Without real-time astronomy the title is the program's alone.
  CheckBox20(*Form)->setChecked(false);
  Form->Options().CheckBox20Click();
  EXPECT_FALSE(Form->windowTitle().contains("Tokyo"));
}

// The daylight-saving rule lists show the place's rule and cannot be changed
// there: neither the wheel nor the keys move them. "Use" says what it does.
TEST_F(LocationPageTest, TheRuleListsOnlyShowTheRule) {
  ASSERT_EQ(Create(), -1);
  // The window is shown so the combos have real geometry for the wheel event below.
  Form->show();
  Form->PageControl1->setCurrentIndex(TForm1::LocationPage);
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "ContinentCombo"), "Europe");
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo"), "Madrid");
  Settle();
  for (QComboBox *rule :
       {PageControl<QComboBox>(*Form, TForm1::LocationPage, "DSTStartDayCombo"),
        PageControl<QComboBox>(*Form, TForm1::LocationPage, "DSTStartWeekCombo"),
        PageControl<QComboBox>(*Form, TForm1::LocationPage, "DSTStartMonthCombo"),
        PageControl<QComboBox>(*Form, TForm1::LocationPage, "DSTEndDayCombo"),
        PageControl<QComboBox>(*Form, TForm1::LocationPage, "DSTEndWeekCombo"),
        PageControl<QComboBox>(*Form, TForm1::LocationPage, "DSTEndMonthCombo")}) {
    const std::string name = rule->objectName().toStdString();
    EXPECT_FALSE(rule->isEnabled()) << name;
    const int shown = rule->currentIndex();
    EXPECT_GE(shown, 0) << name;
    const QPointF middle = rule->rect().center();
    // A delta of -120 is one notch of the wheel, downward.
    QWheelEvent wheel(middle, rule->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(rule, &wheel);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(rule, &down);
    // Neither the wheel notch nor the Down key may move the shown rule.
    EXPECT_EQ(rule->currentIndex(), shown) << name;
  }
  EXPECT_EQ(PageControl<QPushButton>(*Form, TForm1::LocationPage, "UseButton")->toolTip(),
            "Use As Home Location");
}

TEST_F(LocationPageTest, EditIsOnlyForUserDefinedPlacesThatAreNoFavourites) {
  ASSERT_EQ(Create(), -1);
  Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "ContinentCombo"), "Europe");
  // Europe is a region list, so Edit refuses it with a message.
  Form->Button5Click();
  ASSERT_FALSE(Dialogs.Shown.isEmpty());
  EXPECT_TRUE(Dialogs.Shown.last().Text.startsWith("You can only edit your user defined"));
}

TEST_F(LocationPageTest, DaylightChoiceManualMeansAutomatic) {
  ASSERT_EQ(Create(), -1);
  // Choosing entry 1 stores DaylightType 0, the same as automatic; entry 2 is stored as 2.
  DaylightCombo(*Form)->setCurrentIndex(1);
  emit DaylightCombo(*Form)->activated(1);
  EXPECT_EQ(Form->HomeLocation.DaylightType, 0);
  DaylightCombo(*Form)->setCurrentIndex(2);
  emit DaylightCombo(*Form)->activated(2);
  EXPECT_EQ(Form->HomeLocation.DaylightType, 2);
}
} // namespace

namespace {
TEST_F(LocationPageTest, ANewCityIsAddedStoredAsFavouriteAndUsedAsHome) {
  ASSERT_EQ(Create(), -1);
  Form->Button1Click();
  TNewCityForm *dialog = Form->NewCityForm;
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->windowTitle().toStdString(), "Add A New User Defined Location");
  dialog->CityEdit->setText("Ambridge");
  dialog->CountryEdit->setText("Borsetshire");
  dialog->DegreesMinutes->setChecked(true);
  dialog->LatDegrees->setText("52");
  dialog->LatMinutes->setText("30");
  dialog->LonDegrees->setText("1");
  // 60 minutes is refused with the range 0 to 59. The same dialog then takes 45.
  dialog->LonMinutes->setText("60"); // refused first
  dialog->PerRule->setChecked(true);
  dialog->ApplyPreset(0);
  EXPECT_FALSE(dialog->Button2Click());
  EXPECT_EQ(Dialogs.Shown.last().Text.toStdString(), "Longitude minutes must be in range 0 to 59!");
  dialog->LonMinutes->setText("45");
  // Yes is queued for the question Button2Click asks. Answering it opens the replace dialog.
  Dialogs.Answer(TMsgResult::Yes); // add it to the favourites
  ASSERT_TRUE(dialog->Button2Click());
  EXPECT_FALSE(dialog->isVisible());
  // Store has opened the replace dialog with the new place on the page.
  EXPECT_EQ(PageControl<QComboBox>(*Form, TForm1::LocationPage, "ContinentCombo")->currentIndex(),
            UserDefinedList);
  EXPECT_EQ(
      PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo")->currentText().toStdString(),
      "Ambridge");
  EXPECT_EQ(
      PageControl<QLineEdit>(*Form, TForm1::LocationPage, "LatitudeEdit")->text().toStdString(),
      "52.50");
  EXPECT_EQ(PageControl<QComboBox>(*Form, TForm1::LocationPage, "DSTStartMonthCombo")
                ->currentText()
                .toStdString(),
            "March");
  ASSERT_NE(Form->ReplaceForm, nullptr);
  EXPECT_TRUE(Form->ReplaceForm->isVisible());
  Form->ReplaceForm->SelectSlot(1);
  Dialogs.Answer(TMsgResult::Yes); // make it home
  Form->ReplaceForm->Button2Click();
  EXPECT_EQ(Form->HomeLocation.HomeRecord[LocationLine::City].toStdString(), "Ambridge");
  EXPECT_EQ(Form->FavouriteTable.Entry(1).City.toStdString(), "Ambridge");
  // The file holds it with rank 8.
  QStringList lines;
  ASSERT_TRUE(ReadLocationListFile(Folder.Path(), UserDefinedList, lines));
  const QStringList cities = ReadLocationList(lines, UserDefinedList);
  const int at = cities.indexOf("Ambridge");
  ASSERT_GE(at, 0);
  // A new user place gets marker 8, the newest of the ranks 1 to 8.
  EXPECT_EQ(ReadLocationRecord(lines, UserDefinedList, at)[LocationLine::Marker].toStdString(),
            "8");
  // The user-defined list's count line reads 8.
  EXPECT_EQ(lines.first().toStdString(), "8");
  Shot("new-city-home");
}

// What a click at the middle of a control would reach on the page.
QWidget *Reached(QWidget *page, QWidget *control) {
  // childAt returns the topmost visible child at the point, so a covered control is not returned.
  // geometry() is in the control's parent's coordinates, so the answer is right only for direct
  // children of page.
  return page->childAt(control->geometry().center());
}

// Every order of "Large", "Small", "Enlarge" and "TZ", four presses long, each
// pressed where the user sees it: after every press the buttons of the view shown
// can be reached, the map is seen whole when chosen (over the favourite rows once
// enlarged) and never over the globe or the rows when it is not.
TEST_F(LocationPageTest, TheViewButtonsStayReachableInEveryOrder) {
  ASSERT_EQ(Create(), -1);
  Form->show();
  Form->PageControl1->setCurrentIndex(TForm1::LocationPage);
  Settle();
  QWidget *page = Form->LocationTabSheet;
  const char *names[] = {"Large", "Small", "Enlarge", "TZ"};
  QWidget *buttons[] = {PageControl<QToolButton>(*Form, TForm1::LocationPage, "SpeedButton18"),
                        PageControl<QToolButton>(*Form, TForm1::LocationPage, "SpeedButton17"),
                        PageControl<QPushButton>(*Form, TForm1::LocationPage, "BitBtn45"),
                        PageControl<QToolButton>(*Form, TForm1::LocationPage, "ToolButton46")};
  // Every order starts from the globe, not the zone map.
  ASSERT_FALSE(Form->ShowTimeZoneMap);
  // Each sequence number is read as four base-4 digits, lowest first. For example, 6 gives 2, 1,
  // 0, 0: Enlarge, Small, Large, Large.
  for (int sequence = 0; sequence < 4 * 4 * 4 * 4; ++sequence) {
    std::string steps;
    for (int k = 0, code = sequence; k < 4; ++k, code /= 4) {
      const int step = code % 4;
      steps += std::string(names[step]) + " ";
      QWidget *button = buttons[step];
      // A button not on screen, or under something else, cannot be pressed.
      if (!button->isVisible() || Reached(page, button) != button)
        continue;
      const QPoint middle = button->rect().center();
      // A press and a release are both sent because a Qt button emits clicked on the release.
      QMouseEvent press(QEvent::MouseButtonPress, middle, button->mapToGlobal(middle),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(button, &press);
      QMouseEvent release(QEvent::MouseButtonRelease, middle, button->mapToGlobal(middle),
                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(button, &release);

      // The TZ button's checked state is the map's state, and ShowTimeZoneMap must follow it after
      // every press.
      const bool map =
          PageControl<QToolButton>(*Form, TForm1::LocationPage, "ToolButton46")->isChecked();
      ASSERT_EQ(Form->ShowTimeZoneMap, map) << steps;
      // A globe wider than 385 counts as enlarged. Only then is the TZ button left unchecked for
      // reachability.
      const bool globeLarge =
          !map && PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42")->width() > 385;
      EXPECT_EQ(Reached(page, PageControl<QPushButton>(*Form, TForm1::LocationPage, "BitBtn45")),
                PageControl<QPushButton>(*Form, TForm1::LocationPage, "BitBtn45"))
          << steps;
      if (!globeLarge) {
        EXPECT_EQ(
            Reached(page, PageControl<QToolButton>(*Form, TForm1::LocationPage, "ToolButton46")),
            PageControl<QToolButton>(*Form, TForm1::LocationPage, "ToolButton46"))
            << steps;
      }
      const QPoint beside(480, 250); // right of the small view, where the favourites stand
      if (map) {
        for (QWidget *size :
             {PageControl<QToolButton>(*Form, TForm1::LocationPage, "SpeedButton17"),
              PageControl<QToolButton>(*Form, TForm1::LocationPage, "SpeedButton18")})
          EXPECT_EQ(Reached(page, size), size) << steps;
        // The map, large or small, keeps clear of the button column beside it.
        for (QWidget *column : {static_cast<QWidget *>(PageControl<QPushButton>(
                                    *Form, TForm1::LocationPage, "MemoriseButton")),
                                static_cast<QWidget *>(PageControl<QPushButton>(
                                    *Form, TForm1::LocationPage, "Button12"))}) {
          EXPECT_TRUE(column->isVisible()) << steps;
          for (const QPoint corner : {column->rect().topLeft(), column->rect().bottomRight(),
                                      column->rect().bottomLeft()}) {
            QWidget *there = page->childAt(column->mapTo(page, corner));
            EXPECT_TRUE(there == column || column->isAncestorOf(there))
                << steps << column->objectName().toStdString();
          }
        }
        // (200, 200) lies inside the view, so while the map is chosen it must be the map label
        // there.
        EXPECT_EQ(page->childAt(QPoint(200, 200)),
                  PageControl<QLabel>(*Form, TForm1::LocationPage, "Image7"))
            << steps;
        // Panel35 wider than 385 means the map is enlarged and reaches the favourites point.
        // Otherwise it must stop short of it.
        if (PageControl<QFrame>(*Form, TForm1::LocationPage, "Panel35")->width() > 385)
          EXPECT_EQ(page->childAt(beside),
                    PageControl<QLabel>(*Form, TForm1::LocationPage, "Image7"))
              << steps;
        else
          EXPECT_NE(page->childAt(beside),
                    PageControl<QLabel>(*Form, TForm1::LocationPage, "Image7"))
              << steps;
      } else {
        // The Small button is hidden while the globe is shown.
        EXPECT_FALSE(
            PageControl<QToolButton>(*Form, TForm1::LocationPage, "SpeedButton17")->isVisible())
            << steps;
        for (QWidget *zoom : {PageControl<QPushButton>(*Form, TForm1::LocationPage, "BitBtn40"),
                              PageControl<QPushButton>(*Form, TForm1::LocationPage, "BitBtn41")})
          EXPECT_EQ(Reached(page, zoom), zoom) << steps;
        QWidget *atGlobe = page->childAt(QPoint(200, 200));
        EXPECT_TRUE(
            atGlobe == PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42") ||
            PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42")->isAncestorOf(atGlobe))
            << steps;
        EXPECT_NE(page->childAt(beside), PageControl<QLabel>(*Form, TForm1::LocationPage, "Image7"))
            << steps;
      }
    }
    // Back to the small globe for the next order.
    if (PageControl<QToolButton>(*Form, TForm1::LocationPage, "ToolButton46")->isChecked()) {
      // The same order as a click: the mouse-down handler first, then the unchecked state.
      Form->Location().ToolButton46MouseDown();
      PageControl<QToolButton>(*Form, TForm1::LocationPage, "ToolButton46")->setChecked(false);
    }
    // The enlarged globe is shrunk first, then Small is pressed, so the next order starts from the
    // same view.
    if (PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42")->width() > 385)
      Form->Location().BitBtn45Click();
    Form->Location().SpeedButton17Click();
  }
}

TEST_F(LocationPageTest, TheZoneMapTakesTheGlobesPlaceAndLabelsStandOnTheSundialMap) {
  ASSERT_EQ(Create(), -1);
  // The zone map is wider than the small view of 385.
  EXPECT_GT(Form->Location().ZoneMap().MapSize.width(), 385);
  // From the globe to the map, as a click does: the press first, then the state.
  PageControl<QToolButton>(*Form, TForm1::LocationPage, "ToolButton46")->setChecked(false);
  emit PageControl<QToolButton>(*Form, TForm1::LocationPage, "ToolButton46")->pressed();
  PageControl<QToolButton>(*Form, TForm1::LocationPage, "ToolButton46")->setChecked(true);
  EXPECT_TRUE(PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42")->isHidden());
  EXPECT_FALSE(PageControl<QToolButton>(*Form, TForm1::LocationPage, "SpeedButton17")->isHidden());
  EXPECT_TRUE(Form->ShowTimeZoneMap);
  // A drag to the upper left, then a right press puts the map back.
  Form->Location().Image7MouseDown(Qt::LeftButton, Qt::LeftButton, QPoint(200, 200));
  Form->Location().Image7MouseMove(QPoint(201, 200));
  Form->Location().Image7MouseMove(QPoint(150, 170));
  Form->Location().Image7MouseUp(QPoint(150, 170));
  EXPECT_LT(PageControl<QLabel>(*Form, TForm1::LocationPage, "Image7")->x(), 0);
  EXPECT_EQ(Form->ZoneMapX, PageControl<QLabel>(*Form, TForm1::LocationPage, "Image7")->x())
      << "Save Settings writes the dragged place";
  // A right press puts the map back at the page's origin.
  Form->Location().Image7MouseDown(Qt::RightButton, Qt::RightButton, QPoint(10, 10));
  Form->Location().Image7MouseUp(QPoint(10, 10));
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::LocationPage, "Image7")->pos(), QPoint(0, 0));
  Form->PageControl1->setCurrentIndex(TForm1::LocationPage);
  Shot("zone-map");
  // The labels carry the favourites' names.
  const TCityLabel london = CalculateLabelXY("London", 51.51, 0.13);
  bool found = false;
  for (int n = 659; n <= 666; ++n) {
    const QByteArray name = "City" + QByteArray::number(n);
    found |=
        PageControl<QLabel>(*Form, TForm1::SunDialPage, name.constData())->text() == london.Caption;
  }
  EXPECT_TRUE(found)
      << PageControl<QLabel>(*Form, TForm1::SunDialPage, "City660")->text().toStdString() << " / "
      << london.Caption.toStdString();
}

// The Calendar page's title strip: the clock button opens the desk clock, and the
// home button's right press opens the drive panel and closes it again.
TEST_F(LocationPageTest, TheCalendarTitleStripOpensTheDeskClockAndTheDrivePanel) {
  ASSERT_EQ(Create(), -1);
  // The clock button on the Calendar page opens the desk clock, Form6.
  PageControl<QToolButton>(*Form, TForm1::CalendarPage, "Image3")->click();
  ASSERT_NE(Form->Form6, nullptr);
  EXPECT_TRUE(Form->DeskClockOpen);
  QToolButton *home = PageControl<QToolButton>(*Form, TForm1::CalendarPage, "ToolButton52");
  QWidget *panel = PageControl<QWidget>(*Form, TForm1::CalendarPage, "Panel21");
  ASSERT_TRUE(panel->isHidden());
  // Only a press is sent. The panel toggles on the press, opening on the first and closing on the
  // second.
  const auto rightPress = [home] {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), home->mapToGlobal(QPointF(3, 3)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(home, &press);
  };
  rightPress();
  EXPECT_FALSE(panel->isHidden());
  // The panel opens at (0, 355) on the Calendar page.
  EXPECT_EQ(panel->pos(), QPoint(0, 355));
  rightPress();
  EXPECT_TRUE(panel->isHidden());
}

// Panel k (0..7) of the desk clock's favourites.
QFrame *ClockPanel(const TForm6 &clock, int k) {
  // The object names count from 1, hence k + 1. findChild gives nullptr if there is no such panel.
  return clock.findChild<QFrame *>(QStringLiteral("ClockPanel%1").arg(k + 1));
}

TEST_F(LocationPageTest, TheDeskClockSwitchesStyleAndSavesItsSettings) {
  ASSERT_EQ(Create(), -1);
  Form->Image3Click();
  ASSERT_NE(Form->Form6, nullptr);
  EXPECT_TRUE(Form->DeskClockOpen);
  TForm6 &clock = *Form->Form6;
  EXPECT_TRUE(clock.IsExpanded());
  // Missing colours would be black on black.
  EXPECT_NE(clock.findChild<QLabel *>("TimeLabel")->palette().color(QPalette::WindowText),
            clock.findChild<QFrame *>("ClockArea")->palette().color(QPalette::Window));
  if (!qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR").isEmpty())
    clock.grab().save(qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR") + "/desk-clock-small.png");
  clock.findChild<QRadioButton *>("StyleButton5")->click();
  // Style button 5 sets clock size 5. Button4 then folds the clock to a strip of 636 × 26.
  EXPECT_EQ(clock.ClockSize(), 5);
  clock.Button4Click();
  EXPECT_FALSE(clock.IsExpanded());
  EXPECT_EQ(clock.size(), QSize(636, 26));
  EXPECT_EQ(ClockPanel(clock, 0)->findChild<QLabel *>("Name")->text(),
            Form->FavouriteTable.Entry(1).City);
  // Each of the eight panels shows its favourite's clock as the Clocks page does:
  // the time, the shape's background and the name's colour.
  Form->UpdateWorldClocks();
  clock.UpdateMyClocks();
  const QList<QLabel *> times = FavouriteControls<QLabel>(*Form, TForm1::ClockFacesPage, "TimeC%1");
  const QList<QFrame *> shapes =
      FavouriteControls<QFrame>(*Form, TForm1::ClockFacesPage, "ShapeC%1A");
  const QList<QLabel *> names = FavouriteControls<QLabel>(*Form, TForm1::ClockFacesPage, "CityC%1");
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_FALSE(times[k]->text().isEmpty());
    EXPECT_EQ(ClockPanel(clock, k)->findChild<QLabel *>("Time")->text(), times[k]->text());
    EXPECT_EQ(ClockPanel(clock, k)->palette().color(QPalette::Window),
              shapes[k]->palette().color(QPalette::Window));
    EXPECT_EQ(
        ClockPanel(clock, k)->findChild<QLabel *>("Time")->palette().color(QPalette::WindowText),
        names[k]->palette().color(QPalette::WindowText));
  }
  if (!qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR").isEmpty())
    clock.grab().save(qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR") + "/desk-clock-8.png");
  clock.findChild<QCheckBox *>("OpenedBox")->setChecked(true);
  clock.Button3Click();
  // The desk clock saves to QZCLOCK.INI in the program folder. The -1 default shows whether the
  // key was written at all.
  const TSettingsFile saved(Folder.Path() + "QZCLOCK.INI");
  EXPECT_EQ(saved.ReadInteger("Settings", "Clock Size: ", -1), 5);
  EXPECT_TRUE(saved.ReadBool("Settings", "Opened: ", false));
  // Button5 closes the clock and clears DeskClockOpen.
  clock.Button5Click();
  EXPECT_FALSE(Form->DeskClockOpen);
  EXPECT_FALSE(clock.isVisible());
}
} // namespace

#include "worldtime/AnalogClock.h"
#include "worldtime/CompareLocations.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>

namespace {
TEST_F(LocationPageTest, AClickOnAFavouritesRowComparesItWithHome) {
  // The PC keeps London's time, as the home does (the fixture's zone).
  ASSERT_EQ(Create(), -1);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(PageControl<QLabel>(*Form, TForm1::ClockFacesPage, "TimeC3"),
                          &press); // every button acts
  // TimeC3 belongs to favourite 3, so the comparison opens for it against the home, favourite 2.
  EXPECT_EQ(Form->ComparedFavourite, 3);
  TForm4 &compare = *Form->Form4;
  EXPECT_TRUE(compare.isVisible());
  const TFavouriteEntry &la = Form->FavouriteTable.Entry(3);
  EXPECT_EQ(compare.Label4->text(), la.FavouriteLabel);
  EXPECT_EQ(compare.Label1->text(), Form->FavouriteTable.Entry(2).FavouriteLabel);
  // The PC keeps London's time, so the PC-to-home difference is zero.
  EXPECT_EQ(compare.Label9->text().toStdString(), "0 hours, 0 mins");
  // London at 12:00 in July (BST) against Los Angeles (PDT): 8 hours behind.
  EXPECT_EQ(compare.Label12->text().toStdString(), "-8 hours, 0 mins");
  EXPECT_EQ(compare.TextB[0]->text().toStdString(), "16");
  EXPECT_EQ(compare.HomeMinutes[12]->text().toStdString(), "00");
  const QString before = compare.Label3->text();
  EXPECT_TRUE(before.endsWith("12:00")) << before.toStdString();

  // The clock is moved one minute and the timer handler is called by hand. No real timer runs.
  Clock.Set(QDateTime(QDate(2024, 7, 1), QTime(12, 1, 0)));
  Form->Timer1Timer();
  EXPECT_TRUE(compare.Label3->text().endsWith("12:01")) << compare.Label3->text().toStdString();
  EXPECT_EQ(compare.HomeMinutes[12]->text().toStdString(), "01");
  EXPECT_EQ(compare.AwayMinutes[12]->text().toStdString(), "01");
  if (!qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR").isEmpty())
    compare.grab().save(qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR") + "/compare.png");
}

TEST_F(LocationPageTest, ClockFaceColoursReachEveryFace) {
  ASSERT_EQ(Create(), -1);
  ComboBox8(*Form)->setCurrentIndex(4); // Navy
  Form->Options().ComboBox8Change();
  ComboBox20(*Form)->setCurrentIndex(19); // Orange
  Form->Options().ComboBox20Change();
  for (TFenwelAnalogClock *face :
       {PageControl<TFenwelAnalogClock>(*Form, TForm1::ClockFacesPage, "Analog1"),
        PageControl<TFenwelAnalogClock>(*Form, TForm1::ClockFacesPage, "Analog5"),
        PageControl<TFenwelAnalogClock>(*Form, TForm1::ClockFacesPage, "Analog8")}) {
    EXPECT_EQ(face->ColorFace(), QColor(0, 0, 128));
    EXPECT_EQ(face->ColorBack(), QColor(0, 0, 128));
    EXPECT_EQ(face->ColorHour(), QColor(255, 152, 0));
    EXPECT_EQ(face->ColorMinute(), QColor(255, 152, 0));
  }
  const QColor seconds =
      PageControl<TFenwelAnalogClock>(*Form, TForm1::ClockFacesPage, "Analog1")->ColorSecond();
  CheckBox12(*Form)->setChecked(true);
  Form->Options().CheckBox12Click();
  EXPECT_TRUE(PageControl<TFenwelAnalogClock>(*Form, TForm1::ClockFacesPage, "Analog4")
                  ->ShowDigitsOnClock());
  EXPECT_EQ(
      PageControl<TFenwelAnalogClock>(*Form, TForm1::ClockFacesPage, "Analog1")->ColorSecond(),
      seconds);
  // The dial shows the face colour away from the hands and ticks.
  const QImage dial =
      PageControl<TFenwelAnalogClock>(*Form, TForm1::ClockFacesPage, "Analog2")->grab().toImage();
  EXPECT_EQ(dial.pixelColor(dial.width() / 2 + 20, dial.height() / 2 + 25), QColor(0, 0, 128));
  ComboBox8(*Form)->setCurrentIndex(14); // White
  Form->Options().ComboBox8Change();
  const QImage white =
      PageControl<TFenwelAnalogClock>(*Form, TForm1::ClockFacesPage, "Analog2")->grab().toImage();
  EXPECT_EQ(white.pixelColor(white.width() / 2 + 20, white.height() / 2 + 25), QColor(Qt::white));
  ComboBox8(*Form)->setCurrentIndex(6);
  Form->Options().ComboBox8Change();
  Form->PageControl1->setCurrentIndex(TForm1::ClockFacesPage);
  Shot("clocks-teal-orange");
}
} // namespace

namespace {
// Stands in for starting programs. Each start is recorded as one command line, and FindExecutable
// finds a name only if it is listed in Present.
class RecordingStarts : public TProcessStarter {
public:
  bool StartDetached(const QString &program, const QStringList &arguments) override {
    // trimmed drops the trailing space that an empty argument list would leave.
    Started << (program + ' ' + arguments.join(' ')).trimmed();
    return true;
  }
  QString FindExecutable(const QString &name) override {
    return Present.contains(name) ? "/usr/bin/" + name : QString();
  }
  QStringList Started, Present;
};
} // namespace

// Yes to "change the system time zone?" sets the home's zone through the desktop's
// time service; when the service refuses or is missing the desktop's date and
// time settings open; with neither, the message says why nothing changed.
TEST_F(LocationPageTest, YesToTheZoneQuestionSetsTheHomesZoneOrSaysWhy) {
  // The time service is reached through a private bus, so the system's own service is never
  // called. The test is skipped where no bus can be started.
  TPrivateBus bus;
  if (!bus.Started())
    GTEST_SKIP() << "dbus-daemon is not installed: no private bus for the time service";
  const QDBusConnection client = bus.Connect(QStringLiteral("program"));
  // The program's time-service bus and process starter are set globally, so both are set back to
  // nullptr at the end.
  SetTimeServiceBus(&client);
  RecordingStarts starts;
  SetProcessStarter(&starts);
  // A PC on UTC matches neither Tokyo nor Hong Kong, so each Use asks the zone question.
  PcZone.Set("UTC");
  ASSERT_EQ(Create(), -1);

  struct Case {
    const char *Name;
    bool Service, Refuses, SettingsApp;
    const char *Call, *Started, *Message;
  } const cases[] = {
      {"service sets the zone", true, false, true, "SetTimezone Asia/Tokyo true", "", ""},
      {"service refuses", true, true, true, "SetTimezone Asia/Hong_Kong true",
       "/usr/bin/gnome-control-center datetime", ""},
      {"no service", false, false, true, "", "/usr/bin/gnome-control-center datetime", ""},
      {"nothing", false, false, false, "", "",
       "Date and Time settings are not available on this system.\r"
       "The system has no time service (org.freedesktop.timedate1).\r"
       "Install GNOME Settings, System Settings or the Xfce date and time settings to use "
       "them."},
  };
  // The home alternates between Tokyo and Hong Kong, because choosing the current home again is
  // refused.
  bool tokyo = true;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    std::unique_ptr<TFakeTimeService> service;
    if (c.Service) {
      service = std::make_unique<TFakeTimeService>(bus);
      if (c.Refuses)
        service->Refuse("org.freedesktop.DBus.Error.AccessDenied", "Permission denied");
    }
    starts.Started.clear();
    starts.Present = c.SettingsApp ? QStringList{"gnome-control-center"} : QStringList{};
    Dialogs.Shown.clear();
    // Ok answers the new-home message, Shown[0]. Yes answers the zone question, Shown[1].
    Dialogs.Answer(TMsgResult::Ok);
    Dialogs.Answer(TMsgResult::Yes);
    tokyo ? Form->Test81Click() : Form->Test11Click(); // Tokyo, Hong Kong: no PC zone of theirs
    tokyo = !tokyo;
    ASSERT_GE(Dialogs.Shown.size(), 2);
    EXPECT_TRUE(Dialogs.Shown[1].Text.contains("change the system time zone?"));
    EXPECT_EQ(service ? service->Calls().join('|') : QString(), c.Call);
    EXPECT_EQ(starts.Started.join('|'), c.Started);
    // Only the case with neither the service nor a settings program shows a third message.
    EXPECT_EQ(Dialogs.Shown.size() > 2 ? Dialogs.Shown[2].Text : QString(), c.Message);
  }
  SetProcessStarter(nullptr);
  SetTimeServiceBus(nullptr);
}

// The zone change waits for the time service's answer (the user may be typing the
// password) as Set Time does: the window is served and its clocks run, and a key
// pressed meanwhile does not reach it; the answer is what then counts.
TEST_F(LocationPageTest, TheZoneChangeWaitsWithTheClocksRunningAndTheKeysHeld) {
  TPrivateBus bus;
  if (!bus.Started())
    GTEST_SKIP() << "dbus-daemon is not installed: no private bus for the time service";
  const QDBusConnection client = bus.Connect(QStringLiteral("program"));
  SetTimeServiceBus(&client);
  RecordingStarts starts;
  SetProcessStarter(&starts);
  PcZone.Set("UTC");
  ASSERT_EQ(Create(), -1);
  // With the caption clock on, the title shows the time, and the ticks record it.
  Form->CaptionClock = true;
  TFakeTimeService service(bus);
  // Generous: it answers of itself only when the window stood still.
  service.HoldAnswers(5000);

  // Counts the key presses that reach the window. It returns false, so it never stops an event.
  class TKeysSeen : public QObject {
  public:
    int Presses = 0;

  protected:
    bool eventFilter(QObject *, QEvent *event) override {
      if (event->type() == QEvent::KeyPress)
        ++Presses;
      return false;
    }
  } keys;
  Form->installEventFilter(&keys);
  QStringList captions, clockTimes;
  int pressesDuring = -1;
  QTimer ticks;
  // This timer fires only while the event loop runs inside Test81Click's wait. Each tick that
  // finds a call waiting moves the clock one second and records the title. After three titles the
  // service answers, and later ticks return at once.
  QObject::connect(&ticks, &QTimer::timeout, [&] {
    if (service.Waiting() == 0)
      return;
    Clock.Advance(1000);
    Form->Timer1Timer();
    captions << Form->windowTitle();
    // The caption shows the new home's time: its minutes and seconds are the clock's.
    clockTimes << Clock.Now().toString(QStringLiteral(":mm:ss"));
    // One key is sent on the first tick. A count still at 0 shows it was held back from the
    // window.
    if (pressesDuring < 0) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
      QApplication::sendEvent(Form.get(), &press);
      pressesDuring = keys.Presses;
    }
    if (captions.size() >= 3)
      service.Answer();
  });
  Dialogs.Answer(TMsgResult::Ok);
  Dialogs.Answer(TMsgResult::Yes);
  // The timer starts before Test81Click because that call returns only after the service answers.
  ticks.start(1);
  Form->Test81Click(); // Tokyo
  ticks.stop();

  // Exactly three titles: the answer comes on the third tick, and no tick records after it.
  ASSERT_EQ(captions.size(), 3) << "the window was not served while the service kept its answer";
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(captions[i].contains(clockTimes[i] + QLatin1Char(' ')))
        << captions[i].toStdString() << " / " << clockTimes[i].toStdString();
  EXPECT_EQ(pressesDuring, 0) << "a key pressed during the wait reached the window";
  EXPECT_EQ(service.Calls(), QStringList{"SetTimezone Asia/Tokyo true"});
  EXPECT_EQ(service.PromptsAllowed(), QList<bool>{true});
  // Set: nothing else opened, no message.
  EXPECT_TRUE(starts.Started.isEmpty());
  // Only the new-home message and the zone question were shown.
  EXPECT_EQ(Dialogs.Shown.size(), 2);
  // After the wait the keys reach the window again.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(Form.get(), &press);
  EXPECT_EQ(keys.Presses, 1);
  Form->removeEventFilter(&keys);
  SetProcessStarter(nullptr);
  SetTimeServiceBus(nullptr);
}

// The zone question after "Use" asks whenever the PC's clock and the new home's
// part at some time of the coming year: a PC on Brisbane time for a home in
// Sydney, or on UTC for London, is asked as well as one in another standard time.
TEST_F(LocationPageTest, UseAsksAboutTheZoneWheneverTheClocksPartWithinTheYear) {
  struct Case {
    const char *PcZone;
    // Pointer to the favourites-menu handler that makes the home.
    void (TForm1::*Use)();
    const char *Home;
    bool Asks;
  } const cases[] = {
      // In order, each home another than the one before (the home itself is refused).
      {"Australia/Brisbane", &TForm1::Test71Click, "Sydney", true},
      {"UTC", &TForm1::Test21Click, "London", true},
      {"Europe/Berlin", &TForm1::Test61Click, "Paris", false},
      {"Asia/Tokyo", &TForm1::Test21Click, "London", true},
      {"Australia/Sydney", &TForm1::Test71Click, "Sydney", false},
      {"Europe/London", &TForm1::Test21Click, "London", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.Home) + " on a PC in " + c.PcZone);
    PcZone.Set(c.PcZone);
    // Set on 14 December 2026 at 05:47 UTC, read in the PC's zone. From there the coming year
    // includes the summer months when Sydney and London change their clocks.
    Clock.Set(QDateTime(QDate(2026, 12, 14), QTime(5, 47), Qt::UTC).toLocalTime());
    ASSERT_EQ(Create(), -1);
    Dialogs.Shown.clear();
    Dialogs.Answer(TMsgResult::Ok);
    // No to the zone question, so the PC's zone stays as set for this case.
    Dialogs.Answer(TMsgResult::No);
    (Form.get()->*c.Use)();
    ASSERT_GE(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith(
        QStringLiteral("New home location for Veltrano chosen!\r") + c.Home))
        << Dialogs.Shown[0].Text.toStdString();
    const bool asked =
        Dialogs.Shown.size() > 1 && Dialogs.Shown[1].Text.contains("change the system time zone?");
    EXPECT_EQ(asked, c.Asks);
  }
}

// The menu's "Set Date/Time ..." on a desktop without date and time settings.
TEST_F(LocationPageTest, SetDateTimeWithoutSettingsSaysSo) {
  RecordingStarts starts;
  SetProcessStarter(&starts);
  ASSERT_EQ(Create(), -1);
  Dialogs.Shown.clear();
  Form->SetDateTime1Click();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text,
            "Date and Time settings are not available on this system.\r"
            "Install GNOME Settings, System Settings or the Xfce date and time settings to use "
            "them.");
  // With a settings program now found, the menu item starts it on its date and time page instead
  // of showing the message.
  starts.Present << "systemsettings";
  Form->SetDateTime1Click();
  EXPECT_EQ(starts.Started, QStringList{"/usr/bin/systemsettings kcm_clock"});
  SetProcessStarter(nullptr);
}
