/*
 * Checks the main window's page control: its tab count equals TForm1::PageCount, eight sampled
 * indices carry the expected tab caption and page object name, an index past the last gives no
 * page, and the caption is fixed.
 */
#include "app/PagesF.h"

#include <QTabWidget>
#include <gtest/gtest.h>

TEST(WindowPages, NineteenPagesInTheirFixedOrder) {
  TForm1 form;
  struct Row {
    int index;
    const char *caption;
    const char *component;
  };
  const Row rows[] = {
      {0, "Calendar", "CalendarTabSheet"},
      {4, "On This Day", "OnThisDayTabSheet"},
      {5, "Location", "LocationTabSheet"},
      {10, "Event Editor", "EventEditorTabSheet"},
      {12, "Mini-View", "QZOriginalTabSheet"},
      {15, "Options", "PreferencesTabSheet"},
      {17, "Help", "HelpTabSheet"},
      {18, "About", "AboutTabSheet"},
  };
  // ASSERT rather than EXPECT, so a short tab list stops the test before tabText reads missing
  // indices.
  ASSERT_EQ(form.PageControl1->count(), TForm1::PageCount);
  for (const Row &r : rows) {
    EXPECT_EQ(form.PageControl1->tabText(r.index).toStdString(), r.caption);
    EXPECT_EQ(form.Page(r.index)->objectName().toStdString(), r.component);
  }
  // Index 19 lies one past 18, the highest index the table checks, so Page must return null.
  EXPECT_EQ(form.Page(19), nullptr);
  EXPECT_EQ(form.windowTitle().toStdString(), "Veltrano 2008");
}
