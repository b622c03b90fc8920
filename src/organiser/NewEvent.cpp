/*
 * Runs the dialog for making or editing one stored event of the main window's event table. The
 * constructor builds the controls and wires their clicks, and FormCreate fills the lists so that
 * each item's index is the number the rest of the code uses. OpenNewEvent or OpenEvent must run
 * before each showing: they set the controls and record which stored event and scheme a save
 * writes to. SaveButtonClick reads the controls through Input, has EventDialogError check them,
 * and stores the result into the table. It then sorts the table, has the event editor save it
 * against a copy taken beforehand, and selects the saved event in the list.
 */
#include "organiser/NewEvent.h"

#include "app/CreationSteps.h"
#include "app/GuardedSlot.h"
#include "app/PagesF.h"
#include "calendar/CalendarRange.h"
#include "calendar/DateTexts.h"
#include "organiser/CategoryPicture.h"
#include "organiser/EventEditorPage.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "ui/CharacterLimit.h"
#include "ui/ImageLists.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// The dialog's names of the categories 0..19, in the order of the category numbers.
constexpr const char *kCategoryTexts[20] = {
    "Anniversary",     "Astronomy",    "Birthday", "Calculated", "Cinema",
    "Coffee",          "Concert",      "Date",     "Day Out",    "Doctors",
    "Drinks",          "Fixed Event",  "Meal",     "Meeting",    "Public Holiday",
    "Religious Event", "Sports Event", "Travel",   "Vacation",   "Wedding"};

// The index of each text is the button's id in the group and the Weekend value that Input reports;
// 0 leaves the date where it falls.
constexpr const char *kWeekendTexts[5] = {"Don't Adjust", "Move To The Previous Friday",
                                          "Move To The Next Monday", "Move To The Next Tuesday",
                                          "Move To The Closest Work Day"};

// SaveButtonClick tells an edit from a new event only by comparing the window title with this, so
// it must match the title that OpenEvent sets.
const QString kEditCaption = QStringLiteral("Edit Existing Event");

// Every list shows at most 12 items before it scrolls; its object name lets the list be found by
// name.
QComboBox *List(QWidget *parent, const char *name) {
  auto *list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setMaxVisibleItems(12);
  return list;
}
} // namespace

// The fixed width of 20 leaves room only for the arrow buttons.
TUpDown::TUpDown(QWidget *parent) : QSpinBox(parent) {
  // Only the arrows show: the year edit beside it holds the text.
  lineEdit()->hide();
  setFixedWidth(20);
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
}

bool ThemesActive() {
  return false;
}

TForm2::TForm2(TForm1 &main) : QDialog(&main), Main(main) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("New Event"));
  // Not modal: it stays above the main window while the user goes on there.
  setModal(false);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(4);

  auto *nameLabel = new QLabel(QStringLiteral("Event Name"), this);
  Event = new QLineEdit(this);
  Event->setObjectName(QStringLiteral("Event"));
  LimitCharacters(Event, kEventFieldLength);
  nameLabel->setBuddy(Event);
  layout->addWidget(nameLabel);
  layout->addWidget(Event);

  auto *dates = new QFormLayout;
  dates->setContentsMargins(0, 0, 0, 0);
  dates->setVerticalSpacing(3);
  EventDay = List(this, "EventDay");
  EventWeekDay = List(this, "EventWeekDay");
  EventMonth = List(this, "EventMonth");
  dates->addRow(QStringLiteral("Date"), EventDay);
  dates->addRow(QStringLiteral("Weekday"), EventWeekDay);
  dates->addRow(QStringLiteral("Month"), EventMonth);
  layout->addLayout(dates);

  auto *weekend = new QGroupBox(QStringLiteral("When Date Lands On A Weekend .."), this);
  auto *weekendLayout = new QVBoxLayout(weekend);
  weekendLayout->setContentsMargins(6, 2, 6, 2);
  weekendLayout->setSpacing(0);
  auto *weekendGroup = new QButtonGroup(this);
  // Each radio button's group id, its slot in EventPlusMinusButtons and its text index are all k.
  // The group keeps the five exclusive, so Input finds at most one checked.
  for (int k = 0; k < 5; ++k) {
    auto *choice = new QRadioButton(QString::fromLatin1(kWeekendTexts[k]), weekend);
    choice->setObjectName(QStringLiteral("EventPlusMinus%1Button").arg(k));
    weekendGroup->addButton(choice, k);
    weekendLayout->addWidget(choice);
    EventPlusMinusButtons[static_cast<std::size_t>(k)] = choice;
  }
  layout->addWidget(weekend);

  auto *categoryLabel = new QLabel(QStringLiteral("Event Category"), this);
  CategoryComboBox = List(this, "CategoryComboBox");
  categoryLabel->setBuddy(CategoryComboBox);
  layout->addWidget(categoryLabel);
  layout->addWidget(CategoryComboBox);

  auto *year = new QGroupBox(QStringLiteral("Perpetual or One-Off Event?"), this);
  auto *yearLayout = new QHBoxLayout(year);
  yearLayout->setContentsMargins(6, 2, 6, 4);
  PerpetualButton = new QRadioButton(QStringLiteral("Perpetual"), year);
  PerpetualButton->setObjectName(QStringLiteral("PerpetualButton"));
  OneOffButton = new QRadioButton(QStringLiteral("One-Off Year"), year);
  OneOffButton->setObjectName(QStringLiteral("OneOffButton"));
  MaskEdit1 = new QLineEdit(year);
  MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
  MaskEdit1->setMaxLength(4);
  MaskEdit1->setFixedWidth(44);
  MaskEdit1->setReadOnly(true);
  UpDown1 = new TUpDown(year);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  // The arrows cannot leave the calendar's year range; OpenNewEvent and OpenEvent later set the
  // starting year.
  UpDown1->setRange(kCalendarFirstYear, kCalendarLastYear);
  UpDown1->setValue(kCalendarFirstYear);
  // Matching the edit's height keeps the arrows level with the year text.
  UpDown1->setFixedHeight(MaskEdit1->sizeHint().height());
  yearLayout->addWidget(PerpetualButton);
  yearLayout->addWidget(OneOffButton);
  yearLayout->addWidget(MaskEdit1);
  yearLayout->addWidget(UpDown1);
  yearLayout->setSpacing(4);
  layout->addWidget(year);

  // The calendar stays hidden until CalendarButtonClick shows it.
  MonthCalendar1 = new QCalendarWidget(this);
  MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
  MonthCalendar1->setGridVisible(true);
  MonthCalendar1->hide();
  layout->addWidget(MonthCalendar1);

  auto *buttons = new QHBoxLayout;
  CalendarButton = new QPushButton(QStringLiteral("Calendar"), this);
  CalendarButton->setObjectName(QStringLiteral("CalendarButton"));
  CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  SaveButton = new QPushButton(QStringLiteral("Save"), this);
  SaveButton->setObjectName(QStringLiteral("SaveButton"));
  // The default button is the one that Enter presses while the dialog has focus.
  SaveButton->setDefault(true);
  // The main window's image list gives the three their pictures.
  SaveButton->setIcon(MainListIcon(50));
  CalendarButton->setIcon(MainListIcon(51));
  CancelButton->setIcon(MainListIcon(52));
  for (QPushButton *button : {CalendarButton, CancelButton, SaveButton})
    buttons->addWidget(button);
  layout->addLayout(buttons);
  // With a fixed size the dialog grows and shrinks by itself when the calendar is shown or hidden.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  ConnectGuarded(SaveButton, &QPushButton::clicked, this, &TForm2::SaveButtonClick);
  ConnectGuarded(CancelButton, &QPushButton::clicked, this, &TForm2::CancelButtonClick);
  ConnectGuarded(CalendarButton, &QPushButton::clicked, this, &TForm2::CalendarButtonClick);
  ConnectGuarded(OneOffButton, &QRadioButton::clicked, this, &TForm2::OneOffButtonClick);
  ConnectGuarded(PerpetualButton, &QRadioButton::clicked, this, &TForm2::PerpetualButtonClick);
  // The signal fires on every change of value, including changes that eventFilter makes with
  // stepBy, and UpDown1Click then copies the value into the read-only year edit.
  ConnectGuarded(UpDown1, &QSpinBox::valueChanged, this, &TForm2::UpDown1Click);
  // activated fires only on a user's choice, not on setCurrentIndex, so OpenEvent and OpenNewEvent
  // can set these lists without resetting the weekend choice.
  ConnectGuarded(EventWeekDay, &QComboBox::activated, this, &TForm2::EventWeekDayChange);
  ConnectGuarded(EventDay, &QComboBox::activated, this, &TForm2::EventDayChange);
  // The year edit takes the arrow keys for its up-down.
  MaskEdit1->installEventFilter(this);
  // FormCreate runs last because it fills widgets that the lines above create.
  FormCreate();
}

void TForm2::FormCreate() {
  MonthCalendar1->setSelectedDate(HomeToday());
  CategoryComboBox->setIconSize(QSize(15, 15));
  // The item index equals the category number 0..19, which is why Input can pass the current index
  // as the category; each icon is the main window's picture for that category.
  for (int k = 0; k < 20; ++k)
    CategoryComboBox->addItem(CategoryIcon(Main.CategoryPictures[static_cast<std::size_t>(k)]),
                              QString::fromLatin1(kCategoryTexts[k]));
  CategoryComboBox->setMinimumHeight(19);
  // There are 32 items, so the item index is the day number 0..31 that Input reports.
  for (int d = 0; d <= 31; ++d)
    EventDay->addItem(EventDayItemText(d));
  // Weekdays fill indices 0..6, and "N/A" follows at index 7.
  for (int w = 0; w < 7; ++w) {
    QString name;
    LongDayNameMon(w, name);
    EventWeekDay->addItem(name);
  }
  EventWeekDay->addItem(QStringLiteral("N/A"));
  // Months 1..12 land at indices 0..11, with "N/A" at 12; for example, March is item 2.
  for (int m = 1; m <= 12; ++m) {
    QString name;
    LongMonthNameText(m, name);
    EventMonth->addItem(name);
  }
  EventMonth->addItem(QStringLiteral("N/A"));
}

TEventDialogInput TForm2::Input() const {
  TEventDialogInput input;
  input.Name = Event->text();
  // Each of these is -1 when nothing is chosen, as it is after OpenNewEvent.
  input.Day = EventDay->currentIndex();
  input.Weekday = EventWeekDay->currentIndex();
  input.Month = EventMonth->currentIndex();
  // When no button is checked, Weekend keeps the default that TEventDialogInput gives it.
  for (int k = 0; k < 5; ++k)
    if (EventPlusMinusButtons[static_cast<std::size_t>(k)]->isChecked())
      input.Weekend = k;
  // A blank category list (-1) counts as category 0.
  input.Category = std::max(0, CategoryComboBox->currentIndex());
  // The event is perpetual unless One-Off is checked, so with neither button checked it counts as
  // perpetual.
  input.Perpetual = !OneOffButton->isChecked();
  input.YearText = MaskEdit1->text();
  return input;
}

void TForm2::SaveButtonClick() {
  TEventTable &table = Main.EventTable;
  // An edit must find its event again, because a sort since the dialog opened may have moved it.
  const bool edit = windowTitle() == kEditCaption;
  int target = 0;
  if (edit) {
    // The event chosen when the dialog opened, wherever a later sort has put it.
    target = TargetEvent;
    // The fast path accepts the recorded number only while that slot still holds the recorded
    // entry. Otherwise the search takes the first slot, from 1, whose entry matches.
    if (target < 1 || target > table.Count || !SameStoredEvent(table.Slots[target], TargetEntry)) {
      target = 0;
      for (int i = 1; i <= table.Count && target == 0; ++i)
        if (SameStoredEvent(table.Slots[i], TargetEntry))
          target = i;
    }
    // An event found in a different scheme file than the one it was opened from is not the same
    // event, so the edit is refused.
    if (TargetScheme != table.SchemeFile)
      target = 0;
    if (target == 0) {
      MessageDlg(QStringLiteral("The event is no longer in this scheme!"), TMsgKind::Error,
                 TMsgButtons::Ok);
      close();
      return;
    }
  } else if (table.Count >= kMaxStoredEvents) {
    MessageDlg(QStringLiteral("Maximum of 200 stored events!"), TMsgKind::Error, TMsgButtons::Ok);
    close();
    return;
  }
  const TEventDialogInput input = Input();
  // A non-empty text means that the input is refused; the dialog stays open with the user's
  // entries so they can be corrected.
  const QString refusal = EventDialogError(input, !edit, table);
  if (!refusal.isEmpty()) {
    MessageDlg(refusal, TMsgKind::Error, TMsgButtons::Ok);
    return;
  }
  // With no weekday chosen, the list is set to show "N/A"; the blocker keeps EventWeekDayChange
  // from resetting the weekend choice. The input already read keeps its -1.
  if (input.Weekday < 0) {
    const QSignalBlocker block(EventWeekDay);
    EventWeekDay->setCurrentIndex(kNoWeekday);
  }
  // The copy is taken before the table changes, so SaveEventTable gets the table as it stood
  // before this save.
  const TEventTable before = table;
  if (!edit) {
    // Slots are numbered from 1, so the new event goes in slot Count+1 after the increment, and
    // that slot is cleared first.
    target = ++table.Count;
    table.Slots[target] = TEventEntry{};
  }
  StoreEventDialogInput(table.Slots[target], input, !edit);
  // The entry is copied before the sort, which may move it; the copy is what the search below
  // matches.
  const TEventEntry saved = table.Slots[target];
  SortEventTable(table);
  Main.FileError(table.SchemeFile);
  // On a failed save the dialog stays open and is not closed.
  if (!Main.EventEditor().SaveEventTable(before))
    return; // the dialog keeps what the user typed
  Main.ApplyEventsRefreshRule();
  // The list shows the event just saved, wherever the sort has put it, so the
  // lines under the list describe that event and not its neighbour.
  int row = -1;
  // The list row is zero-based: slot i shows on row i-1. When no slot matches, row stays -1.
  for (int i = 1; i <= table.Count; ++i)
    if (SameStoredEvent(table.Slots[i], saved)) {
      row = i - 1;
      break;
    }
  // A new event is stored unticked and so shows on no day until it is ticked.
  Main.EventEditor().ShowSavedEvent(row, !edit && saved[efActive] != QStringLiteral("True"));
  close();
}

void TForm2::CancelButtonClick() {
  close();
}

void TForm2::CalendarButtonClick() {
  if (MonthCalendar1->isVisible()) {
    MonthCalendar1->hide();
  } else {
    MonthCalendar1->show();
    // Only the vertical position changes: the dialog's top is aligned with the main window's top,
    // leaving room for the taller dialog.
    move(x(), Main.y());
  }
}

void TForm2::OneOffButtonClick() {
  MaskEdit1->setEnabled(true);
  UpDown1->setEnabled(true);
}

void TForm2::PerpetualButtonClick() {
  MaskEdit1->setEnabled(false);
  UpDown1->setEnabled(false);
}

void TForm2::UpDown1Click() {
  MaskEdit1->setText(QString::number(UpDown1->value()));
}

void TForm2::EventWeekDayChange() {
  // Any weekday the user chooses first resets the weekend rule to "Don't Adjust". Buttons disabled
  // by the next line therefore never keep a stale choice from an earlier weekday.
  EventPlusMinusButtons[0]->setChecked(true);
  EnableWeekendChoices();
}

void TForm2::EnableWeekendChoices() {
  // The weekend rule moves fixed dates only, and a fixed date is one without a
  // weekday: "N/A" keeps the choices open as Saturday and Sunday do.
  const int weekday = EventWeekDay->currentIndex();
  // For example, Wednesday (2) disables all five choices, while Saturday (5), Sunday (6), "N/A"
  // and a blank list (-1) enable them.
  const bool open = weekday < 0 || weekday == 5 || weekday == 6 || weekday == kNoWeekday;
  for (QRadioButton *choice : EventPlusMinusButtons)
    choice->setEnabled(open);
}

bool TForm2::eventFilter(QObject *watched, QEvent *event) {
  return GuardedFilterCall([&] {
    // The arrow keys work only while the up-down is enabled, which means One-Off is chosen.
    if (watched == MaskEdit1 && event->type() == QEvent::KeyPress && UpDown1->isEnabled()) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      if (key == Qt::Key_Up || key == Qt::Key_Down) {
        // Stepping fires valueChanged, so UpDown1Click rewrites the year text; returning true
        // keeps the key from the line edit.
        UpDown1->stepBy(key == Qt::Key_Up ? 1 : -1);
        return true;
      }
    }
    return QDialog::eventFilter(watched, event);
  });
}

void TForm2::EventDayChange() {
  // Day items 0..4 leave the weekday alone. A higher item, such as day 15, sets the weekday to
  // "N/A" with signals blocked so the weekend choice is kept, then reopens the weekend choices.
  if (EventDay->currentIndex() > 4) {
    const QSignalBlocker block(EventWeekDay);
    EventWeekDay->setCurrentIndex(kNoWeekday);
    EnableWeekendChoices();
  }
}

void TForm2::OpenNewEvent(int year) {
  setWindowTitle(QStringLiteral("Create New Event"));
  TargetEvent = 0;
  TargetEntry = TEventEntry{};
  TargetScheme.clear();
  Event->clear();
  // Index -1 leaves the three lists blank, which Input reports as -1.
  EventDay->setCurrentIndex(-1);
  EventWeekDay->setCurrentIndex(-1);
  EventMonth->setCurrentIndex(-1);
  EventPlusMinusButtons[0]->setChecked(true);
  EnableWeekendChoices();
  CategoryComboBox->setCurrentIndex(0);
  PerpetualButton->setChecked(true);
  MaskEdit1->setText(QString::number(year));
  {
    // The blocker stops UpDown1Click from running; the text was already set on the line above.
    const QSignalBlocker block(UpDown1);
    UpDown1->setValue(year);
  }
  // A new event starts perpetual, so the year controls are disabled.
  PerpetualButtonClick();
}

void TForm2::OpenEvent(int number, const TEventEntry &entry, const QString &scheme) {
  // The title must equal kEditCaption for SaveButtonClick to treat the save as an edit.
  setWindowTitle(QStringLiteral("Edit Existing Event"));
  TargetEvent = number;
  TargetEntry = entry;
  TargetScheme = scheme;
  Event->setText(entry[efName]);
  // A field whose number falls outside the list's items leaves that list blank (-1).
  const auto choose = [](QComboBox *list, const QString &field) {
    const int item = EventFieldNumber(field);
    list->setCurrentIndex(item >= 0 && item < list->count() ? item : -1);
  };
  choose(EventDay, entry[efDay]);
  choose(EventWeekDay, entry[efWeekday]);
  choose(EventMonth, entry[efMonth]);
  // The choices are enabled or disabled from the weekday just set, before the stored weekend rule
  // is checked below.
  EnableWeekendChoices();
  const int weekend = EventFieldNumber(entry[efWeekend]);
  // A stored rule outside 0..4 leaves whichever button was already checked.
  if (weekend >= 0 && weekend <= 4)
    EventPlusMinusButtons[static_cast<std::size_t>(weekend)]->setChecked(true);
  const int category = EventFieldNumber(entry[efCategory]);
  // A stored category outside 0..19 shows as category 0.
  CategoryComboBox->setCurrentIndex(category >= 0 && category < 20 ? category : 0);
  MaskEdit1->setText(entry[efYear]);
  {
    const QSignalBlocker block(UpDown1);
    // setValue clamps the year to the calendar's range, and the blocker keeps the stored year text
    // from being overwritten.
    UpDown1->setValue(EventFieldNumber(entry[efYear]));
  }
  // Only the exact text "False" gives a perpetual event; any other value opens the event as
  // one-off.
  if (entry[efOneOff] == QStringLiteral("False")) {
    PerpetualButton->setChecked(true);
    PerpetualButtonClick();
  } else {
    OneOffButton->setChecked(true);
    OneOffButtonClick();
  }
}

void TForm2::FocusEventName() {
  Event->setFocus();
}
