// The Calendar page's lower panel: the two mini months, the view chosen on the
// Options page and the quick switch on the panel's title bar.
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "calendar/CalendarPage.h"
#include "calendar/DayViewDrawing.h"
#include "calendar/MiniCalendar.h"
#include "organiser/DiaryFiles.h"
#include "platform/Dialogs.h"
#include "platform/OSVersion.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace DayViewDrawing;

namespace {

// The locale item of the English name of the user's language.
constexpr int kLocaleEnglishLanguage = 4097;

const QString &EnglishLanguageName() {
  // The user's locale is read once, when the program starts.
  static const QString name = GetLocaleText(kLocaleEnglishLanguage);
  return name;
}

} // namespace

void TCalendarPage::CalcMiniCalendar() {
  int months[2], years[2];
  MiniCalendarMonths(Form.ShownMonth, Form.ShownYear, Form.CalendarPanelMode, months[0], years[0],
                     months[1], years[1]);
  const TMiniHeadings headings =
      MiniCalendarHeadings(EnglishLanguageName(), Form.Settings().WeekStartsSunday());
  const TCalendarMode mode{Form.CalendarMode, Form.Changeover1752};
  TDayGrid *grids[2] = {&Form.MiniMonthGrid1, &Form.MiniMonthGrid2};
  for (int side = 0; side < 2; ++side) {
    SetText(MiniMonthTitles[side], MiniMonthTitle(months[side], years[side]));
    for (int c = 0; c < 7; ++c) {
      QLabel *heading = MiniMonthHeadings[side][c];
      if (!heading)
        continue;
      SetText(heading, headings.Texts[static_cast<std::size_t>(c)]);
      if (c == 0 && heading->x() != headings.Column0Left)
        heading->move(headings.Column0Left, heading->y());
      if (c == 1 && headings.MoveColumn1 && heading->x() != headings.Column1Left)
        heading->move(headings.Column1Left, heading->y());
    }
    std::array<int, 6> weeks{};
    BuildMiniMonth(months[side], years[side], Form.Settings().WeekStartsSunday(), mode,
                   *grids[side], weeks);
    for (int i = 0; i < 42; ++i) {
      SetText(MiniMonthCells[side][i], (*grids[side])[static_cast<std::size_t>(i)].DayText);
      SetTextColour(MiniMonthCells[side][i],
                    (*grids[side])[static_cast<std::size_t>(i)].TextColour);
    }
    for (int r = 0; r < 6; ++r)
      SetText(MiniMonthWeeks[side][r], Form.Settings().WeekStartsSunday()
                                           ? QString()
                                           : QString::number(weeks[static_cast<std::size_t>(r)]));
  }
}

// The two mini months in their place over the lower panel, the diary's boxes and
// panels out of the way.
void TCalendarPage::ShowMiniCalendarsPanel() {
  Panel17->move(285, 246);
  Panel17->show();
  for (QWidget *other : {static_cast<QWidget *>(Panel19), static_cast<QWidget *>(Memo4),
                         static_cast<QWidget *>(TransMemo2), static_cast<QWidget *>(Panel50),
                         static_cast<QWidget *>(Panel51)})
    other->hide();
}

void TOptionsPage::MiniCalendarBoxChange() {
  const int item = MiniCalendarBox->currentIndex();
  // A diary view in a year the diary does not cover would show nothing: the combo
  // says why, as the greyed diary buttons do, and keeps the view it had.
  if ((item == 3 || item == 4) && !IsDiaryYear(Form.ShownYear)) {
    SetQuietly(MiniCalendarBox, Form.CalendarPanelMode);
    MessageDlg(QStringLiteral("No diary for %1.\r").arg(Form.ShownYear) +
                   QString::fromLatin1(kDiaryYearsText),
               TMsgKind::Information, TMsgButtons::Ok);
    return;
  }
  // Unsaved diary text is asked about before the view changes; Cancel keeps it.
  if (!Form.Calendar().DiaryViewMayChange(item)) {
    SetQuietly(MiniCalendarBox, Form.CalendarPanelMode);
    return;
  }
  Form.Calendar().ShowPanelViewChosen(item);
}

void TOptionsPage::ShowCalendarPanelMode(int mode) {
  SetQuietly(MiniCalendarBox, mode);
}

void TCalendarPage::ShowPanelViewChosen(int view) {
  switch (view) {
  case 0:
    Form.CalendarPanelMode = 0;
    ToolButton56Click();
    Panel17->move(285, 246);
    Panel17->hide();
    Panel19->show();
    Memo4->hide();
    TransMemo2->hide();
    ToolButton56->setChecked(true);
    break;
  case 1:
  case 2:
    Form.CalendarPanelMode = view;
    ShowMiniCalendarsPanel();
    ToolButton57->setChecked(true);
    Form.DateTimePicker1Change();
    break;
  case 3:
    Form.CalendarPanelMode = 3;
    ToolButton55->setChecked(true);
    ToolButton55Click();
    // The entry box alone: its hidden twin under the see-through box would cover
    // the panel behind the text with a stale copy and hide what is typed.
    TransMemo2->show();
    Panel50->hide();
    Panel51->hide();
    break;
  case 4:
    Form.CalendarPanelMode = 4;
    ToolButton58->setChecked(true);
    ToolButton58Click();
    Panel50->show();
    Panel51->show();
    break;
  default:
    break;
  }
}

void TCalendarPage::Label3MouseDown(Qt::MouseButton button) {
  const bool acts =
      button == Qt::RightButton || (button == Qt::LeftButton && Form.CalendarPanelMode != 0);
  if (acts && !DiaryViewMayChange(button == Qt::RightButton ? 1 : 0))
    return;
  if (button == Qt::RightButton) {
    Form.CalendarPanelMode = Form.CalendarPanelMode == 0 || Form.CalendarPanelMode == 1 ? 2 : 1;
    Form.Options().ShowCalendarPanelMode(Form.CalendarPanelMode);
    CalcMiniCalendar();
    Panel17->move(285, 246);
    Panel17->show();
    Panel19->hide();
    ToolButton57->setChecked(true);
  } else if (button == Qt::LeftButton && Form.CalendarPanelMode != 0) {
    Form.CalendarPanelMode = 0;
    Panel17->move(285, 246);
    Panel17->hide();
    Panel19->show();
    Panel30->hide();
    Form.Options().ShowCalendarPanelMode(0);
    Form.MoonPhaseDisplayA();
    ToolButton56->setChecked(true);
  } else {
    return;
  }
  Memo4->hide();
  TransMemo2->hide();
  // Neither view shows the weekly diary's boxes.
  Panel50->hide();
  Panel51->hide();
}
