#pragma once

#include "astronomy/BrightenedPicture.h"

#include <QImage>
#include <QString>

#include <optional>

class TForm1;

// The Astronomy page: its controls and the handlers of its lines and links. The
// window owns one (TForm1::Astronomy()) and makes its controls with the other
// pages; it keeps what the page shares with the others: the picture pane's base
// picture and brightness (with the picture-pane handlers that drive the page's
// slider), the home caption and the tick's texts with their state, which it
// hands to the page's named lines. Only the sources that use the page include this
// header.
class TAstronomyPage : public TBrightenedPicture {
public:
  explicit TAstronomyPage(TForm1 &form);
  TAstronomyPage(const TAstronomyPage &) = delete;
  TAstronomyPage &operator=(const TAstronomyPage &) = delete;

  // Makes the page's controls on the window's page (AstronomyPageBuild.cpp).
  void BuildAstronomyPage();
  // Connects the lines and links to the page's handlers (AstronomyOptions.cpp).
  void ConnectLinks();
  // Connects the picture pane's brightness label to the window's picture-pane
  // handler, which keeps one slider open at a time, and the slider to the page's.
  void ConnectPicturePane();
  // The slider's change: the picture brightened from its base, the caption and
  // the setting (PagePictures.cpp).
  void TrackBar4Change();

  // --- The right ascension and declination message (MoonPictureForm.cpp) ---
  void CalculateSunMoonRaDec();
  void AstroLabel23Click();
  void AstroLabel9Click();

  // --- The links (AstronomyOptions.cpp) ---
  void SolarEclipseLabelClick();
  void LunarEclipseLabelClick();
  void BitBtn43Click();
  void BitBtn42Click();

  // The page's lines that the window writes: the home caption, the date line and
  // the sun and moon lines of the tick's real-time texts.
  enum class TLine {
    HomeCaption,         // the home with its daylight-saving state
    Date,                // the date and time of the last minute
    JulianDate,          // "Julian Date: ..."
    SunRiseSet,          // the Sun's rise and set, or why it has none
    SunDistance,         // "Sun's Distance to Earth: ..."
    SunTransit,          // the Sun's altitude at transit and the equation of time
    SunRiseSetAzimuths,  // the Sun's azimuths at rise and set
    Twilight,            // the twilight's start, end and length
    SunPosition,         // the Sun's azimuth and altitude (click: RA and Dec)
    MoonRiseSet,         // the Moon's rise and set
    MoonRiseSetAzimuths, // the Moon's azimuths at rise and set
    MoonPosition,        // the Moon's azimuth and altitude (click: RA and Dec)
    MoonIllumination,    // waxing or waning, the lit part and its tilt
    MoonTransit,         // the Moon's altitude at transit
    MoonDistance,        // "Moon's Distance to Earth: ..."
    MoonAge,             // "Age of Moon: ..."
    CurrentPhase,        // "Current Phase: ..."
    NextPhaseBanner,     // the next phase's banner
    DayCount,            // the week, days gone and left, star sign
    Perihelion,          // the coming perihelion, aphelion, perigee and apogee
    Aphelion,
    Perigee,
    Apogee,
    SolarEclipse, // the coming solar and lunar eclipse (click: its article)
    LunarEclipse,
  };
  // Writes a line as the tick writes its texts: only a changed text, and a label
  // fitted to its caption fits the new one. Nothing before the page is made.
  void ShowLine(TLine line, const QString &text);
  // The home caption, none before the page is made: the Planets page copies it.
  std::optional<QString> HomeCaption() const;
  // Writes a line always, fitted to its caption (the home caption as the start
  // and a new home write it, the date line when the real-time texts go off).
  void SetLineCaption(TLine line, const QString &caption);

  // The clouds picture, from the program folder.
  void ShowCloudsLater(const QString &relativeName);

private:
  class QLabel *LineLabel(TLine line) const;

  TForm1 &Form;
  class QLabel *AstroLabel319 = nullptr, *AstroLabel6 = nullptr, *AstroLabel644 = nullptr,
               *AstroLabel17 = nullptr, *VtAstroLabel22 = nullptr, *AstroLabel20 = nullptr;

  class QLabel *CloudsImg = nullptr; // the Astronomy page's clouds picture

  // --- The page's lines and links that its handlers own ---
  class QLabel *AstroLabel4 = nullptr;  // the date line
  class QLabel *AstroLabel23 = nullptr; // the Sun's azimuth line (click: RA and Dec)
  class QLabel *AstroLabel9 = nullptr;  // the Moon's azimuth line (click: RA and Dec)
  class QLabel *SolarEclipseLabel = nullptr, *LunarEclipseLabel = nullptr;
  class QPushButton *BitBtn43 = nullptr; // hint "Eclipses": the "Sky" link
  class QPushButton *BitBtn42 = nullptr; // hint "NASA Web-Site": the "Nasa" link

  // --- The sun and moon lines that the tick's real-time texts write ---
  class QLabel *AstroLabel5 = nullptr, *AstroLabel7 = nullptr, *AstroLabel8 = nullptr,
               *AstroLabel10 = nullptr, *AstroLabel11 = nullptr, *AstroLabel12 = nullptr,
               *AstroLabel13 = nullptr, *AstroLabel16 = nullptr, *AstroLabel18 = nullptr,
               *AstroLabel565 = nullptr, *AstroLabel642 = nullptr, *AstroLabel643 = nullptr,
               *AstroLabel528 = nullptr, *AstroLabel641 = nullptr;
};
