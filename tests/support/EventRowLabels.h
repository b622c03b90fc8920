#pragma once

// The labels of the Events page's rows, found by their names on the page as a
// person finds them.

#include "organiser/EventsPage.h"
#include "support/PageControls.h"

#include <QLabel>

// Row k's (0-based) name (part 0), weekday (1) or date (2) label.
inline QLabel *EventRowLabel(const TForm1 &form, int k, int part) {
  return PageControl<QLabel>(form, TForm1::EventsPage,
                             TEventsPage::RowLabelName(k + 1, part).toLatin1().constData());
}
