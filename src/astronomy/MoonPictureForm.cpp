// The Calendar page's moon picture and the Astronomy page's right ascension and
// declination message.
#include "app/AstroLibrary.h"
#include "app/PagesF.h"
#include "astronomy/AstroTexts.h"
#include "astronomy/AstronomyPage.h"
#include "astronomy/LibraryAstroEntries.h"
#include "astronomy/MoonPhasePanel.h"
#include "astronomy/MoonPicture.h"
#include "calendar/CalendarPage.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "platform/PathResolver.h"

#include <QFileInfo>
#include <QLabel>

void TForm1::UpdateMoonImage(int Waxing, double LitPercent, double Tilt) {
  // The pictures are looked for each time, and a missing one ends the program; a
  // file unchanged since it was last decoded is not decoded again.
  auto load = [this](std::size_t slot, const char *name) {
    const QString path = ProgramFolder + QString::fromLatin1(name);
    const QString resolved = ResolvePath(path);
    const QFileInfo file(resolved);
    if (!file.exists())
      FileError(path); // ends the program, naming the file
    TKeptPicture &kept = KeptMoonPictures[slot];
    const qint64 size = file.size();
    const QDateTime modified = file.lastModified();
    if (kept.Path != resolved || kept.Size != size || kept.Modified != modified ||
        !modified.isValid())
      kept = {resolved, size, modified, QImage(resolved)};
    return kept.Image;
  };
  const QImage lit = load(0, "Moons\\Dark_blue_moon.bmp");
  const QImage dark = load(1, "Moons\\Dark_blue_moon_dark.bmp");
  const QImage mask = load(2, Waxing != 0 ? "Moons\\Leftmoon.bmp" : "Moons\\Rightmoon.bmp");
  const QImage picture = ComposeMoonPicture(mask, lit, dark, LitPercent, Tilt);
  Calendar().MoonPhasePanel().ShowMoonPicture(picture);
}

void TAstronomyPage::CalculateSunMoonRaDec() {
  const TLibraryAstroEntries lib(AstroLibHandle());
  const THomeLocation &home = Form.HomeLocation;
  const TNowTimesResult now = lib.NowTimes(false, 3, Form.ClockJulianDay(), home.HomeLatitude,
                                           home.HomeLongitude, HomeNow().offsetFromUtc() / 3600.0);
  const QString dateLine = AstroLabel4 ? AstroLabel4->text() : QString();
  MessageDlg(SunMoonRaDecMessage(dateLine, now.RA, now.D[0], now.D[1], now.D[2] - 1.0),
             TMsgKind::Information, TMsgButtons::Ok);
}

void TAstronomyPage::AstroLabel23Click() {
  CalculateSunMoonRaDec();
}

void TAstronomyPage::AstroLabel9Click() {
  CalculateSunMoonRaDec();
}
