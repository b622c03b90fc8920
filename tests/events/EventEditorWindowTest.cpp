// The Event Editor page and the event dialog on the real main window: an event made
// through the dialog shows on the day view and the Events page, is edited and
// deleted, the scheme files match what was stored, computed events are protected,
// the 51st tick is refused, schemes are made and switched, a failed save loses
// nothing, and a random session of these steps keeps the list and the file in step.
#include "support/WindowFixture.h"

#include "organiser/EventEditorPage.h"
#include "organiser/NewEvent.h"
#include "platform/Cp1252.h"
#include "platform/PathResolver.h"
#include "support/CalendarPageControls.h"
#include "support/EventRowLabels.h"
#include "support/OrganiserPageControls.h"
#include "support/SessionSeed.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <random>
#include <string>

using namespace CalendarControls;
using namespace EventEditorControls;
using namespace EventsControls;

namespace {
QByteArray FileBytes(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class EventEditorTest : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
    Shipped = FileBytes(Scheme(1));
    ASSERT_FALSE(Shipped.isEmpty());
    ASSERT_EQ(Create(), -1);
    // The scheme as the editor writes it back: the names of the computed events
    // are those the reader built for the shown year.
    Base = Bytes(EventSchemeLines(Form->EventTable));
    Form->PageControl1->setCurrentIndex(TForm1::EventEditorPage);
    Settle();
    Dialogs.Shown.clear();
  }

  QString Scheme(int slot) const {
    return ResolvePath(Folder.Path() +
                       QStringLiteral("Data\\Scheme6%1.TXT").arg(slot, 2, 10, QLatin1Char('0')));
  }

  int Row(const QString &name) const {
    for (int i = 0; i < EventEditorListBox(*Form)->count(); ++i)
      if (EventEditorListBox(*Form)->item(i)->text() == name)
        return i;
    return -1;
  }
  void Select(const QString &name) {
    const int row = Row(name);
    ASSERT_GE(row, 0) << name.toStdString();
    EventEditorListBox(*Form)->setCurrentRow(row);
  }
  void Tick(const QString &name, bool on) {
    const int row = Row(name);
    ASSERT_GE(row, 0) << name.toStdString();
    EventEditorListBox(*Form)->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }

  // Fills the open dialog as a user would pick its lists.
  void Fill(const QString &name, int day, int weekday, int month, int category) {
    TForm2 *d = Form->EventEditor().EventDialog();
    ASSERT_NE(d, nullptr);
    DialogEvent(d)->setText(name);
    DialogEventDay(d)->setCurrentIndex(day);
    d->EventDayChange();
    DialogEventWeekDay(d)->setCurrentIndex(weekday);
    d->EventWeekDayChange();
    DialogEventMonth(d)->setCurrentIndex(month);
    DialogCategoryComboBox(d)->setCurrentIndex(category);
  }

  void ShowDate(const QDate &date) {
    DateTimePicker1(*Form)->setDate(date);
    Form->DateTimePicker1Change();
  }

  bool EventsPageShows(const QString &name) const {
    for (int k = 0; k < kMaxActiveEvents; ++k)
      if (const QLabel *label = EventRowLabel(*Form, k, 0);
          label && label->text() == name + QStringLiteral(": "))
        return true;
    return false;
  }

  static QByteArray Bytes(const QStringList &lines) {
    QByteArray bytes;
    for (const QString &line : lines)
      bytes += Cp1252Encode(line) + "\r\n";
    return bytes;
  }

  QByteArray Shipped, Base;
};

// The lines of an entry as the file holds them.
QByteArray EntryBytes(const QStringList &fields) {
  QByteArray bytes;
  for (const QString &f : fields)
    bytes += Cp1252Encode(f) + "\r\n";
  return bytes + "\r\n";
}

// The shipped scheme with one entry added in name order and the count raised.
QByteArray WithEntry(const QByteArray &shipped, const QStringList &fields) {
  QStringList lines = TextFileLines(shipped);
  const int count = lines[1].toInt();
  int at = 3;
  while (at < lines.size() && Cp1252Encode(lines[at]) < Cp1252Encode(fields[0]))
    at += 12;
  QByteArray out = "7.00\r\n" + QByteArray::number(count + 1) + "\r\n\r\n";
  for (int i = 3; i < lines.size(); ++i) {
    if (i == at)
      out += EntryBytes(fields);
    out += Cp1252Encode(lines[i]) + "\r\n";
  }
  if (at >= lines.size())
    out += EntryBytes(fields);
  return out;
}
} // namespace

TEST_F(EventEditorTest, PageShowsTheSchemeWithCounterAndDetails) {
  ASSERT_GT(EventEditorListBox(*Form)->count(), 0);
  EXPECT_EQ(EventEditorListBox(*Form)->currentRow(), 0);
  EXPECT_TRUE(Label257(*Form)->text().startsWith("Events: 45 of 200, Active: "))
      << Label257(*Form)->text().toStdString();
  EXPECT_TRUE(Label257(*Form)->text().endsWith(", No: 1 (On)") ||
              Label257(*Form)->text().endsWith(", No: 1 (Off)"));
  EXPECT_EQ(Label207(*Form)->text(), "2nd January (Scotland): 2nd  January");
  // Computed events are red; the year's list carries category pictures.
  Select("Advent Sunday");
  EXPECT_EQ(EventEditorListBox(*Form)->currentItem()->foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(Label207(*Form)->text(),
            "Advent Sunday: QZ Calculated, Sunday occurring 4 weeks before Christmas Day ");
  EXPECT_FALSE(EditEventButton(*Form)->isEnabled());
  ASSERT_GT(CopyEventListBox(*Form)->count(), 0);
  EXPECT_FALSE(CopyEventListBox(*Form)->item(0)->icon().isNull());
}

TEST_F(EventEditorTest, NewEventEditAndDeleteGoThroughTheSchemeFile) {
  Form->EventEditor().NewEventButtonClick();
  TForm2 *dialog = Form->EventEditor().EventDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->windowTitle(), "Create New Event");
  EXPECT_TRUE(DialogPerpetualButton(dialog)->isChecked());
  EXPECT_EQ(DialogMaskEdit1(dialog)->text(), "2024");
  Fill("Dentist", 14, 7, 2, 9);
  dialog->SaveButtonClick();
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  EXPECT_FALSE(dialog->isVisible());
  const QStringList dentist = {"Dentist", "14",    "7", "2",     "0",   "0",
                               "False",   "False", "9", "False", "2002"};
  EXPECT_EQ(FileBytes(Scheme(1)), WithEntry(Base, dentist));
  // Stored inactive: not ticked, not on the day view.
  ASSERT_GE(Row("Dentist"), 0);
  EXPECT_EQ(EventEditorListBox(*Form)->item(Row("Dentist"))->checkState(), Qt::Unchecked);

  Tick("Dentist", true);
  ShowDate(QDate(2024, 3, 14));
  EXPECT_TRUE(Label374(*Form)->text().contains("Dentist")) << Label374(*Form)->text().toStdString();
  Form->PageControl1->setCurrentIndex(TForm1::EventsPage);
  Settle();
  EXPECT_TRUE(EventsPageShows("Dentist"));

  // Edit: the name and the day change in the entry chosen when the dialog opened,
  // even when another row is selected before the save.
  Form->PageControl1->setCurrentIndex(TForm1::EventEditorPage);
  Settle();
  Select("Dentist");
  Form->EventEditor().EditEventButtonClick();
  EXPECT_EQ(dialog->windowTitle(), "Edit Existing Event");
  EXPECT_EQ(DialogEvent(dialog)->text(), "Dentist");
  EXPECT_EQ(DialogEventDay(dialog)->currentIndex(), 14);
  EXPECT_EQ(DialogCategoryComboBox(dialog)->currentIndex(), 9);
  Select("Advent Sunday");
  DialogEvent(dialog)->setText("Dentist (check-up)");
  DialogEventDay(dialog)->setCurrentIndex(15);
  dialog->SaveButtonClick();
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  EXPECT_LT(Row("Dentist"), 0);
  ASSERT_GE(Row("Dentist (check-up)"), 0);
  EXPECT_GE(Row("Advent Sunday"), 0);
  ShowDate(QDate(2024, 3, 15));
  EXPECT_TRUE(Label374(*Form)->text().contains("Dentist (check-up)"));
  QStringList edited = dentist;
  edited[0] = "Dentist (check-up)";
  edited[1] = "15";
  edited[6] = "True";
  EXPECT_EQ(FileBytes(Scheme(1)), WithEntry(Base, edited));

  // Delete: asked first; No keeps it, Yes removes it and the shipped file is back.
  Select("Dentist (check-up)");
  const int row = EventEditorListBox(*Form)->currentRow();
  Dialogs.Answer(TMsgResult::No);
  Form->EventEditor().DeleteEventButtonClick();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Delete Event?");
  EXPECT_EQ(Dialogs.Shown[0].Caption, "Delete Event");
  EXPECT_GE(Row("Dentist (check-up)"), 0);
  Dialogs.Answer(TMsgResult::Yes);
  Form->EventEditor().DeleteEventButtonClick();
  EXPECT_LT(Row("Dentist (check-up)"), 0);
  EXPECT_EQ(EventEditorListBox(*Form)->currentRow(), row);
  EXPECT_EQ(FileBytes(Scheme(1)), Base);
  ShowDate(QDate(2024, 3, 15));
  EXPECT_FALSE(Label374(*Form)->text().contains("Dentist"));
}

// After a save the list selects the event just saved, wherever the sort put it,
// and the lines under the list describe it; a new event, stored unticked, says
// that ticking it shows it on its days.
TEST_F(EventEditorTest, TheSavedEventIsSelectedAndDescribed) {
  Form->EventEditor().NewEventButtonClick();
  Fill("Aardvark Day", 14, 7, 2, 9);
  Form->EventEditor().EventDialog()->SaveButtonClick();
  ASSERT_GE(Row("Aardvark Day"), 0);
  EXPECT_EQ(EventEditorListBox(*Form)->currentRow(), Row("Aardvark Day"));
  EXPECT_TRUE(Label207(*Form)->text().startsWith("Aardvark Day: "))
      << Label207(*Form)->text().toStdString();
  EXPECT_TRUE(Label257(*Form)->text().contains("(Off)"));
  EXPECT_TRUE(Label257(*Form)->text().contains("Tick it to show it on its days."))
      << Label257(*Form)->text().toStdString();

  // An edit keeps its event selected too, and a ticked one needs no note.
  Tick("Aardvark Day", true);
  Select("Aardvark Day");
  Form->EventEditor().EditEventButtonClick();
  DialogEvent(Form->EventEditor().EventDialog())->setText("Zebra Day");
  Form->EventEditor().EventDialog()->SaveButtonClick();
  ASSERT_GE(Row("Zebra Day"), 0);
  EXPECT_EQ(EventEditorListBox(*Form)->currentRow(), Row("Zebra Day"));
  EXPECT_TRUE(Label207(*Form)->text().startsWith("Zebra Day: "));
  EXPECT_FALSE(Label257(*Form)->text().contains("Tick it"));
}

TEST_F(EventEditorTest, RefusalsKeepTheDialogAndTheFile) {
  Form->EventEditor().NewEventButtonClick();
  TForm2 *dialog = Form->EventEditor().EventDialog();
  const struct {
    const char *Name;
    int Day, Weekday, Month;
    const char *Message;
  } rows[] = {
      {"", 3, 7, 0, "You must give your event a name!"},
      {"X", 31, 7, 3, "Not a valid calendar date!\r\rApril has no 31st day!"},
      {"X", 3, 7, 12, "You must select a calendar month!"},
      {"Advent Sunday", 3, 7, 0, "Duplicate event name!"},
  };
  for (const auto &r : rows) {
    Dialogs.Shown.clear();
    Fill(r.Name, r.Day, r.Weekday, r.Month, 0);
    dialog->SaveButtonClick();
    ASSERT_EQ(Dialogs.Shown.size(), 1) << r.Name;
    EXPECT_EQ(Dialogs.Shown[0].Text, r.Message);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(FileBytes(Scheme(1)), Shipped);
    EXPECT_EQ(Form->EventTable.Count, 45);
  }
  dialog->CancelButtonClick();
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(EventEditorTest, ComputedEventsAreProtected) {
  Select("Advent Sunday");
  Form->EventEditor().EditEventButtonClick();
  EXPECT_FALSE(Form->EventEditor().EventDialog()->isVisible());
  Form->EventEditor().DeleteEventButtonClick();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "You cannot delete an Veltrano calculated event!");
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Warning);
  EXPECT_EQ(FileBytes(Scheme(1)), Shipped);
}

TEST_F(EventEditorTest, TheFiftyFirstTickIsRefused) {
  // A scheme of 50 active events and one more.
  TEventTable table;
  for (int i = 1; i <= 51; ++i) {
    TEventEntry &e = table.Slots[i];
    e.Fields = {QStringLiteral("Event %1").arg(i, 2, 10, QLatin1Char('0')),
                "1",
                "7",
                "0",
                "0",
                "0",
                i <= 50 ? "True" : "False",
                "False",
                "0",
                "False",
                "2002"};
  }
  table.Count = 51;
  ASSERT_TRUE(WriteEventSchemeFile(Scheme(2), table));
  SchemeBox(*Form)->setCurrentIndex(1);
  Form->EventEditor().SchemeBoxChange();
  EXPECT_EQ(EventLabel100(*Form)->text(), "Scheme: U.S.A.");
  EXPECT_EQ(Form->ActiveEvents.ActiveCount, 50);
  const QByteArray before = FileBytes(Scheme(2));
  Tick("Event 51", true);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Maximum of 50 active events! Please deselect one first");
  EXPECT_EQ(EventEditorListBox(*Form)->item(Row("Event 51"))->checkState(), Qt::Unchecked);
  EXPECT_EQ(FileBytes(Scheme(2)), before);
  // Unticking always works, and then the 51st may be ticked.
  Tick("Event 01", false);
  Tick("Event 51", true);
  EXPECT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Form->ActiveEvents.ActiveCount, 50);
  EXPECT_EQ(Form->EventTable.Slots[51][efActive], "True");

  // And back to the first scheme, which is as it was.
  SchemeBox(*Form)->setCurrentIndex(0);
  Form->EventEditor().SchemeBoxChange();
  EXPECT_EQ(EventLabel100(*Form)->text(), "Scheme: Great Britain");
  EXPECT_EQ(Form->EventTable.Count, 45);
  EXPECT_EQ(FileBytes(Scheme(1)), Shipped);
}

TEST_F(EventEditorTest, NewSchemeCopiesTheCurrentOneAndRefusesDuplicates) {
  Dialogs.AnswerInput("Great britain");
  Form->EventEditor().NewSchemeButtonClick();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Duplicate scheme name!");
  EXPECT_EQ(Form->SchemeCount, 6);
  Dialogs.AnswerInputCancel();
  Form->EventEditor().NewSchemeButtonClick();
  EXPECT_EQ(Form->SchemeCount, 6);

  Dialogs.AnswerInput("Family");
  Form->EventEditor().NewSchemeButtonClick();
  EXPECT_EQ(Dialogs.Asked.last(), "New Event Scheme|Scheme Name");
  EXPECT_EQ(Form->SchemeCount, 7);
  EXPECT_EQ(Form->SchemeChosen, 7);
  EXPECT_EQ(SchemeBox(*Form)->currentText(), "Family");
  // A copy of the current scheme, its seasons under their stored names.
  TEventTable copy = Form->EventTable;
  RestoreSeasonNames(copy);
  EXPECT_EQ(FileBytes(Scheme(7)), Bytes(EventSchemeLines(copy)));
  EXPECT_TRUE(Form->EventTable.SchemeFile.endsWith("Scheme607.TXT"));
  for (const char *file : {"QZ600.INI", "Data/SCHEMES.INI"}) {
    const TSettingsFile settings(Folder.Path() + file);
    EXPECT_EQ(settings.ReadString("Events", "Scheme Name: 7", ""), "Family") << file;
    EXPECT_EQ(settings.ReadString("Events", "Scheme Name: 1", ""), "Great Britain") << file;
    const QString section = QString(file) == "QZ600.INI" ? "Settings" : "Location";
    EXPECT_EQ(settings.ReadInteger(section, "Scheme Count:", 0), 7) << file;
    EXPECT_EQ(settings.ReadInteger(section, "Scheme Chosen:", 0), 7) << file;
  }
}

TEST_F(EventEditorTest, FailedSaveKeepsTheDialogAndTheTable) {
  Form->EventEditor().NewEventButtonClick();
  Fill("Dentist", 14, 7, 2, 9);
  // The scheme file cannot be replaced: a folder stands in its place.
  ASSERT_TRUE(QFile::remove(Scheme(1)));
  ASSERT_TRUE(QDir().mkdir(Scheme(1)));
  Form->EventEditor().EventDialog()->SaveButtonClick();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Error);
  EXPECT_TRUE(Dialogs.Shown[0].Text.contains("Scheme601.TXT"));
  EXPECT_TRUE(Form->EventEditor().EventDialog()->isVisible());
  EXPECT_EQ(DialogEvent(Form->EventEditor().EventDialog())->text(), "Dentist");
  EXPECT_EQ(Form->EventTable.Count, 45);
  // Once the file can be written again the same save goes through.
  ASSERT_TRUE(QDir().rmdir(Scheme(1)));
  ASSERT_TRUE(QFile(Scheme(1)).open(QIODevice::WriteOnly));
  Form->EventEditor().EventDialog()->SaveButtonClick();
  EXPECT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Form->EventTable.Count, 46);
}

TEST_F(EventEditorTest, HostileSchemeShowsWhatItCanAndWarnsOnce) {
  // A damaged count, 60 active entries with nonsense in their fields, one line of
  // 400 characters and bytes that are no text.
  QByteArray bytes = "7.00\r\nlots\r\n\r\n";
  for (int i = 1; i <= 60; ++i)
    bytes += "Event " + QByteArray::number(i) + "\r\n" + QByteArray::number(i * 7 % 60) +
             "\r\nx\r\n" + QByteArray::number(i % 14) + "\r\n9\r\n\r\nTrue\r\nmaybe\r\n" +
             QByteArray::number(i * 3) + "\r\nTrue\r\n\xff\xfe\r\n\r\n";
  bytes += QByteArray(400, 'z') + "\r\n\x00\x01";
  QFile file(Scheme(3));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
  file.close();
  SchemeBox(*Form)->setCurrentIndex(2);
  Form->EventEditor().SchemeBoxChange();
  EXPECT_EQ(Form->EventTable.Count, 60);
  EXPECT_EQ(EventEditorListBox(*Form)->count(), 60);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Warning);
  Select("Event 9");
  Form->EventEditor().EditEventButtonClick();
  SchemeBox(*Form)->setCurrentIndex(0);
  Form->EventEditor().SchemeBoxChange();
  SchemeBox(*Form)->setCurrentIndex(2);
  Form->EventEditor().SchemeBoxChange();
  EXPECT_EQ(Dialogs.Shown.size(), 1);
}

// A seeded session of user steps on the page, one for each seed of the fixed list
// (SessionSeed.h).
// After each step the check list shows the stored events with their ticks, the
// scheme file holds the events as the list shows them, and while a row is
// selected the counter and details lines describe that row's event.
class EventEditorSession : public EventEditorTest,
                           public ::testing::WithParamInterface<unsigned> {};
TEST_P(EventEditorSession, ASessionKeepsTheListTheFileAndTheLinesInStep) {
  const unsigned seed = GetParam();
  SCOPED_TRACE(SessionSeedTrace(seed));
  std::mt19937 random(seed);
  const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
  QStringList trail;
  int made = 0;
  for (int step = 1; step <= 60; ++step) {
    const int rows = EventEditorListBox(*Form)->count();
    const qsizetype told = Dialogs.Shown.size();
    // What the step must leave in the table: a tick's event and its state (unless
    // the user was told why not), the count after a new event or a deletion.
    int tickedRow = -1, expectedCount = Form->EventTable.Count;
    bool tickedOn = false;
    switch (pick(8)) {
    case 0:
      if (rows > 0) {
        const int row = pick(rows);
        trail << QStringLiteral("select %1").arg(row);
        EventEditorListBox(*Form)->setCurrentRow(row);
      }
      break;
    case 1:
      if (rows > 0) {
        const int row = pick(rows);
        QListWidgetItem *item = EventEditorListBox(*Form)->item(row);
        const bool on = item->checkState() != Qt::Checked;
        trail << QStringLiteral("%1 %2").arg(on ? "tick" : "untick").arg(row);
        tickedRow = row;
        tickedOn = on;
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
      }
      break;
    case 2:
      trail << QStringLiteral("sort by date");
      SortByDateButton(*Form)->click();
      break;
    case 3:
      trail << QStringLiteral("sort by name");
      SortByNameButton(*Form)->click();
      break;
    case 4: {
      const QString name = QStringLiteral("Session %1").arg(++made);
      trail << QStringLiteral("new ") + name;
      NewEventButton(*Form)->click();
      Fill(name, 1 + pick(28), 7, pick(12), pick(20));
      DialogControl<QPushButton>(Form->EventEditor().EventDialog(), "SaveButton")->click();
      ++expectedCount;
      break;
    }
    case 5:
      if (rows > 0) {
        const int row = pick(rows);
        EventEditorListBox(*Form)->setCurrentRow(row);
        const bool yes = pick(2) == 0;
        trail << QStringLiteral("delete %1 %2").arg(row).arg(yes ? "yes" : "no");
        // A computed event is refused without a question.
        if (Form->EventTable.Slots[row + 1][efComputed] != QStringLiteral("True")) {
          Dialogs.Answer(yes ? TMsgResult::Yes : TMsgResult::No);
          expectedCount -= yes;
        }
        DeleteEventButton(*Form)->click();
      }
      break;
    case 6:
      trail << QStringLiteral("events page and back");
      Form->PageControl1->setCurrentIndex(TForm1::EventsPage);
      Settle();
      Form->PageControl1->setCurrentIndex(TForm1::EventEditorPage);
      Settle();
      break;
    default: {
      const int slot = pick(2);
      trail << QStringLiteral("scheme %1").arg(slot + 1);
      SchemeBox(*Form)->setCurrentIndex(slot);
      Form->EventEditor().SchemeBoxChange();
      expectedCount = -1;
      break;
    }
    }
    ASSERT_FALSE(HasFatalFailure());
    const std::string where =
        "step " + std::to_string(step) + ": " + trail.join(QStringLiteral(", ")).toStdString();
    const TEventTable &table = Form->EventTable;
    if (expectedCount >= 0) {
      ASSERT_EQ(table.Count, expectedCount) << where;
    }
    if (tickedRow >= 0 && Dialogs.Shown.size() == told) {
      ASSERT_EQ(table.Slots[tickedRow + 1][efActive],
                tickedOn ? QStringLiteral("True") : QStringLiteral("False"))
          << where;
    }
    ASSERT_EQ(EventEditorListBox(*Form)->count(), table.Count) << where;
    for (int i = 0; i < table.Count; ++i)
      ASSERT_EQ(EventEditorListBox(*Form)->item(i)->checkState() == Qt::Checked,
                table.Slots[i + 1][efActive] == QStringLiteral("True"))
          << where << ", row " << i;
    TSchemeFileReader reader;
    reader.Read(table.SchemeFile);
    const TSchemeFileContent &disk = reader.Content();
    ASSERT_EQ(disk.Count, table.Count) << where;
    for (int i = 1; i <= table.Count; ++i)
      for (int field : {efDay, efWeekday, efMonth, efActive, efComputed, efCategory})
        ASSERT_EQ(disk.Entries[i][field], table.Slots[i][field])
            << where << ", event " << i << ", field " << field;
    const int row = EventEditorListBox(*Form)->currentRow();
    if (row >= 0) {
      const TEventEntry &entry = table.Slots[row + 1];
      ASSERT_EQ(Label207(*Form)->text(), EventEditorDetailsText(entry)) << where;
      const QString counter =
          EventEditorCounterText(Form->ActiveEvents.ActiveCount, Form->ActiveEvents.InactiveCount,
                                 row, entry[efActive] == QStringLiteral("True"));
      ASSERT_TRUE(Label257(*Form)->text().startsWith(counter))
          << where << "\n"
          << Label257(*Form)->text().toStdString() << "\n"
          << counter.toStdString();
    }
  }
}
INSTANTIATE_TEST_SUITE_P(Seeds, EventEditorSession, ::testing::ValuesIn(SessionSeeds()));
