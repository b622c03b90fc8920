// The picture stage of the preference reading: the moon and phase bitmaps, the
// page pictures, the printing, atomic-clock, backup, statistics and chime
// preferences with the optional sounds, the three picture panes with their
// brightness, the month picture, the picture-pack sample and the About picture.
// Every picture is checked with the missing-file report before it is loaded.
#include "app/AboutPage.h"
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "app/PagesOnFirstVisit.h"
#include "astronomy/AstronomyPage.h"
#include "astronomy/MoonPage.h"
#include "astronomy/PlanetsPage.h"
#include "calendar/CalendarPage.h"
#include "calendar/OnThisDayPage.h"
#include "organiser/AlarmClockGroup.h"
#include "organiser/EventsPage.h"
#include "printing/ReportsPage.h"
#include "ui/CatalogPage.h"

#include "app/AppError.h"
#include "app/FirstFrameWork.h"
#include "app/GuardedSlot.h"
#include "app/SettingsCatalogue.h"
#include "platform/HomeClock.h"
#include "platform/PathResolver.h"
#include "platform/SettingsFile.h"
#include "ui/Brightness.h"
#include "ui/JpegReader.h"
#include "ui/MonthPicture.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace SK = SettingsKeys;

namespace {
const char *const kMoonPhaseMarkFiles[8] = {"Backgrounds\\MOON1.BMP",  "Backgrounds\\MOON1b.BMP",
                                            "Backgrounds\\MOON2.BMP",  "Backgrounds\\MOON2b.BMP",
                                            "Backgrounds\\MOON3.BMP",  "Backgrounds\\MOON4.BMP",
                                            "Backgrounds\\MOON4b.BMP", "Backgrounds\\MOON5.BMP"};
const char *const kQuarterFiles[4] = {"Backgrounds\\NM3.BMP", "Backgrounds\\FQ3.BMP",
                                      "Backgrounds\\FM3.BMP", "Backgrounds\\LQ3.BMP"};

struct TOptionalSound {
  const char *File, *Entry;
  bool Chime; // chime list, else alarm sound list
};
const TOptionalSound kOptionalSounds[7] = {
    {"Sounds\\GRANDFATHER.WAV", "Grandfather", true}, {"Sounds\\BIG BEN.WAV", "Big Ben", true},
    {"Sounds\\CHIME2.WAV", "Chime No 2", true},       {"Sounds\\ALARM.WAV", "Alarm", false},
    {"Sounds\\LASER.WAV", "Laser Beam", false},       {"Sounds\\HONK.WAV", "Honk", false},
    {"Sounds\\ROOSTER.WAV", "Rooster", false}};
} // namespace

void TForm1::PreferencesPictureStage() {
  // The moon-phase marks and the quarter pictures.
  for (int i = 0; i < 8; ++i)
    MoonPhaseMarks[i] = LoadShownPicture(QString::fromLatin1(kMoonPhaseMarkFiles[i]));
  // The quarter pictures are for printing only.
  for (int i = 0; i < 4; ++i) {
    const QString file = QString::fromLatin1(kQuarterFiles[i]);
    FileError(ProgramFolder + file);
    DecodeLater([this, i, file] { QuarterPictures[i] = LoadShownPicture(file); });
  }
  // The other pictures the pages need.
  Reports().ShowSampleLater(QStringLiteral("Backgrounds\\Type-01.bmp"));
  OnThisDay().ShowPictureLater(QStringLiteral("Backgrounds\\On This Day 2.jpg"));
  Astronomy().ShowCloudsLater(QStringLiteral("Backgrounds\\Clouds.jpg"));
  Planets().ShowPictureLater(QStringLiteral("Backgrounds\\Planets.jpg"));
  Catalog().ShowPictureLater(QStringLiteral("Seasons_Nature_01\\November.jpg"));
  Options().ShowSundialDisabled(SundialDisabled);
  // The picture panes' files.
  ReadSettings(ProgramFolder, {{SK::PicturesWallpapersBy, &WallpapersByText},
                               {SK::EventsImage, &EventsPictureFile},
                               {SK::AstronomyImage, &SunMoonPictureFile},
                               {SK::MoonPhaseImage, &MoonPhasePictureFile},
                               {SK::MSInfoPath, &MsInfoPath}});
  // The report settings are read with the Reports page's controls below.
  // Clock synchronisation and automatic backups.
  ReadSettings(ProgramFolder,
               {{SK::Synchro, &ClockSyncEnabled}, {SK::AutomaticBackups, &AutoBackups}});
  Options().ShowClockSyncAndBackups(ClockSyncEnabled, AutoBackups);
  Reports().ReadReportSettings();
  // The statistics' date.
  ReadSettings(ProgramFolder,
               {{SK::StatsCurrentDate, &StatsFromToday}, {SK::StatsChosenDate, &StatsChosenDate}});
  Options().ShowStatisticsDate(StatsFromToday, StatsChosenDate);
  // The optional sounds that are there.
  for (const TOptionalSound &sound : kOptionalSounds)
    if (QFileInfo(ResolvePath(ProgramFolder + QString::fromLatin1(sound.File))).isFile())
      Options().AlarmClock().AddOptionalSound(QString::fromLatin1(sound.Entry), sound.Chime);
  // The chime.
  ReadSettings(ProgramFolder, {{SK::Chime, &ChimeChoice}, {SK::ChimePath, &ChimeUserSound}});
  Options().AlarmClock().ShowChimeChoice(ChimeChoice);
  FileError2(MoonPhasePictureFile, SunMoonPictureFile, EventsPictureFile);
  // The brightness of the three picture panes.
  ReadSettings(ProgramFolder, {{SK::AutoBrightness, &ShowBrightnessControls},
                               {SK::MoonContrast, &MoonBrightness},
                               {SK::EventsContrast, &EventsBrightness},
                               {SK::AstronomyContrast, &AstronomyBrightness}});
  LoadPicturePanes();
  LoadMonthPicture();
  // The picture pack's sample.
  const QString pack = QStringLiteral("Seasons_Nature_0%1").arg(NaturePack);
  Catalog().ShowPackSampleLater(pack + QStringLiteral("\\Template.jpg"));
  Catalog().SetPackCaption(QStringLiteral("Nature %1").arg(NaturePack));
  // The About picture.
  const QString about = QStringLiteral("Backgrounds\\QZ 2001 About.JPG");
  FileError(ProgramFolder + about);
  DecodeLater([this, about] { About().SetPicture(LoadShownPicture(about)); });
}

void TForm1::LoadPicturePanes() {
  struct TPane {
    QString &File;
    const char *Fallback;
    QImage &Base;
    std::function<void(const QImage &)> Show; // the page's picture as shown
    int Thumbnail;                            // its thumbnail on the Options page
    int Brightness;
  };
  const TPane panes[3] = {
      {MoonPhasePictureFile, "Backgrounds\\Lunar Surface.JPG", MoonPhaseBaseBitmap,
       [this](const QImage &picture) { Moon().ShowPicture(picture); }, 1, MoonBrightness},
      {EventsPictureFile, "Backgrounds\\Seashore.JPG", EventsBaseBitmap,
       [this](const QImage &picture) { Events().ShowPicture(picture); }, 2, EventsBrightness},
      {SunMoonPictureFile, "Backgrounds\\Mars.JPG", AstronomyBaseBitmap,
       [this](const QImage &picture) { Astronomy().ShowPicture(picture); }, 3,
       AstronomyBrightness}};
  // The file names are full paths (the user's choice or its fallback).
  for (const TPane &pane : panes)
    FileError(pane.File);
  for (const TPane &pane : panes)
    DecodeLater([this, pane] {
      QImage picture;
      QString error;
      if (!ReadJpegFile(ResolvePath(pane.File), picture, error)) {
        // A chosen picture that no longer decodes gives way to the page's own
        // picture, and the choice is dropped.
        const QString fallback = ProgramFolder + QString::fromLatin1(pane.Fallback);
        FileError(fallback);
        if (!ReadJpegFile(ResolvePath(fallback), picture, error))
          throw EAppError(QStringLiteral("Unable to read the picture %1: %2").arg(fallback, error));
        pane.File.clear();
      }
      pane.Base = picture;
      pane.Show(BrightenedImage(pane.Base, pane.Brightness));
      Options().ShowThumbnail(pane.Thumbnail, picture);
    });
}

void TForm1::ShowPictureLater(QLabel *image, const QString &relativeName) {
  FileError(ProgramFolder + relativeName);
  if (StartingUp) {
    DecodeLater(
        [this, image, relativeName] { ShowPicture(image, LoadShownPicture(relativeName)); });
    return;
  }
  // A picture still waiting for this label would cover this one later.
  DecodePendingPictures();
  ShowPicture(image, LoadShownPicture(relativeName));
}

void TForm1::DecodeLater(std::function<void()> decode) {
  PendingPictures.push_back(std::move(decode));
}

namespace {
// Takes the first waiting picture off the list and decodes it, marked as running
// so that a call from inside (a missing file's message lets events through)
// does not start the list again.
void DecodeFirst(std::vector<std::function<void()>> &pending, bool &running) {
  running = true;
  struct TDone {
    bool &Running;
    ~TDone() { Running = false; }
  } done{running};
  const std::function<void()> decode = std::move(pending.front());
  pending.erase(pending.begin());
  decode();
}

// Waits for the window's first expose: the frame is painted while it is handled,
// so what is posted from here runs after the first frame.
class TFirstFrameWatch : public QObject {
public:
  TFirstFrameWatch(QWindow *window, std::function<void()> then)
      : QObject(window), Then(std::move(then)) {}

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Expose && !Fired) {
      Fired = true;
      QTimer::singleShot(0, parent(), GuardSlot(Then));
      deleteLater();
    }
    return false;
  }

private:
  std::function<void()> Then;
  bool Fired = false;
};
} // namespace

void TForm1::DecodePendingPictures() {
  // The creation leaves them for after the first frame.
  if (StartingUp)
    return;
  // The texts left for after the first frame come first, as they do then.
  RunFirstFrameWork();
  if (PendingPicturesRunning)
    return;
  while (!PendingPictures.empty())
    DecodeFirst(PendingPictures, PendingPicturesRunning);
}

void TForm1::DecodeNextPendingPicture() {
  if (PendingPictures.empty() || PendingPicturesRunning || StartingUp || ShuttingDown)
    return;
  DecodeFirst(PendingPictures, PendingPicturesRunning);
  if (!PendingPictures.empty())
    QTimer::singleShot(0, this, GuardSlot([this] { DecodeNextPendingPicture(); }));
}

namespace {
bool StartWorkAtOnce = false;
} // namespace

void RunStartWorkAtOnce(bool atOnce) {
  StartWorkAtOnce = atOnce;
}

void TForm1::AfterFirstFrame(std::initializer_list<int> pages, std::function<void()> work) {
  const int shown = PageControl1 ? PageControl1->currentIndex() : -1;
  if (!StartingUp || StartWorkAtOnce ||
      std::find(pages.begin(), pages.end(), shown) != pages.end()) {
    work();
    return;
  }
  FirstFrameWork.push_back(std::move(work));
}

void TForm1::RunFirstFrameWork() {
  // One at a time from the front: a piece that lets events through may find the
  // rest run from there.
  while (!FirstFrameWork.empty()) {
    const std::function<void()> work = std::move(FirstFrameWork.front());
    FirstFrameWork.erase(FirstFrameWork.begin());
    work();
  }
}

void TForm1::StartPendingPictures() {
  if (PendingPictures.empty() && FirstFrameWork.empty())
    return;
  // The texts first, then the pictures one a turn.
  const auto afterFrame = [this] {
    if (ShuttingDown)
      return;
    RunFirstFrameWork();
    DecodeNextPendingPicture();
  };
  QWindow *window = windowHandle();
  if (isVisible() && window && !window->isExposed()) {
    window->installEventFilter(new TFirstFrameWatch(window, afterFrame));
    // A window system that never exposes the window does not keep them back.
    QTimer::singleShot(1000, this, GuardSlot(afterFrame));
    return;
  }
  QTimer::singleShot(0, this, GuardSlot(afterFrame));
}

void TForm1::LoadMonthPicture() {
  const QDate today = HomeToday();
  const QString monthPicture =
      MonthPictureName(today.month(), NaturePack, HomeLocation.HomeLatitude);
  FileError(ProgramFolder + monthPicture);
  PictureMonth = today.month();
  // A chosen picture that has gone from the disk or no longer decodes gives way
  // to the month picture, and the choice is dropped.
  QImage picture;
  if (UserCalendarImage && !ReadUserCalendarPicture(ResolvePath(UserCalendarImageFile), picture)) {
    UserCalendarImage = false;
    UserCalendarImageFile.clear();
  }
  if (!UserCalendarImage)
    picture = LoadShownPicture(monthPicture);
  Options().ShowUserImageChosen(UserCalendarImage);
  Calendar().ShowMonthPicture(picture);
  Options().ShowThumbnail(0, picture);
}
