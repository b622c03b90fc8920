#pragma once

class TForm1;

// The Astronomy page: its controls and the handlers of its lines and links. The
// window owns one (TForm1::Astronomy()) and makes its controls with the other
// pages; it keeps what the page shares with the others: the picture pane's base
// picture and brightness (with the picture-pane handlers that drive the page's
// slider), the home caption and the tick's texts with their state, which it
// writes into the page's lines. Only the sources that use the page include this
// header.
class TAstronomyPage {
public:
  explicit TAstronomyPage(TForm1 &form);
  TAstronomyPage(const TAstronomyPage &) = delete;
  TAstronomyPage &operator=(const TAstronomyPage &) = delete;

  // The window whose shared state the page reads and writes.
  TForm1 &Form;

  // Controls of the Astronomy page (AstronomyPageBuild.cpp).
  void BuildAstronomyPage();
  class QLabel *SunAndMoonImage = nullptr;
  class QLabel *fxLabel17 = nullptr;
  class QSlider *TrackBar4 = nullptr;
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

  // --- The sun and moon lines that the tick's real-time texts write
  // (astronomy/RealTimeSunMoon.cpp) ---
  class QLabel *AstroLabel5 = nullptr, *AstroLabel7 = nullptr, *AstroLabel8 = nullptr,
               *AstroLabel10 = nullptr, *AstroLabel11 = nullptr, *AstroLabel12 = nullptr,
               *AstroLabel13 = nullptr, *AstroLabel16 = nullptr, *AstroLabel18 = nullptr,
               *AstroLabel565 = nullptr, *AstroLabel642 = nullptr, *AstroLabel643 = nullptr,
               *AstroLabel528 = nullptr, *AstroLabel641 = nullptr;

  // --- The right ascension and declination message (MoonPictureForm.cpp) ---
  void CalculateSunMoonRaDec();
  void AstroLabel23Click();
  void AstroLabel9Click();

  // --- The links (AstronomyOptions.cpp) ---
  void SolarEclipseLabelClick();
  void LunarEclipseLabelClick();
  void BitBtn43Click();
  void BitBtn42Click();
};
