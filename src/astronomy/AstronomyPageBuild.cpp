// The Astronomy page's controls: its picture with the brightness slider and
// position label, the home caption and date line, the sun and moon lines, the
// apsides, the eclipse lines, today's count and the two web buttons.
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "astronomy/AstronomyPage.h"
#include "ui/components/VtCtrls.h"
#include "ui/components/fxLabel.h"

#include <QPushButton>
#include <QSlider>

#include <iterator>

using namespace PageBuild;

TAstronomyPage::TAstronomyPage(TForm1 &form) : Form(form) {}

void TAstronomyPage::BuildAstronomyPage() {
  QWidget *page = Form.AstronomyTabSheet;

  BuildPicture(page, "SunAndMoonImage", "fxLabel17", "TrackBar4", 528);

  // The home across the page, then the date and today's short lines left of the
  // clouds picture and its two buttons. Each line is a white text over the
  // picture that fits its caption from its left edge; the short lines stop
  // short of the clouds picture, the long ones short of the page's edge. A
  // caption longer than that (a long home, distances in Earth radii with the
  // twelve-hour clock) is cut short there and shows whole as its tip.
  constexpr int pitch = 15, narrow = 394, wide = 516;
  const auto line = [page](const char *name, int top, int width) {
    TfxLabel *label = InfoLabel(page, name, QString(), 6, top, width, pitch);
    label->setMaximumWidth(width);
    label->SetAutoSize(true);
    return label;
  };
  AstroLabel319 = line("AstroLabel319", 22, wide);
  AstroLabel4 = line("AstroLabel4", 37, narrow);
  AstroLabel644 = line("AstroLabel644", 37 + pitch, narrow);
  AstroLabel17 = line("AstroLabel17", 37 + 2 * pitch, narrow);
  AstroLabel18 = line("AstroLabel18", 37 + 3 * pitch, narrow);
  AstroLabel7 = line("AstroLabel7", 37 + 4 * pitch, narrow);
  AstroLabel565 = line("AstroLabel565", 37 + 5 * pitch, narrow);
  AstroLabel5 = line("AstroLabel5", 37 + 6 * pitch, narrow);
  CloudsImg = Image(page, "CloudsImg", 404, 40, 118, 88);
  BitBtn43 = Place<QPushButton>(page, "BitBtn43", 404, 132, 58, 22);
  BitBtn43->setText(QStringLiteral("Sky"));
  BitBtn43->setToolTip(QStringLiteral("Eclipses"));
  BitBtn42 = Place<QPushButton>(page, "BitBtn42", 464, 132, 58, 22);
  BitBtn42->setText(QStringLiteral("NASA"));
  BitBtn42->setToolTip(QStringLiteral("NASA Web-Site"));

  // The Sun's lines, the Moon's, the eclipses and today's count, across the page.
  QLabel **rows[] = {&AstroLabel6,   &AstroLabel8,       &AstroLabel10,      &AstroLabel11,
                     &AstroLabel23,  &AstroLabel642,     &AstroLabel643,     &AstroLabel12,
                     &AstroLabel13,  &AstroLabel9,       &AstroLabel16,      &AstroLabel528,
                     &AstroLabel641, &SolarEclipseLabel, &LunarEclipseLabel, &AstroLabel20};
  const char *names[] = {"AstroLabel6",   "AstroLabel8",       "AstroLabel10",      "AstroLabel11",
                         "AstroLabel23",  "AstroLabel642",     "AstroLabel643",     "AstroLabel12",
                         "AstroLabel13",  "AstroLabel9",       "AstroLabel16",      "AstroLabel528",
                         "AstroLabel641", "SolarEclipseLabel", "LunarEclipseLabel", "AstroLabel20"};
  for (std::size_t i = 0; i < std::size(rows); ++i)
    *rows[i] = line(names[i], 157 + static_cast<int>(i) * pitch, wide);

  // The Sun's and the Moon's azimuth lines open the right ascension and
  // declination message; the eclipse lines open the eclipse pages.
  for (QLabel *clickable : {AstroLabel23, AstroLabel9, SolarEclipseLabel, LunarEclipseLabel})
    clickable->setCursor(Qt::PointingHandCursor);
  auto *banner = Place<TVtLabel>(page, "VtAstroLabel22", 30, 400, 502, 20);
  SetUpPageBanner(banner);
  banner->SetColor(Qt::black); // not painted: the banner is transparent
  VtAstroLabel22 = banner;
}
