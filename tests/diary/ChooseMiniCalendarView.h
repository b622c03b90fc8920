#pragma once

// The mini calendar's view chosen in the Options page's combo, as the user
// picks an item there, then back to the Calendar page.

#include "app/PagesF.h"
#include "support/OptionsPageControls.h"

#include <QComboBox>
#include <QTabWidget>

inline void ChooseMiniCalendarView(TForm1 &form, int item) {
  form.PageControl1->setCurrentIndex(TForm1::PreferencesPage);
  QComboBox *box = OptionsControls::MiniCalendarBox(form);
  box->setCurrentIndex(item);
  emit box->activated(item);
  form.PageControl1->setCurrentIndex(TForm1::CalendarPage);
}
