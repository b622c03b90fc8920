#pragma once

#include "app/PageList.h"
#include "app/PagesF.h"

#include <cstddef>
#include <iterator>

// One row of the main window's page table.
struct TPageDef {
  int Index;
  const char *Caption;
  const char *Component; // the page widget's object name
  QWidget *TForm1::*Sheet;
  void (TForm1::*Show)();
  const char *HelpTopic;
};

#define VELTRANO_PAGE_DEF(index, caption, sheet, show, topic)                                      \
  TPageDef{index, caption, #sheet, &TForm1::sheet, &TForm1::show, topic},
inline constexpr TPageDef kPageTable[] = {VELTRANO_PAGES(VELTRANO_PAGE_DEF)};
#undef VELTRANO_PAGE_DEF

namespace PageTableChecks {
consteval bool RowsInOrderAndWhole() {
  for (std::size_t i = 0; i < std::size(kPageTable); ++i) {
    const TPageDef &page = kPageTable[i];
    if (page.Index != static_cast<int>(i) || !page.Caption || !*page.Caption || !page.Sheet ||
        !page.Show || !page.HelpTopic)
      return false;
  }
  return true;
}
} // namespace PageTableChecks

static_assert(std::size(kPageTable) == TForm1::PageCount, "a page is missing from the table");
static_assert(PageTableChecks::RowsInOrderAndWhole(),
              "page rows out of index order, or one without caption, widget or show handler");
static_assert(kPageTable[TForm1::CalendarPage].Sheet == &TForm1::CalendarTabSheet &&
                  kPageTable[TForm1::ReportsPage].Sheet == &TForm1::ReportsTabSheet &&
                  kPageTable[TForm1::AboutPage].Sheet == &TForm1::AboutTabSheet,
              "the page table and the window's page indices disagree");
