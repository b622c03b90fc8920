#pragma once

// The main window's pages, in tab order, written once: index, tab caption, page
// widget member, show handler and help topic ("" for a page without one). Each
// user expands the columns it needs into a table of its own; the window's table
// (app/PageTable.h) checks at compile time that it matches the window's pages.
// This header depends on nothing, so the help topics' logic library reads it too.
#define VELTRANO_PAGES(PAGE)                                                                       \
  PAGE(0, "Calendar", CalendarTabSheet, CalendarTabSheetShow, "HDK3B9ACA1D")                       \
  PAGE(1, "Moon Phases", MoonTabSheet, MoonTabSheetShow, "HDK3B9ACA1E")                            \
  PAGE(2, "Events", EventsTabSheet, EventsTabSheetShow, "HDK3B9ACA1F")                             \
  PAGE(3, "Astronomy", AstronomyTabSheet, AstronomyTabSheetShow, "HDK3B9ACA20")                    \
  PAGE(4, "On This Day", OnThisDayTabSheet, OnThisDayTabSheetShow, "HDK3B9ACA21")                  \
  PAGE(5, "Location", LocationTabSheet, LocationTabSheetShow, "HDK3B9ACA22")                       \
  PAGE(6, "Sundial", SunDialTabSheet, SunDialTabSheetShow, "HDK3B9ACA23")                          \
  PAGE(7, "Clocks", ClockFacesTabSheet, ClockFacesTabSheetShow, "HDK3B9ACA24")                     \
  PAGE(8, "Convert", ConversionTabSheet, ConversionTabSheetShow, "HDK3B9ACA25")                    \
  PAGE(9, "Reports", ReportsTabSheet, ReportsTabSheetShow, "HDK3B9ACA26")                          \
  PAGE(10, "Event Editor", EventEditorTabSheet, EventEditorTabSheetShow, "HDK3B9ACA27")            \
  PAGE(11, "Contacts", ContactsTabSheet, ContactsTabSheetShow, "HDK3B9ACA2B")                      \
  PAGE(12, "Mini-View", QZOriginalTabSheet, QZOriginalTabSheetShow, "HDK3B9ACA28")                 \
  PAGE(13, "RSS", RSSTabSheet, RSSTabSheetShow, "")                                                \
  PAGE(14, "Planets", PlanetsTabSheet, PlanetsTabSheetShow, "HDK3B9ACA28")                         \
  PAGE(15, "Options", PreferencesTabSheet, PreferencesTabSheetShow, "HDK3B9ACA29")                 \
  PAGE(16, "Nature Pack", CatalogTabSheet, CatalogTabSheetShow, "HDK3B9ACA2C")                     \
  PAGE(17, "Help", HelpTabSheet, HelpTabSheetShow, "HDK3B9ACA2A")                                  \
  PAGE(18, "About", AboutTabSheet, AboutTabSheetShow, "HDK3B9ACA2D")
