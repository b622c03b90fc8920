// A seeded random session on the Location page: lists and cities chosen, Store
// through the replace dialog, Original Store, Use, the favourites menu, new and
// edited user places, the unit switched and the window restarted, in any order.
// After every step the favourites and the user places must still be sound: one
// home, marked and named by MemLocation everywhere; every age rank once; and no
// place anywhere at coordinates it was never given. The coordinates a place may
// have are the start files' and those the test itself typed, worked out by the
// test (degrees and minutes, hemispheres), never by the program's conversions;
// a place saved from the dialog stands at once at what was typed. Each seed of
// the fixed list is a session of its own (SessionSeed.h).
#include "support/OptionsPageControls.h"
#include "support/PageControls.h"
#include "support/SessionSeed.h"
#include "support/WindowFixture.h"
#include "worldtime/Favourites.h"
#include "worldtime/LocationFiles.h"
#include "worldtime/LocationPage.h"
#include "worldtime/NewCityForm.h"
#include "worldtime/ReplaceForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>

#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <set>

using namespace OptionsControls;

namespace {
using namespace LocationLine;

constexpr int kSteps = 500;

// Message boxes answered at random, except the one that would open the desktop's
// time settings.
class TRandomDialogs : public TDialogs {
public:
  explicit TRandomDialogs(std::mt19937 &random) : Random(random), Previous(&CurrentDialogs()) {
    SetDialogs(this);
  }
  ~TRandomDialogs() override { SetDialogs(Previous); }
  TMsgResult Show(const TMessage &message) override {
    Last = message.Text;
    ++Count;
    switch (message.Buttons) {
    case TMsgButtons::Ok:
      return TMsgResult::Ok;
    case TMsgButtons::OkCancel:
      return TMsgResult::Cancel;
    default:
      if (message.Text.contains(QLatin1String("time zone")))
        return TMsgResult::No;
      return Random() % 2 ? TMsgResult::Yes : TMsgResult::No;
    }
  }
  QString Last;
  int Count = 0;

private:
  std::mt19937 &Random;
  TDialogs *Previous;
};

// A place's signed position: latitude north positive, longitude west positive.
struct TPosition {
  double Latitude, Longitude;
};
TPosition PositionOf(const TLocationRecord &r) {
  const double lat = r[Latitude].toDouble(), lon = r[Longitude].toDouble();
  return {r[NorthSouth] == "S" ? -lat : lat, r[WestEast] == "E" ? -lon : lon};
}
QString KeyOf(const TLocationRecord &r) {
  return r[City] + QLatin1Char('|') + r[Country];
}

class LocationSession : public WindowFixture, public ::testing::WithParamInterface<unsigned> {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
    Clock.Set(QDateTime(QDate(2024, 7, 1), QTime(12, 0)));
    // Every place the files hold at the start is where it may stand.
    for (int list = 0; list < LocationListCount; ++list) {
      QStringList lines;
      ASSERT_TRUE(ReadLocationListFile(Folder.Path(), list, lines));
      const int n = int(ReadLocationList(lines, list).size());
      for (int k = 0; k < n; ++k)
        Allow(ReadLocationRecord(lines, list, k));
    }
  }

  void Allow(const TLocationRecord &r) { Allowed[KeyOf(r)].push_back(PositionOf(r)); }

  // The step log, kept short, for the failure message.
  void Log(const QString &step) {
    Steps.push_back(step);
    if (Steps.size() > 25)
      Steps.pop_front();
  }
  std::string Trail() const {
    std::string text;
    for (const QString &s : Steps)
      text += "\n  " + s.toStdString();
    return text;
  }

  std::vector<TLocationRecord> Records(int list) {
    QStringList lines;
    EXPECT_TRUE(ReadLocationListFile(Folder.Path(), list, lines));
    std::vector<TLocationRecord> records;
    for (int k = 0; k < 8; ++k)
      records.push_back(ReadLocationRecord(lines, list, k));
    return records;
  }

  // The invariants; a text naming the first broken one, or nothing.
  QString Broken() {
    const std::vector<TLocationRecord> favourites = Records(MemorisedList);
    int marked = 0, at = 0;
    std::set<QString> cities;
    for (int k = 1; k <= 8; ++k) {
      const TLocationRecord &r = favourites[k - 1];
      if (r[Marker] == "8") {
        ++marked;
        at = k;
      }
      if (r[City].isEmpty() || !cities.insert(r[City]).second)
        return "favourite " + QString::number(k) + " is empty or twice: " + r[City];
    }
    if (marked != 1)
      return QString::number(marked) + " favourites marked as home";
    const TLocationRecord &home = favourites[at - 1];
    if (Form->HomeLocation.HomeRecord[City] != home[City])
      return "home is " + Form->HomeLocation.HomeRecord[City] + ", the file marks " + home[City];
    if (Form->HomeLocation.MemLocation != at || Form->HomeFavouriteIndex != at)
      return "MemLocation " + QString::number(Form->HomeLocation.MemLocation) + ", home row " +
             QString::number(Form->HomeFavouriteIndex) + ", marked " + QString::number(at);
    const TSettingsFile schemes(Folder.Path() + "Data/SCHEMES.INI");
    if (schemes.ReadInteger("Location", "Mem Location: ", 0) != at)
      return "SCHEMES.INI names favourite " +
             QString::number(schemes.ReadInteger("Location", "Mem Location: ", 0));
    if (std::abs(Form->HomeLocation.HomeLatitude - PositionOf(home).Latitude) > 0.006)
      return "the home's latitude is not the marked favourite's";

    const std::vector<TLocationRecord> user = Records(UserDefinedList);
    std::set<QString> ranks;
    for (const TLocationRecord &r : user)
      ranks.insert(r[Marker]);
    if (ranks != std::set<QString>{"1", "2", "3", "4", "5", "6", "7", "8"})
      return "user places' ranks are not 1 to 8 once each";

    // Favourites keep two decimals; user places five.
    const std::pair<const std::vector<TLocationRecord> *, double> lists[] = {{&favourites, 0.00501},
                                                                             {&user, 6e-6}};
    for (const auto &[records, tolerance] : lists)
      for (const TLocationRecord &r : *records) {
        const TPosition p = PositionOf(r);
        bool known = false;
        for (const TPosition &q : Allowed[KeyOf(r)])
          known |= std::abs(p.Latitude - q.Latitude) <= tolerance &&
                   std::abs(p.Longitude - q.Longitude) <= tolerance;
        if (!known)
          return KeyOf(r) + " stands at " + r[Latitude] + r[NorthSouth] + " " + r[Longitude] +
                 r[WestEast] + ", which it was never given";
      }
    return QString();
  }

  void Choose(QComboBox *box, int index) {
    if (index < 0 || index >= box->count())
      return;
    box->setCurrentIndex(index);
    emit box->activated(index);
  }

  static void Press(QWidget *widget) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
  }

  // Types into the new-city dialog as a user might, now and then leaving a box
  // empty or out of range.
  void Type(TNewCityForm &dialog, bool editing) {
    const char *cities[] = {"Ambridge", "Borchester", "Felpersham", "Hollerton", "Loxley"};
    const char *countries[] = {"Borsetshire", "Wessex", "Mercia"};
    if (!editing)
      dialog.CityEdit->setText(cities[Random() % 5]);
    if (!editing || Random() % 3 == 0)
      dialog.CountryEdit->setText(countries[Random() % 3]);
    if (Random() % 4 == 0)
      dialog.DegreesMinutes->setChecked(!dialog.DegreesMinutes->isChecked());
    const auto decimal = [this](int high) {
      switch (Random() % 12) {
      case 0:
        return QString();
      case 1:
        return QStringLiteral("abc");
      default:
        return QString::number(double(Random() % (high * 10000)) / 10000, 'f', int(Random() % 5));
      }
    };
    const auto whole = [this](int high) {
      return Random() % 15 == 0 ? QString() : QString::number(Random() % (high + 3));
    };
    if (!editing || Random() % 2) {
      // The whole position: both numbers and both hemispheres.
      PositionTyped = true;
      double latitude = 0, longitude = 0;
      bool valid = true;
      if (dialog.DegreesMinutes->isChecked()) {
        // Degrees and minutes; an empty box counts as 0.
        const QString parts[4] = {whole(90), whole(59), whole(180), whole(59)};
        dialog.LatDegrees->setText(parts[0]);
        dialog.LatMinutes->setText(parts[1]);
        dialog.LonDegrees->setText(parts[2]);
        dialog.LonMinutes->setText(parts[3]);
        latitude = parts[0].toInt() + parts[1].toInt() / 60.0;
        longitude = parts[2].toInt() + parts[3].toInt() / 60.0;
      } else {
        const QString lat = decimal(90), lon = decimal(180);
        dialog.LatitudeEdit->setText(lat);
        dialog.LongitudeEdit->setText(lon);
        bool latRead = false, lonRead = false;
        latitude = lat.toDouble(&latRead);
        longitude = lon.toDouble(&lonRead);
        valid = latRead && lonRead;
      }
      valid = valid && latitude <= 90 && longitude <= 180;
      const bool south = Random() % 2, east = Random() % 2;
      dialog.NorthSouth->setCurrentIndex(south ? 1 : 0);
      dialog.WestEast->setCurrentIndex(east ? 1 : 0);
      TypedPosition = valid ? std::optional<TPosition>(TPosition{south ? -latitude : latitude,
                                                                 east ? -longitude : longitude})
                            : std::nullopt;
    }
    if (Random() % 3 == 0)
      dialog.ZoneList->setCurrentRow(int(Random() % dialog.ZoneList->count()));
    if (Random() % 3 == 0) {
      (Random() % 2 ? dialog.PerRule : dialog.NoRule)->setChecked(true);
      dialog.ApplyPreset(int(Random() % 3));
    }
  }

  // Save in the dialog. A position the user typed becomes one the place may stand
  // at, and the place stands there at once; a position out of range is never
  // saved; an edit that typed none must leave the place where it was.
  void Save(TNewCityForm &dialog) {
    const QString city = dialog.CityEdit->text();
    const QString key = city + QLatin1Char('|') + dialog.CountryEdit->text();
    const std::vector<TLocationRecord> before = Records(UserDefinedList);
    if (!dialog.Button2Click())
      return;
    if (!PositionTyped) {
      // An edit keeps its place where it stood, under the country it now has (a
      // new place without a position is refused).
      for (const TLocationRecord &r : before)
        if (r[City] == city)
          Allowed[key].push_back(PositionOf(r));
      return;
    }
    if (!TypedPosition) {
      ADD_FAILURE() << "a position out of range was saved for " << key.toStdString();
      return;
    }
    Allowed[key].push_back(*TypedPosition);
    bool there = false;
    for (const TLocationRecord &r : Records(UserDefinedList)) {
      const TPosition p = PositionOf(r);
      there |= KeyOf(r) == key && std::abs(p.Latitude - TypedPosition->Latitude) <= 6e-6 &&
               std::abs(p.Longitude - TypedPosition->Longitude) <= 6e-6;
    }
    EXPECT_TRUE(there) << key.toStdString()
                       << " does not stand where it was typed: " << TypedPosition->Latitude << ", "
                       << TypedPosition->Longitude;
  }
  TForm1 &f() { return *Form; }

  void Step() {
    TForm1 &f = *Form;
    TReplaceForm *replace = f.ReplaceForm;
    TNewCityForm *newCity = f.NewCityForm;
    const bool replaceOpen = replace && replace->isVisible();
    const bool newCityOpen = newCity && newCity->isVisible();
    switch (Random() % 16) {
    case 0: {
      const int list = int(Random() % LocationListCount);
      Log("list " + QString::number(list));
      Choose(PageControl<QComboBox>(f, TForm1::LocationPage, "ContinentCombo"), list);
      break;
    }
    case 1:
    case 2: {
      const int city =
          int(Random() %
              std::max(1, PageControl<QComboBox>(f, TForm1::LocationPage, "CityCombo")->count()));
      Log("city " + PageControl<QComboBox>(f, TForm1::LocationPage, "CityCombo")->itemText(city));
      Choose(PageControl<QComboBox>(f, TForm1::LocationPage, "CityCombo"), city);
      break;
    }
    case 3:
      Log("Store");
      f.Button16Click();
      break;
    case 4:
      if (replaceOpen) {
        const int label = int(Random() % 16);
        Log("click slot " + QString::number(label / 2 + 1));
        Press(replace->Labels[label]);
      }
      break;
    case 5:
      if (replaceOpen) {
        Log("Replace");
        replace->Button2Click();
      }
      break;
    case 6:
      if (replaceOpen && Random() % 2) {
        Log("Cancel replace");
        replace->Button1Click();
      }
      break;
    case 7:
      Log("Use " + f.Location().ShownPlace().Record[City]);
      f.UseButtonClick();
      break;
    case 8: {
      const int n = int(Random() % 8) + 1;
      Log("favourites menu " + QString::number(n));
      f.FavouriteMenuClick(n);
      break;
    }
    case 9:
      if (PageControl<QPushButton>(f, TForm1::LocationPage, "MemoriseButton")->isEnabled()) {
        Log("Original Store " + f.Location().ShownPlace().Record[City] + " over " +
            QString::number(f.FavouriteTable.ReplaceSlot));
        f.MemoriseButtonClick();
      }
      break;
    case 10:
      Log("New");
      f.Button1Click();
      PositionTyped = false;
      Type(*f.NewCityForm, false);
      if (Random() % 4) {
        Log("  Save " + f.NewCityForm->CityEdit->text());
        Save(*f.NewCityForm);
      }
      break;
    case 11:
      if (PageControl<QComboBox>(f, TForm1::LocationPage, "ContinentCombo")->currentIndex() ==
          UserDefinedList) {
        Log("Edit " + f.Location().ShownPlace().Record[City]);
        const int shown = Answers->Count;
        f.Button5Click();
        if (Answers->Count == shown) // not refused: the dialog shows the page's place
          PositionTyped = false;
        if (f.NewCityForm && f.NewCityForm->isVisible() && f.NewCityEditMode) {
          Type(*f.NewCityForm, true);
          if (Random() % 4) {
            Log("  Save");
            Save(*f.NewCityForm);
          }
        }
      }
      break;
    case 12:
      if (newCityOpen) {
        const bool save = Random() % 2;
        Log(save ? "dialog Save" : "dialog Cancel");
        if (save)
          Save(*newCity);
        else
          newCity->Button1Click();
      }
      break;
    case 13:
      Log("D°M' option");
      DMS_CheckBox(f)->click();
      break;
    case 14: {
      const int pages[] = {TForm1::LocationPage, TForm1::CalendarPage, TForm1::ClockFacesPage};
      f.PageControl1->setCurrentIndex(pages[Random() % 3]);
      Log("page " + QString::number(f.PageControl1->currentIndex()));
      break;
    }
    case 15:
      if (Random() % 6 == 0) {
        Log("restart");
        Form.reset();
        ASSERT_EQ(Create(), -1);
      }
      break;
    }
  }

  std::mt19937 Random;
  std::unique_ptr<TRandomDialogs> Answers;
  bool PositionTyped = false;             // the dialog's position boxes were typed into
  std::optional<TPosition> TypedPosition; // what was typed, when it is in range
  std::map<QString, std::vector<TPosition>> Allowed;
  std::deque<QString> Steps;
};

TEST_P(LocationSession, FavouritesHomeAndUserPlacesStaySound) {
  const unsigned seed = GetParam();
  SCOPED_TRACE(SessionSeedTrace(seed));
  Random.seed(seed);
  Answers = std::make_unique<TRandomDialogs>(Random);
  ASSERT_EQ(Create(), -1);
  Form->PageControl1->setCurrentIndex(TForm1::LocationPage);
  ASSERT_EQ(Broken().toStdString(), "");
  for (int step = 1; step <= kSteps; ++step) {
    Step();
    ASSERT_FALSE(HasFatalFailure()) << "at step " << step << Trail();
    const QString broken = Broken();
    ASSERT_TRUE(broken.isEmpty()) << "step " << step << ": " << broken.toStdString()
                                  << "\nlast message: " << Answers->Last.toStdString() << Trail();
  }
  Answers.reset();
}
INSTANTIATE_TEST_SUITE_P(Seeds, LocationSession, ::testing::ValuesIn(SessionSeeds()));
} // namespace
