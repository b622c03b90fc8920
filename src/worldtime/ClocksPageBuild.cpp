// The Clocks page's controls: the eight world clocks, each with its time, date and
// zone lines.
#include "app/PageBuilding.h"
#include "app/PagesF.h"

using namespace PageBuild;

void TForm1::BuildClocksPage() {
  QWidget *page = ClockFacesTabSheet;

  QFrame *TForm1::*const faces[8] = {&TForm1::Analog1, &TForm1::Analog2, &TForm1::Analog3,
                                     &TForm1::Analog4, &TForm1::Analog5, &TForm1::Analog6,
                                     &TForm1::Analog7, &TForm1::Analog8};
  QLabel *TForm1::*const times[8] = {&TForm1::TimeC1, &TForm1::TimeC2, &TForm1::TimeC3,
                                     &TForm1::TimeC4, &TForm1::TimeC5, &TForm1::TimeC6,
                                     &TForm1::TimeC7, &TForm1::TimeC8};
  QLabel *TForm1::*const dates[8] = {&TForm1::DateC1, &TForm1::DateC2, &TForm1::DateC3,
                                     &TForm1::DateC4, &TForm1::DateC5, &TForm1::DateC6,
                                     &TForm1::DateC7, &TForm1::DateC8};
  QLabel *TForm1::*const zones[8] = {&TForm1::TimeZoneC1, &TForm1::TimeZoneC2, &TForm1::TimeZoneC3,
                                     &TForm1::TimeZoneC4, &TForm1::TimeZoneC5, &TForm1::TimeZoneC6,
                                     &TForm1::TimeZoneC7, &TForm1::TimeZoneC8};
  for (int n = 0; n < 8; ++n) {
    const int left = 4 + (n % 4) * 131;
    const int top = 6 + (n / 4) * 208;
    const QByteArray number = QByteArray::number(n + 1);
    this->*faces[n] = Panel(page, ("Analog" + number).constData(), left + 8, top, 112, 112);
    this->*times[n] =
        Label(page, ("TimeC" + number).constData(), QString(), left, top + 118, 128, 16);
    this->*dates[n] =
        Label(page, ("DateC" + number).constData(), QString(), left, top + 136, 128, 16);
    this->*zones[n] =
        Label(page, ("TimeZoneC" + number).constData(), QString(), left, top + 154, 128, 16);
    for (QLabel *line : {this->*times[n], this->*dates[n], this->*zones[n]})
      line->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  }
}
