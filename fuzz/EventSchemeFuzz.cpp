// Feeds arbitrary bytes to the events scheme reader as a file's content, builds
// the active events of a year and the day view's lines from it, then formats the
// table as the file is written and checks that it reads back field for field; then
// edits the first entry as the event dialog does, deletes the last one and checks
// the file again. All in memory: the reader takes bytes.
#include "organiser/ActiveEvents.h"
#include "organiser/EventEditor.h"
#include "organiser/EventScheme.h"
#include "organiser/EventsOfTheDay.h"
#include "platform/Cp1252.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
void Check(bool ok) {
  if (!ok)
    std::abort();
}

// The year's computed dates once: they do not depend on the input.
const TEventYearDates &YearDates() {
  static const TEventYearDates dates = [] {
    TSeasonDates seasons;
    seasons[0] = TEventDate{20, 3, 0, 3, 6, true};
    seasons[2] = TEventDate{22, 9, 0, 12, 44, true};
    return ComputeEventYearDates(2024, seasons);
  }();
  return dates;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  auto content = std::make_unique<TSchemeFileContent>();
  ParseEventScheme(bytes, *content);
  Check(content->Count >= 0 && content->Count <= kMaxStoredEvents);

  auto table = std::make_unique<TEventTable>();
  table->Count = content->Count;
  for (int i = 1; i <= content->Count; ++i) {
    for (const QString &field : content->Entries[i].Fields)
      Check(field.size() <= kEventFieldLength);
    table->Slots[i] = content->Entries[i];
  }
  if (SchemeVersionNeedsConversion(content->Version))
    ConvertUsDaylightEntries(*table);

  const TFormatSettings english;
  auto active = std::make_unique<TActiveEventTable>();
  const TEventsReading lists = BuildActiveEvents(*table, YearDates(), -12.5, *active, english);
  Check(lists.EditorItems.size() == qsizetype(table->Count));
  Check(lists.ListItems.size() <= kMaxActiveEvents);
  SortActiveEventsByDate(*active);
  for (int r = 1; r <= kMaxActiveEvents; ++r) {
    const TActiveEventRecord &record = active->Records[r];
    Check(record.Month >= 1 && record.Month <= 12 && record.Day >= 1 && record.Day <= 32);
    EventsPageRow(record);
  }
  DayViewEventTexts(*active, 2024, 2, 29, true, kGregorianView, english);
  DayViewEventTexts(*active, 2024, 12, 31, false, kGregorianView, english);

  // What is written reads back as it was (built names included).
  auto again = std::make_unique<TSchemeFileContent>();
  ParseEventScheme(TextFileBytesOfLines(EventSchemeLines(*table)), *again);
  Check(again->Version == QStringLiteral("7.00") && again->Count == table->Count);
  for (int i = 1; i <= table->Count; ++i)
    Check(again->Entries[i] == table->Slots[i]);

  // The editor's lines and an edit by the dialog, written and read back.
  if (table->Count >= 1) {
    EventEditorDetailsText(table->Slots[1]);
    TEventDialogInput input;
    input.Name = table->Slots[1][efName];
    input.Day = EventFieldNumber(table->Slots[1][efDay]);
    input.Weekday = EventFieldNumber(table->Slots[1][efWeekday]);
    input.Month = EventFieldNumber(table->Slots[1][efMonth]);
    input.Category = 3;
    input.Perpetual = false;
    input.YearText = table->Slots[1][efYear];
    if (EventDialogError(input, false, *table).isEmpty())
      StoreEventDialogInput(table->Slots[1], input, false);
    EventNameExists(*table, table->Count, input.Name);
    Check(DeleteStoredEvent(*table, table->Count));
    ParseEventScheme(TextFileBytesOfLines(EventSchemeLines(*table)), *again);
    Check(again->Count == table->Count);
    for (int i = 1; i <= table->Count; ++i)
      Check(again->Entries[i] == table->Slots[i]);
  }
  return 0;
}
