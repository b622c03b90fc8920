// The Christian-to-Jewish date message of the Calendar page's day cells, and their
// double click. The other program's calendar has no counterpart here, and no key
// press is ever synthesised: with that option stored, the message is shown.
#include "calendar/JewishDateDialog.h"

#include "app/GuardedSlot.h"
#include "app/PagesF.h"
#include "astronomy/AstroTexts.h"
#include "calendar/CalendarArithmetic.h"
#include "calendar/CalendarPage.h"
#include "calendar/CalendarRange.h"
#include "calendar/DateTexts.h"
#include "calendar/DateTime.h"
#include "calendar/FormatDateTime.h"
#include "organiser/JewishCalendar.h"
#include "platform/Dialogs.h"

#include <QEvent>
#include <QLabel>

QString JewishConversionText(int year, int month, int day) {
  const QString cr = QStringLiteral("\r");
  const TDateTime date = EncodeDate(year, month, day);
  const TJewishDate jewish = JewishDate(date);
  const int n = CalDayOfYear(day, month, year);
  QString roman, sign;
  RomanNumeral(year, roman);
  StarSignName(year, n, sign);
  const int jewishMonth = jewish.Month >= 1 && jewish.Month <= 13 ? jewish.Month : 0;
  return QStringLiteral("Christian to Jewish Calendar Conversion.") + cr + cr +
         FormatDateTime(QStringLiteral("dddd, d mmmm yyyy"), date) + cr + cr +
         QStringLiteral("Day: ") + QString::number(jewish.Day) + cr + QStringLiteral("Month: ") +
         QString::fromLatin1(kJewishMonthNames[static_cast<std::size_t>(jewishMonth)]) + cr +
         QStringLiteral("Year: ") + QString::number(jewish.Year) + cr + cr +
         QStringLiteral("Roman Year: ") + roman + cr + cr + QStringLiteral("Days Gone: ") +
         QString::number(n) + QStringLiteral(", Days Left: ") +
         QString::number(CalDaysLeftInYear(n, year)) + cr + QStringLiteral("Star Sign: ") + sign;
}

void TForm1::JewishDateConversion() {
  // The path through the other program's calendar needs its automation and
  // synthesised key presses, neither of which exists here; the conversion message
  // is what the user gets, as without that program.
  if (ShownYear < kCalendarFirstYear || ShownYear > kCalendarLastYear)
    return;
  MessageDlg(JewishConversionText(ShownYear, ShownMonth, ShownDay), TMsgKind::Information,
             TMsgButtons::Ok);
}

namespace {
class TDoubleClickFilter : public QObject {
public:
  TDoubleClickFilter(QObject *parent, TForm1 &form) : QObject(parent), Form(form) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    return GuardedFilterCall([&] {
      if (event->type() == QEvent::MouseButtonDblClick) {
        Form.JewishDateConversion();
        return true;
      }
      return QObject::eventFilter(watched, event);
    });
  }

private:
  TForm1 &Form;
};
} // namespace

void TCalendarPage::ConnectJewishDateConversion() {
  // Label21DblClick .. Label244DblClick: every day cell of the page.
  for (QLabel *cell : DayCellLabels)
    if (cell)
      cell->installEventFilter(new TDoubleClickFilter(cell, Form));
}
