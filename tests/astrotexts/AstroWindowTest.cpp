// The sun and moon texts, the moon-phase displays, the moon picture and the
// astronomy options on the real main window, through the built astronomy
// library. Reference times are a published almanac's, to the minute.
#include "app/AstroLibrary.h"
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "astronomy/LibraryAstroEntries.h"
#include "astronomy/MoonPage.h"
#include "astronomy/MoonPhaseTexts.h"
#include "astronomy/SunMoonTexts.h"
#include "platform/Clock.h"
#include "platform/PathResolver.h"
#include "platform/ProcessEnd.h"
#include "platform/UrlOpener.h"
#include "support/AstroLibraryLoad.h"
#include "support/CalendarPageControls.h"
#include "support/MoonSlotControls.h"
#include "support/OptionsPageControls.h"
#include "support/PageControls.h"
#include "support/PcZone.h"
#include "support/RecordingUrls.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace CalendarControls;
using namespace OptionsControls;

namespace {

// Longitude is positive to the west, so the places east of Greenwich have negative values. Zone is
// the number of hours added to UTC, for example 10 for Sydney.
struct TPlace {
  const char *city, *country;
  double latitude, longitude, zone; // longitude WEST positive
};
const TPlace kLondon{"London", "United Kingdom", 51.5074, 0.1278, 0};
const TPlace kTromso{"Tromso", "Norway", 69.6492, -18.9553, 1};
const TPlace kLongyearbyen{"Longyearbyen", "Svalbard", 78.2232, -15.6267, 1};
const TPlace kSydney{"Sydney", "Australia", -33.8688, -151.2093, 10};

// Minutes of "hh:mm" at `at` in `text`.
int MinutesAt(const QString &text, int at) {
  // This reads a two-digit hour at `at` and two-digit minutes three characters later. In "Sunrise:
  // 04:43, …" the time starts at 9, giving 4·60 + 43 = 283. Transit starts at 25 and Sunset at 40.
  return text.mid(at, 2).toInt() * 60 + text.mid(at + 3, 2).toInt();
}

// sendEvent delivers the press synchronously to the widget's handler, with no event loop. The same
// button is passed as both the button and the button mask.
void Press(QWidget *widget, Qt::MouseButton button) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                    button, button, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
}

class AstroWindowTest : public ::testing::Test {
protected:
  // Every test needs the loaded astronomy library, so a failure here stops the whole suite at
  // once.
  static void SetUpTestSuite() { ASSERT_TRUE(AstroLibraryLoaded()); }

  // The clock, process-end and URL-opener doubles are installed before the form is built, so the
  // form uses them from its construction onward. TearDown removes them in reverse order, after the
  // form is destroyed.
  void SetUp() override {
    ASSERT_TRUE(Folder.IsValid());
    SetClock(&Clock);
    SetProcessEnd(&End);
    SetUrlOpener(&Opener);
    Form = std::make_unique<TForm1>();
    Form->ProgramFolder = Folder.Path();
    Form->NaturePack = 1; // the day view's month pictures
    Form->Settings().SetUse24HourClock(true);
    // Home() clears ShownYearDaylight, so the summer-time days must be assigned after it, as the
    // next line does.
    Home(kLondon);
    // 2024's summer time in London: 31 March (day 91) to 27 October (day 301).
    Form->ShownYearDaylight = {91, 301};
    // Each phase mark is loaded into a fixed index. The panel and slot checks compare pictures
    // against MoonPhaseMarks[kMoon…] entries from this array.
    const QString shipped = TempProgramFolder::ShippedData() + "/Backgrounds/";
    const char *marks[8] = {"MOON1.BMP", "MOON1b.BMP", "MOON2.BMP",  "MOON2b.BMP",
                            "MOON3.BMP", "MOON4.BMP",  "MOON4b.BMP", "MOON5.BMP"};
    for (int i = 0; i < 8; ++i)
      Form->MoonPhaseMarks[i] = QImage(shipped + marks[i]);
  }

  void TearDown() override {
    Form.reset();
    SetUrlOpener(nullptr);
    SetProcessEnd(nullptr);
    SetClock(nullptr);
  }

  // Home() copies the current HomeLocation and changes only latitude, longitude, zone, daylight
  // type, city and country before committing it through Home().Set. It empties ShownYearDaylight
  // so one place's summer-time days never carry over to another.
  void Home(const TPlace &place, int daylightType = 0) {
    THomeLocation home = Form->HomeLocation;
    home.HomeLatitude = place.latitude;
    home.HomeLongitude = place.longitude;
    home.HomeTimeZone = place.zone;
    home.DaylightType = daylightType;
    Form->ShownYearDaylight = {};
    home.HomeRecord[LocationLine::City] = QString::fromLatin1(place.city);
    home.HomeRecord[LocationLine::Country] = QString::fromLatin1(place.country);
    Form->Home().Set(home);
  }

  void ShowMonth(int month, int year) {
    Form->ShownMonth = month;
    Form->ShownYear = year;
  }

  // The PC keeps UTC, the home's offset, whatever zone the runner is in; set
  // before the clock, whose reading is the PC's local time.
  TPcZone PcZone{"UTC"};
  TempProgramFolder Folder;
  // The clock is fixed at Saturday 10:00. The right-button month jump and the real-time toggle's
  // date line rely on this reading.
  TFixedClock Clock{QDateTime(QDate(2024, 3, 2), QTime(10, 0, 0))};
  TScriptedDialogs Dialogs;
  TTestProcessEnd End;
  TRecordingUrls Opener;
  // The form is held by a pointer so that TearDown can destroy it before removing the hooks it
  // uses.
  std::unique_ptr<TForm1> Form;
};

} // namespace

// ------------------------------------------------------------------ the Sun

TEST_F(AstroWindowTest, SunRiseTransitAndSetOfLondonAgainstTheAlmanac) {
  // The expected times are minutes on the local clock, compared within one minute. The azimuths
  // are whole degrees, compared within one.
  struct Case {
    int day, month;
    int rise, transit, set; // minutes of the London clock
    int riseAzimuth, setAzimuth;
  };
  const Case cases[] = {
      {21, 6, 4 * 60 + 43, 13 * 60 + 2, 21 * 60 + 21, 49, 311}, // summer time
      {21, 12, 8 * 60 + 4, 11 * 60 + 58, 15 * 60 + 53, 129, 231},
  };
  const QRegularExpression format(
      QStringLiteral("^Sunrise: \\d\\d:\\d\\d, Transit: \\d\\d:\\d\\d, Sunset: \\d\\d:\\d\\d$"));
  for (const Case &c : cases) {
    // Kind 1 asks for the long "Sunrise: …, Transit: …, Sunset: …" form that MinutesAt reads by
    // fixed offsets. That is why the format is matched first.
    const TSunTexts t = Form->SunRiseSetText(0, c.day, c.month, 2024, 1);
    ASSERT_TRUE(format.match(t.SunText).hasMatch()) << t.SunText.toStdString();
    EXPECT_TRUE(t.Normal);
    EXPECT_NEAR(MinutesAt(t.SunText, 9), c.rise, 1) << t.SunText.toStdString();
    EXPECT_NEAR(MinutesAt(t.SunText, 25), c.transit, 1) << t.SunText.toStdString();
    EXPECT_NEAR(MinutesAt(t.SunText, 40), c.set, 1) << t.SunText.toStdString();
    EXPECT_NEAR(t.RiseAzimuthText.toInt(), c.riseAzimuth, 1);
    EXPECT_NEAR(t.SetAzimuthText.toInt(), c.setAzimuth, 1);
  }
  // On the 12-hour clock, kind 2 gives the compact form. In it, rise and set have no leading zero,
  // transit is zero-padded, and the fields are separated by two blanks.
  Form->Settings().SetUse24HourClock(false);
  const TSunTexts compact = Form->SunRiseSetText(0, 21, 6, 2024, 2);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^4:4\\d am  01:0\\d pm  9:2\\d pm$"))
                  .match(compact.SunText)
                  .hasMatch())
      << compact.SunText.toStdString();
}

// HomeUkFlag lives on the shared HomeLocation. The sun text for the changeover day sets it, a moon
// call on a day without summer time leaves it, and the sun text for the next day clears it. The
// order of calls matters.
TEST_F(AstroWindowTest, TheFirstDayOfSummerTimeSetsTheSpringFlagOfLondon) {
  Form->SunRiseSetText(0, 31, 3, 2024, 1);
  EXPECT_EQ(Form->HomeLocation.HomeUkFlag, 1);
  Form->MoonRiseSetText(0, 15, 1, 2024, true); // no summer time: kept
  EXPECT_EQ(Form->HomeLocation.HomeUkFlag, 1);
  Form->SunRiseSetText(0, 1, 4, 2024, 1);
  EXPECT_EQ(Form->HomeLocation.HomeUkFlag, 0);
}

// With daylight type 2 at this latitude, kind 1 gives full sentences and kind 2 gives one word.
// Neither counts as Normal.
TEST_F(AstroWindowTest, PolarDayAndNight) {
  Home(kTromso, 2);
  struct Case {
    int day, month, kind;
    const char *text;
  };
  const Case cases[] = {{21, 6, 1, "Sun always above the horizon!"},
                        {21, 6, 2, "Above"},
                        {21, 12, 1, "Sun always below the horizon!"},
                        {21, 12, 2, "Below"}};
  for (const Case &c : cases) {
    const TSunTexts t = Form->SunRiseSetText(0, c.day, c.month, 2024, c.kind);
    EXPECT_EQ(t.SunText.toStdString(), c.text);
    EXPECT_FALSE(t.Normal);
  }
  // The Mini-View's day click.
  Form->MiniViewMonth = 6;
  Form->MiniViewYear = 2024;
  Form->JulianSunAstronomy(21);
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::QZOriginalPage, "Label448")->text(),
            QStringLiteral("Sun constantly above horizon!"));
  Form->MiniViewMonth = 12;
  Form->JulianSunAstronomy(21);
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::QZOriginalPage, "Label448")->text(),
            QStringLiteral("Sun constantly below horizon!"));
  // A favourite there: "Above" and no twilight.
  const int summer = int(std::lround(kTromso.zone * 3600)) + 3600;
  // The last argument picks which entry of LocationSunFractions is written, as the favourites test
  // further down shows with entry 4.
  const TLocationSunTexts fav = Form->LocationSunTimesOnClock(
      0, 21, 6, 2024, kTromso.latitude, kTromso.longitude, kTromso.zone,
      [summer](const QDateTime &) { return summer; }, 2, 3);
  EXPECT_EQ(fav.SunText, QStringLiteral("Above"));
  EXPECT_TRUE(fav.TwilightText.isEmpty());
}

// Only days with status 1 are checked. Each branch must be seen more than three times in the
// month, so neither the above-horizon texts nor the below-horizon texts go unchecked.
TEST_F(AstroWindowTest, TheMoonUpOrDownAllDayFarNorth) {
  Home(kLongyearbyen, 2);
  int above = 0, below = 0;
  for (int day = 1; day <= 31; ++day) {
    const TMoonTexts t = Form->MoonRiseSetText(0, day, 1, 2024, true);
    if (t.Status != 1)
      continue;
    EXPECT_FALSE(t.Normal);
    // The above case checks Short and the below case checks Medium, and both check Long.
    if (t.Raw.Above) {
      ++above;
      EXPECT_EQ(t.Short, QStringLiteral("* Constantly Above Horizon *"));
      EXPECT_EQ(t.Long, QStringLiteral("*** Moon Constantly Above The Horizon! ***"));
    } else {
      ++below;
      EXPECT_EQ(t.Medium, QStringLiteral("* Constantly Below Horizon *"));
      EXPECT_EQ(t.Long, QStringLiteral("*** Moon Constantly Below The Horizon! ***"));
    }
  }
  EXPECT_GT(above, 3);
  EXPECT_GT(below, 3);
}

// ------------------------------------------------------------------ the Moon

TEST_F(AstroWindowTest, MoonTextsOfAMonthInLondon) {
  const QString t = QStringLiteral("(\\d\\d:\\d\\d|N/A)");
  const QRegularExpression riseFirst(
      QStringLiteral("^Moonrise: %1, Transit: %1, Moonset: %1$").arg(t));
  const QRegularExpression setFirst(
      QStringLiteral("^Moonset: %1, Moonrise: %1, Transit: %1$").arg(t));
  const QRegularExpression transitFirst(
      QStringLiteral("^Transit: %1, (Moonrise: %1, Moonset|Moonset: %1, Moonrise): %1$").arg(t));
  const QRegularExpression rejected(
      QStringLiteral("^(Moonrise|Moonset): %1, (Moonrise|Moonset): %1,  Transit: N/A$").arg(t));
  for (int day = 1; day <= 31; ++day) {
    const TMoonTexts m = Form->MoonRiseSetText(0, day, 1, 2024, true);
    const std::string text = m.Long.toStdString();
    switch (m.Status) {
    case 0:
      EXPECT_TRUE(riseFirst.match(m.Long).hasMatch()) << text;
      break;
    case 2:
      EXPECT_TRUE(setFirst.match(m.Long).hasMatch()) << text;
      break;
    default:
      EXPECT_TRUE(transitFirst.match(m.Long).hasMatch() || rejected.match(m.Long).hasMatch())
          << text;
    }
    // Normal is false exactly when the text reports no transit. This ties the flag to the text on
    // each of the 31 days.
    EXPECT_EQ(m.Normal, !m.Long.contains(QStringLiteral("Transit: N/A"))) << text;
  }
  // 25 January 2024, the full moon: up in the late afternoon, down in the morning.
  const TMoonTexts full = Form->MoonRiseSetText(0, 25, 1, 2024, true);
  EXPECT_EQ(full.Status, 2) << full.Long.toStdString();
  // At the full moon the set comes first, in the early hours, so the text starts "Moonset: 0".
  EXPECT_TRUE(full.Long.startsWith(QStringLiteral("Moonset: 0"))) << full.Long.toStdString();
}

// Days up to the 28th keep every month in range. Only status 3 or 4 with a transit hour of 0 is
// counted, and there must be more than three such days for the check to mean anything.
TEST_F(AstroWindowTest, AMidnightTransitInTheSouthernSkyIsKept) {
  // At Sydney the Moon culminates in the north; its transits just after
  // midnight are real and stay in the texts.
  Home(kSydney, 2);
  int midnightTransits = 0;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 28; ++day) {
      const TMoonTexts m = Form->MoonRiseSetText(0, day, month, 2024, true);
      if ((m.Status != 3 && m.Status != 4) || m.Raw.TransitHour != 0)
        continue;
      ++midnightTransits;
      EXPECT_TRUE(m.Normal) << month << "/" << day << " " << m.Long.toStdString();
      EXPECT_TRUE(m.Long.startsWith(QStringLiteral("Transit: 00:"))) << m.Long.toStdString();
    }
  EXPECT_GT(midnightTransits, 3);
}

// ------------------------------------------------------------------ phases

TEST_F(AstroWindowTest, TheCalendarPagesPhasePanelForJanuary2024) {
  // Home is zone 0 with no summer time in January, so the published UT times are also the expected
  // clock times.
  ShowMonth(1, 2024);
  Form->MoonPhaseDisplayA();
  // Published phases (UT): last quarter 4th 03:30, new 11th 11:57, first
  // quarter 18th 03:52, full 25th 17:54.
  struct Row {
    const char *date;
    int minutes;
    int mark;
  };
  const Row rows[] = {{"04  Jan at  ", 3 * 60 + 30, kMoon2b},
                      {"11  Jan at  ", 11 * 60 + 57, kMoon4b},
                      {"18  Jan at  ", 3 * 60 + 52, kMoon1b},
                      {"25  Jan at  ", 17 * 60 + 54, kMoon3}};
  // "04  Jan at  " is 12 characters, so MinutesAt reads the time at position 12. All four phases
  // of this month fall on a Thursday.
  for (int i = 0; i < 4; ++i) {
    const QString date = PanelDateLabel(*Form, i)->text();
    EXPECT_TRUE(date.startsWith(QString::fromLatin1(rows[i].date))) << date.toStdString();
    EXPECT_NEAR(MinutesAt(date, 12), rows[i].minutes, 1) << date.toStdString();
    EXPECT_EQ(PanelWeekdayLabel(*Form, i)->text(), QStringLiteral("Thu"));
    EXPECT_EQ(PanelPhaseImage(*Form, i)->pixmap().toImage(),
              QPixmap::fromImage(Form->MoonPhaseMarks[rows[i].mark]).toImage());
  }
  // Panel 5 stays empty for a four-phase month and shows the kMoon5 mark.
  EXPECT_TRUE(PanelDateLabel(*Form, 4)->text().isEmpty());
  EXPECT_TRUE(PanelWeekdayLabel(*Form, 4)->text().isEmpty());
  EXPECT_EQ(PanelPhaseImage(*Form, 4)->pixmap().toImage(),
            QPixmap::fromImage(Form->MoonPhaseMarks[kMoon5]).toImage());
}

// The slots are numbered k from 1, while the label helpers are indexed from 0. Each row of five
// slots holds one month. SlotDate(k) holds day, month and year, and a day of 0 marks an empty
// slot.
TEST_F(AstroWindowTest, TheMoonPhasesPageFillsItsSlotsAndJumpsToTheirDates) {
  ShowMonth(1, 2024);
  Form->Moon().MoonPhaseDisplayB();
  // January, February and March 2024 have four phases each.
  for (int row = 0; row < 3; ++row)
    for (int line = 0; line < 5; ++line) {
      const int k = 5 * row + line + 1;
      const bool filled = line < 4;
      EXPECT_EQ(MoonSlotPhaseLabel(*Form, k - 1)->text().isEmpty(), !filled) << k;
      EXPECT_EQ(Form->Moon().SlotDate(k)[0] != 0, filled) << k;
      // Only filled slots get the hand cursor, which marks them as clickable.
      EXPECT_EQ(MoonSlotDateLabel(*Form, k - 1)->cursor().shape(),
                filled ? Qt::PointingHandCursor : Qt::ArrowCursor)
          << k;
      if (filled) {
        EXPECT_EQ(Form->Moon().SlotDate(k)[1], row + 1);
        EXPECT_EQ(Form->Moon().SlotDate(k)[2], 2024);
        // The labels end on their fixed right edges.
        EXPECT_EQ(MoonSlotPhaseLabel(*Form, k - 1)->geometry().right() + 1, 248);
        EXPECT_EQ(MoonSlotYearLabel(*Form, k - 1)->geometry().right() + 1, 447);
      }
    }
  EXPECT_EQ(MoonSlotPhaseLabel(*Form, 1)->text(), QStringLiteral("New Moon: "));
  EXPECT_EQ(MoonSlotDateLabel(*Form, 1)->text(), QStringLiteral("11  Jan"));
  EXPECT_TRUE(MoonSlotYearLabel(*Form, 1)->text().startsWith(QStringLiteral("2024  at  11:5")));

  Form->PageControl1->setCurrentIndex(TForm1::MoonPage);
  // Pressing a filled slot sets the date picker to its date, switches to the calendar page and
  // moves ShownDay to that day.
  Press(MoonSlotWeekdayLabel(*Form, 1), Qt::LeftButton); // M40: slot 2
  EXPECT_EQ(DateTimePicker1(*Form)->date(), QDate(2024, 1, 11));
  EXPECT_EQ(Form->PageControl1->currentIndex(), TForm1::CalendarPage);
  EXPECT_EQ(Form->ShownDay, 11); // the day view followed
  // An empty slot selects nothing.
  Form->PageControl1->setCurrentIndex(TForm1::MoonPage);
  // Slot 5 is empty in this month, so the date and the page both stay as they were.
  Form->Moon().SelectMoonWindow(5);
  EXPECT_EQ(DateTimePicker1(*Form)->date(), QDate(2024, 1, 11));
  EXPECT_EQ(Form->PageControl1->currentIndex(), TForm1::MoonPage);
}

// With the 12-hour clock the year and time are longer than their column: they
// start a blank after the date ("Dec 2026", never "Dec2026"), on the three
// months' page and on the full moons' alike.
TEST_F(AstroWindowTest, TheYearStandsApartFromTheDateWithTheTwelveHourClock) {
  // With the 12-hour clock the year label also carries " am" or " pm", which the last check below
  // confirms.
  Form->Settings().SetUse24HourClock(false);
  ShowMonth(12, 2026);
  for (const bool fullMoons : {false, true}) {
    if (fullMoons)
      Form->Moon().MoonPhaseDisplayC();
    else
      Form->Moon().MoonPhaseDisplayB();
    for (int k = 1; k <= 15; ++k) {
      const QLabel *date = MoonSlotDateLabel(*Form, k - 1), *year = MoonSlotYearLabel(*Form, k - 1);
      if (year->text().isEmpty())
        continue;
      // dateEnd is where the drawn date text ends. yearText is where the right-aligned year text
      // begins inside its label. Both the label edges and the drawn texts must be at least one
      // blank apart.
      const int dateEnd = date->x() + date->fontMetrics().horizontalAdvance(date->text());
      const int blank = year->fontMetrics().horizontalAdvance(QLatin1Char(' '));
      const int yearText =
          year->x() + year->width() - year->fontMetrics().horizontalAdvance(year->text());
      EXPECT_GE(year->x(), date->geometry().right() + 1 + blank)
          << (fullMoons ? "full moons, " : "three months, ") << "slot " << k << ": "
          << date->text().toStdString() << "|" << year->text().toStdString();
      EXPECT_GE(yearText, dateEnd + blank) << "slot " << k;
      EXPECT_TRUE(year->text().contains(QStringLiteral(" am")) ||
                  year->text().contains(QStringLiteral(" pm")))
          << year->text().toStdString();
    }
  }
}

TEST_F(AstroWindowTest, TheMonthPictureShowsTodaysMonthsOnItsRightButton) {
  // The shown month is far from the clock's so that the jump can be seen.
  ShowMonth(7, 2025);
  Form->Moon().MoonPhaseDisplayB();
  Press(PageControl<QLabel>(*Form, TForm1::MoonPage, "Image8"),
        Qt::RightButton); // the clock reads 2 March 2024
  // A right press on Image8 resets to the clock's month. The first row then holds that month, and
  // slot 11, the first line of the third row, holds the month two later.
  EXPECT_EQ(DateTimePicker1(*Form)->date(), QDate(2024, 3, 2));
  EXPECT_EQ(Form->Moon().SlotDate(1)[1], 3);
  EXPECT_EQ(Form->Moon().SlotDate(1)[2], 2024);
  EXPECT_EQ(Form->Moon().SlotDate(11)[1], 5);
}

TEST_F(AstroWindowTest, EmptyLinesLoseTheHandAndGetItBackInALongerMonth) {
  // The first month with three phases and the first with five, from 2024 on.
  const TLibraryAstroEntries lib(AstroLibHandle());
  // The months are found with the library, not hard-coded: the first month from 2024 with three
  // phases and the first with five. The search stops once both are found, or at 2040.
  const TPhaseSettings settings{Form->AstroHome(), 0, true};
  QDate three, five;
  for (QDate m(2024, 1, 1); m.year() < 2040 && (!three.isValid() || !five.isValid());
       m = m.addMonths(1)) {
    const int count = MonthPhases(lib, settings, m.month(), m.year()).Count;
    if (count == 3 && !three.isValid())
      three = m;
    if (count == 5 && !five.isValid())
      five = m;
  }
  ASSERT_TRUE(three.isValid());
  ASSERT_TRUE(five.isValid());

  ShowMonth(three.month(), three.year());
  Form->Moon().MoonPhaseDisplayB();
  // In a three-phase month, slots 4 and 5 are empty. They have no text, an arrow cursor, a day of
  // 0 and the kMoon5 picture.
  for (int k : {4, 5}) {
    EXPECT_TRUE(MoonSlotPhaseLabel(*Form, k - 1)->text().isEmpty());
    EXPECT_EQ(MoonSlotPhaseLabel(*Form, k - 1)->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(Form->Moon().SlotDate(k)[0], 0);
    EXPECT_EQ(MoonSlotImage(*Form, k - 1)->pixmap().toImage(),
              QPixmap::fromImage(Form->MoonPhaseMarks[kMoon5]).toImage());
  }
  ShowMonth(five.month(), five.year());
  Form->Moon().MoonPhaseDisplayB();
  // A later five-phase month fills the same slots again and gives them back the hand cursor.
  for (int k : {4, 5}) {
    EXPECT_FALSE(MoonSlotPhaseLabel(*Form, k - 1)->text().isEmpty());
    EXPECT_EQ(MoonSlotPhaseLabel(*Form, k - 1)->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Form->Moon().SlotDate(k)[1], five.month());
  }
}

TEST_F(AstroWindowTest, TheFullMoonsOfAYearWithThirteenAndOfOneWithTwelve) {
  // The full moons page depends on the year only. In a year with 13 full moons, the slots are
  // filled as 4 + 4 + 5: slots 5 and 10 are empty and the thirteenth takes slot 15.
  ShowMonth(6, 2023); // full moons on 1 and 31 August
  Form->Moon().MoonPhaseDisplayC();
  for (int k = 1; k <= 15; ++k) {
    const bool empty = k == 5 || k == 10;
    EXPECT_EQ(MoonSlotPhaseLabel(*Form, k - 1)->text().isEmpty(), empty) << k;
    EXPECT_EQ(Form->Moon().SlotDate(k)[0] == 0, empty) << k;
    if (!empty) {
      EXPECT_EQ(MoonSlotPhaseLabel(*Form, k - 1)->text(), QStringLiteral("Full Moon: "));
    }
  }
  // Index 8 is slot 9, the first full moon of August. Index 10 is slot 11, the second.
  EXPECT_EQ(MoonSlotDateLabel(*Form, 8)->text(), QStringLiteral("01 Aug"));
  EXPECT_EQ(MoonSlotDateLabel(*Form, 10)->text(), QStringLiteral("31 Aug"));
  EXPECT_EQ(MoonSlotDateLabel(*Form, 10)->x(), 284);
  EXPECT_EQ((Form->Moon().SlotDate(15)), (std::array<int, 3>{27, 12, 2023}));

  ShowMonth(6, 2024);
  Form->Moon().MoonPhaseDisplayC();
  // With 12 full moons, slot 15 stays empty as well, and the year's last full moon is in slot 14.
  EXPECT_TRUE(MoonSlotPhaseLabel(*Form, 14)->text().isEmpty());
  EXPECT_EQ(Form->Moon().SlotDate(15)[0], 0);
  EXPECT_EQ((Form->Moon().SlotDate(14)), (std::array<int, 3>{15, 12, 2024}));
}

TEST_F(AstroWindowTest, NextPhaseAndTheMoonsAge) {
  // 4 January 2024 at 03:30: the last quarter has just passed.
  TNextPhase next = Form->NextMoonPhasesText(0, 4, 1, 2024, 3, 30);
  EXPECT_TRUE(
      next.Text.startsWith(QStringLiteral("Next Phase - New Moon:  Thu,  11  Jan  at  11:5")))
      << next.Text.toStdString();
  EXPECT_EQ(next.QuarterName, QStringLiteral("Last Quarter"));
  // Half an hour earlier the last quarter is still ahead, so QuarterName names the full moon
  // before it.
  next = Form->NextMoonPhasesText(0, 4, 1, 2024, 3, 0);
  EXPECT_TRUE(next.Text.startsWith(QStringLiteral("Next Phase - Last Quarter:  Thu,  4  Jan")));
  EXPECT_EQ(next.QuarterName, QStringLiteral("Full Moon"));

  // 10 January 2024, 12:00: the new moon of 12 December 23:32 is the latest.
  Clock.Set(QDateTime(QDate(2024, 1, 10), QTime(12, 0, 30)));
  // From the 12th at 23:32 to the 9th at 23:32 is 19 + 9 = 28 days. Another 12 h 28 min brings it
  // to 12:00 on the 10th.
  const TMoonAge age = Form->NextMoonPhaseDates(10, 1, 2024, 12, 0);
  EXPECT_EQ(age.Days, 28);
  EXPECT_NEAR(age.Hours * 60 + age.Minutes, 12 * 60 + 28, 1);
}

// The window keeps the month phase lists it asked the library for; every answer
// must still be the library's own for that month, clock kind and home.
TEST_F(AstroWindowTest, KeptPhaseMonthsAnswerAsTheLibrary) {
  struct TCall {
    int day, month, year, hour, minute;
    bool use24Hour;
    double zone;
  };
  // Clock kind, zone and minute change between calls, and the first and fourth calls repeat at the
  // end. A month list kept from an earlier call must never answer for different settings.
  const TCall calls[] = {
      {4, 1, 2024, 3, 30, true, 0},    {4, 1, 2024, 3, 31, true, 0}, {31, 1, 2024, 23, 59, true, 0},
      {1, 2, 2024, 0, 0, true, 0},     {1, 2, 2024, 0, 1, false, 0}, {1, 2, 2024, 0, 2, false, 10},
      {15, 12, 2024, 9, 0, false, 10}, {4, 1, 2024, 3, 30, true, 0}, {1, 2, 2024, 0, 0, true, 0},
  };
  for (const TCall &c : calls) {
    SCOPED_TRACE(testing::Message()
                 << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute
                 << (c.use24Hour ? " 24h" : " 12h") << " zone " << c.zone);
    Form->Settings().SetUse24HourClock(c.use24Hour);
    Form->Home().Update([&](THomeLocation &h) { h.HomeTimeZone = c.zone; });
    Clock.Set(QDateTime(QDate(c.year, c.month, c.day), QTime(c.hour, c.minute)));
    TPhaseSettings settings;
    settings.Home = Form->AstroHome();
    // The free functions get the same HomeUkFlag, clock kind and home as the window, so any
    // difference comes from the window's kept lists.
    settings.SpringChangeFlag = Form->HomeLocation.HomeUkFlag;
    settings.Use24Hour = c.use24Hour;
    const TLibraryAstroEntries lib(AstroLibHandle());
    const TNextPhase expected =
        ::NextMoonPhasesText(lib, settings, c.day, c.month, c.year, c.hour, c.minute);
    const TNextPhase got = Form->NextMoonPhasesText(0, c.day, c.month, c.year, c.hour, c.minute);
    EXPECT_EQ(got.Text.toStdString(), expected.Text.toStdString());
    EXPECT_EQ(got.QuarterName.toStdString(), expected.QuarterName.toStdString());
    // The free age function takes the form's StandardJulianDay for the moment, instead of an hour
    // and minute.
    const TMoonAge expectedAge =
        ::NextMoonPhaseDates(lib, settings, c.month, c.year, Form->StandardJulianDay());
    const TMoonAge age = Form->NextMoonPhaseDates(c.day, c.month, c.year, c.hour, c.minute);
    EXPECT_EQ(MoonAgeText(age).toStdString(), MoonAgeText(expectedAge).toStdString());
  }
}

TEST_F(AstroWindowTest, TheMoonWaxesInTheFirstHalfOfItsMonth) {
  const TLibraryAstroEntries lib(AstroLibHandle());
  // Noon on the London clock, a few days after and before the full moon of 25 January.
  EXPECT_TRUE(Form->MoonWaxingAt(lib.GregToJul(1, 2024, 20.5)));
  EXPECT_FALSE(Form->MoonWaxingAt(lib.GregToJul(1, 2024, 28.5)));
}

// ------------------------------------------------------------------ the moon picture

TEST_F(AstroWindowTest, TheMoonPictureShowsTheLitSideOfAWaxingMoon) {
  // A first argument of 1 draws the waxing picture and 0 the waning one. The picture is 103 pixels
  // square.
  Form->UpdateMoonImage(1, 50, 0);
  const QImage picture = Image1(*Form)->pixmap().toImage();
  ASSERT_EQ(picture.size(), QSize(103, 103));
  // This sums the grey level over rows 40 to 59 between two columns. It compares a band right of
  // centre with one left of centre.
  auto brightness = [&picture](int x0, int x1) {
    long sum = 0;
    for (int y = 40; y < 60; ++y)
      for (int x = x0; x < x1; ++x)
        sum += qGray(picture.pixel(x, y));
    return sum;
  };
  EXPECT_GT(brightness(60, 90), 2 * brightness(12, 42)); // lit on the right
  Form->UpdateMoonImage(0, 50, 0);
  const QImage waning = Image1(*Form)->pixmap().toImage();
  EXPECT_NE(waning, picture);
  // Drawing both pictures must not show any message.
  EXPECT_EQ(Dialogs.Shown.size(), 0);
}

// The source pictures are decoded once while their files stay as they are; a
// file replaced by another picture of the same size is read again.
TEST_F(AstroWindowTest, AChangedMoonPictureFileIsReadAgain) {
  Form->UpdateMoonImage(1, 50, 0);
  const QImage before = Image1(*Form)->pixmap().toImage();
  // A second identical call must give the same picture from the decoded sources.
  Form->UpdateMoonImage(1, 50, 0);
  EXPECT_EQ(Image1(*Form)->pixmap().toImage(), before);

  const QString lit = ResolvePath(Folder.Path() + "Moons\\Dark_blue_moon.bmp");
  QImage red(lit);
  ASSERT_FALSE(red.isNull());
  const qint64 size = QFileInfo(lit).size();
  const QDateTime modified = QFileInfo(lit).lastModified();
  // Filling the picture keeps its size and format, so the file size stays the same.
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(lit, "BMP"));
  ASSERT_EQ(QFileInfo(lit).size(), size) << "the same picture size, only the time tells";
  {
    QFile file(lit);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The modification time is moved a minute later, so the changed time is the only sign that the
    // file is different.
    ASSERT_TRUE(file.setFileTime(modified.addSecs(60), QFileDevice::FileModificationTime));
  }
  Form->UpdateMoonImage(1, 50, 0);
  const QImage after = Image1(*Form)->pixmap().toImage();
  EXPECT_NE(after, before);
  // Pixel (80, 50) is on the lit right side, so red there shows the new file was decoded.
  EXPECT_EQ(after.pixelColor(80, 50), QColor(Qt::red)) << "the lit side comes from the new file";
}

TEST_F(AstroWindowTest, AMissingMoonPictureEndsTheProgramWithItsName) {
  ASSERT_TRUE(QFile::remove(ResolvePath(Folder.Path() + "Moons\\Rightmoon.bmp")));
  // The waxing call succeeds, so the missing file is needed only for the waning picture.
  Form->UpdateMoonImage(1, 50, 0); // the waxing mask is there
  try {
    // The test process-end double throws EProcessEnded with the exit code. The FAIL is reached
    // only if no exception is thrown.
    Form->UpdateMoonImage(0, 50, 0);
    FAIL() << "the program went on";
  } catch (const EProcessEnded &ended) {
    EXPECT_EQ(ended.Code, 1);
  }
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.contains(QStringLiteral("Rightmoon.bmp")));
}

// ------------------------------------------------------------------ options and links

TEST_F(AstroWindowTest, TheListsSetTheirSettingAndAskForARefresh) {
  Form->ForceRefresh = false;
  DistanceBox(*Form)->setCurrentIndex(2);
  // setCurrentIndex alone does not emit activated, so the test emits it by hand, as a user's
  // choice would.
  emit DistanceBox(*Form)->activated(2);
  EXPECT_EQ(Form->Settings().DistanceUnit(), 2);
  EXPECT_TRUE(Form->ForceRefresh);
  Form->ForceRefresh = false;
  // Index −1 is no choice. Calling DistanceBoxChange directly must leave the unit at 2 and ask for
  // no refresh.
  DistanceBox(*Form)->setCurrentIndex(-1); // no choice changes nothing
  Form->Options().DistanceBoxChange();
  EXPECT_EQ(Form->Settings().DistanceUnit(), 2);
  EXPECT_FALSE(Form->ForceRefresh);

  TwilightBox(*Form)->setCurrentIndex(1);
  emit TwilightBox(*Form)->activated(1);
  EXPECT_EQ(Form->TwilightKind, 1);
  EXPECT_TRUE(Form->ForceRefresh);

  HoroscopeList(*Form)->setCurrentIndex(11);
  emit HoroscopeList(*Form)->activated(11);
  EXPECT_EQ(Form->StarSignChoice, 11);
}

TEST_F(AstroWindowTest, TheHomeLineTogglesRealTimeAstronomy) {
  Form->RealTimeAstronomy = false;
  CheckBox20(*Form)->setChecked(false);
  const QString title = Form->windowTitle();
  // A left press switches real-time astronomy on, ticks CheckBox20, asks for a refresh and adds
  // the home's city and country to the window title. A right press undoes this.
  Press(Label492(*Form), Qt::LeftButton);
  EXPECT_TRUE(Form->RealTimeAstronomy);
  EXPECT_TRUE(CheckBox20(*Form)->isChecked());
  EXPECT_TRUE(Form->ForceRefresh);
  EXPECT_EQ(Form->windowTitle(), title + QStringLiteral(" - London, United Kingdom"));
  Press(Label492(*Form), Qt::RightButton);
  EXPECT_FALSE(Form->RealTimeAstronomy);
  EXPECT_FALSE(CheckBox20(*Form)->isChecked());
  EXPECT_EQ(Form->windowTitle(), title);
  // Switching it off writes the present moment into the date line at once.
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::AstronomyPage, "AstroLabel4")->text(),
            QStringLiteral("Saturday, 2 March 2024 at 10:00 am"));
}

TEST_F(AstroWindowTest, LinksOpenTheirAddressesAndSayWhenNoBrowserAnswers) {
  Form->WebLinks[QStringLiteral("Eclipses")] = QStringLiteral("https://eclipses.example/");
  Form->WebLinks[QStringLiteral("Nasa")] = QStringLiteral("https://nasa.example/");
  // Both eclipse labels open the Eclipses address, and BitBtn42 opens Nasa. BitBtn43 has no
  // address, so it shows the message instead of opening anything. The right press on Image1 makes
  // the fourth open, so exactly four addresses are recorded.
  Press(PageControl<QLabel>(*Form, TForm1::AstronomyPage, "SolarEclipseLabel"), Qt::LeftButton);
  Press(PageControl<QLabel>(*Form, TForm1::AstronomyPage, "LunarEclipseLabel"), Qt::LeftButton);
  PageControl<QPushButton>(*Form, TForm1::AstronomyPage, "BitBtn42")->click();
  PageControl<QPushButton>(*Form, TForm1::AstronomyPage, "BitBtn43")
      ->click(); // "Sky" was never read: an empty address, which says so
  Press(Image1(*Form), Qt::RightButton);
  ASSERT_EQ(Opener.Opened.size(), 4);
  EXPECT_EQ(Opener.Opened[0], QStringLiteral("https://eclipses.example/"));
  EXPECT_EQ(Opener.Opened[1], QStringLiteral("https://eclipses.example/"));
  EXPECT_EQ(Opener.Opened[2], QStringLiteral("https://nasa.example/"));
  EXPECT_TRUE(Opener.Opened[3].endsWith(QStringLiteral("/observing/skychart/")));
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, QStringLiteral("No web address is known for this link yet."));

  // A left press on the picture switches to the astronomy page instead of opening a link.
  Press(Image1(*Form), Qt::LeftButton);
  EXPECT_EQ(Form->PageControl1->currentIndex(), TForm1::AstronomyPage);

  // With the opener reporting failure, the browser message appears as a second dialog.
  Opener.Reachable = false;
  PageControl<QPushButton>(*Form, TForm1::AstronomyPage, "BitBtn42")->click();
  ASSERT_EQ(Dialogs.Shown.size(), 2);
  EXPECT_EQ(Dialogs.Shown[1].Text,
            QStringLiteral("Unable to access default Internet browser.\rPlease try again later."));
}

TEST_F(AstroWindowTest, TheRightAscensionAndDeclinationMessage) {
  // The message starts with this label's text, so it is set to a known value first.
  PageControl<QLabel>(*Form, TForm1::AstronomyPage, "AstroLabel4")
      ->setText(QStringLiteral("Saturday, 2 March 2024 at 10:00 am"));
  Press(PageControl<QLabel>(*Form, TForm1::AstronomyPage, "AstroLabel23"), Qt::LeftButton);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  const TMessage &message = Dialogs.Shown[0];
  EXPECT_EQ(message.Kind, TMsgKind::Information);
  // The groups capture the Sun's right ascension hours and minutes and its declination degrees and
  // arc minutes. The Moon's values are checked for format only.
  const QRegularExpression format(QStringLiteral(
      "^Saturday, 2 March 2024 at 10:00 am\r\rSun RA: +(\\d+)h (\\d+\\.\\d\\d)m, Sun Dec: +(-?\\d+)"
      "\u00B0 (\\d+\\.\\d\\d)'\r\rMoon RA: +\\d+h \\d+\\.\\d\\dm, Moon Dec: +-?\\d+\u00B0 "
      "\\d+\\.\\d\\d'$"));
  const QRegularExpressionMatch match = format.match(message.Text);
  ASSERT_TRUE(match.hasMatch()) << message.Text.toStdString();
  // The Sun on 2 March 2024, 10:00 UT (a low-precision solar theory): right
  // ascension 22h 54.8m, declination -6 deg 56.4'.
  EXPECT_EQ(match.captured(1).toInt(), 22);
  EXPECT_NEAR(match.captured(2).toDouble(), 54.8, 0.5);
  EXPECT_EQ(match.captured(3).toInt(), -6);
  EXPECT_NEAR(match.captured(4).toDouble(), 56.4, 1.0);
  // AstroLabel9 shows the same message, adding a second dialog.
  Press(PageControl<QLabel>(*Form, TForm1::AstronomyPage, "AstroLabel9"), Qt::LeftButton);
  EXPECT_EQ(Dialogs.Shown.size(), 2);
}

TEST_F(AstroWindowTest, AFavouritesSunTimesAndItsDayFractions) {
  Clock.Set(QDateTime(QDate(2024, 3, 20), QTime(12, 0, 0)));
  // Zone 0 in seconds. The offset callback returns it for every moment, so the whole day is on
  // standard time.
  const int standard = int(std::lround(kLondon.zone * 3600));
  const TLocationSunTexts t = Form->LocationSunTimesOnClock(
      0, 20, 3, 2024, kLondon.latitude, kLondon.longitude, kLondon.zone,
      [standard](const QDateTime &) { return standard; }, 2, 4);
  // On the 12-hour setting the favourite's times are still zero-padded "hh:mm", and they are
  // separated by two blanks.
  EXPECT_TRUE(
      QRegularExpression(QStringLiteral("^06:0\\d  12:0\\d  18:1\\d$")).match(t.SunText).hasMatch())
      << t.SunText.toStdString();
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^Twilight: 05:[23]\\d, 18:4\\d$"))
                  .match(t.TwilightText)
                  .hasMatch())
      << t.TwilightText.toStdString();
  // The fractions are hours divided by 24, for example 6.05 / 24 for sunrise. Only entry 4, chosen
  // by the last argument, is written, and entry 3 stays 0.
  EXPECT_NEAR(Form->LocationSunFractions.Sunrise[4], 6.05 / 24, 0.01);
  EXPECT_NEAR(Form->LocationSunFractions.Sunset[4], 18.2 / 24, 0.01);
  EXPECT_NEAR(Form->LocationSunFractions.TwilightStart[4], 5.5 / 24, 0.01);
  EXPECT_EQ(Form->LocationSunFractions.Sunrise[3], 0.0);
}

// ------------------------------------------------------------------ screenshots
