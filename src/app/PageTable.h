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
// The window's page indices beside their page widgets, written apart from the
// page list so that each pair checks the other: an index named for one page must
// find that page's row in the table.
struct TPageIndexCheck {
  TForm1::PageIndex Index;
  QWidget *TForm1::*Sheet;
};
inline constexpr TPageIndexCheck kPageIndexChecks[] = {
    {TForm1::CalendarPage, &TForm1::CalendarTabSheet},
    {TForm1::MoonPage, &TForm1::MoonTabSheet},
    {TForm1::EventsPage, &TForm1::EventsTabSheet},
    {TForm1::AstronomyPage, &TForm1::AstronomyTabSheet},
    {TForm1::OnThisDayPage, &TForm1::OnThisDayTabSheet},
    {TForm1::LocationPage, &TForm1::LocationTabSheet},
    {TForm1::SunDialPage, &TForm1::SunDialTabSheet},
    {TForm1::ClockFacesPage, &TForm1::ClockFacesTabSheet},
    {TForm1::ConversionPage, &TForm1::ConversionTabSheet},
    {TForm1::ReportsPage, &TForm1::ReportsTabSheet},
    {TForm1::EventEditorPage, &TForm1::EventEditorTabSheet},
    {TForm1::ContactsPage, &TForm1::ContactsTabSheet},
    {TForm1::QZOriginalPage, &TForm1::QZOriginalTabSheet},
    {TForm1::RSSPage, &TForm1::RSSTabSheet},
    {TForm1::PlanetsPage, &TForm1::PlanetsTabSheet},
    {TForm1::PreferencesPage, &TForm1::PreferencesTabSheet},
    {TForm1::CatalogPage, &TForm1::CatalogTabSheet},
    {TForm1::HelpPage, &TForm1::HelpTabSheet},
    {TForm1::AboutPage, &TForm1::AboutTabSheet},
};

namespace PageTableChecks {
// Every index once, each with its page's row in the table.
consteval bool IndicesMatchTheirPages() {
  if (std::size(kPageIndexChecks) != std::size(kPageTable))
    return false;
  bool seen[std::size(kPageTable)] = {};
  for (const TPageIndexCheck &check : kPageIndexChecks) {
    const int index = check.Index;
    if (index < 0 || index >= static_cast<int>(std::size(kPageTable)) || seen[index] ||
        kPageTable[index].Sheet != check.Sheet)
      return false;
    seen[index] = true;
  }
  return true;
}
} // namespace PageTableChecks

static_assert(PageTableChecks::IndicesMatchTheirPages(),
              "the page table and the window's page indices disagree");
