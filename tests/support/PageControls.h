#pragma once

// A page's control found as a person finds it: by its name on the page. Tests
// drive and read a page's controls this way; the page keeps them to itself.

#include "app/PagesF.h"

#include <QAction>
#include <QComboBox>
#include <QList>
#include <QMenu>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

// The control of that type and object name on the page of the fixed index, or
// nullptr (with the test's failure recorded) when the page has none. Two of that
// name would leave the test reading whichever comes first: that is a failure too.
template <class T> T *PageControl(const TForm1 &form, int page, const char *name) {
  QWidget *sheet = form.Page(page);
  const QList<T *> found =
      sheet ? sheet->findChildren<T *>(QString::fromLatin1(name)) : QList<T *>();
  if (found.isEmpty())
    ADD_FAILURE() << "page " << page << " has no control " << name;
  else if (found.size() > 1)
    ADD_FAILURE() << "page " << page << " has " << found.size() << " controls named " << name;
  return found.value(0);
}

// An item of the window's menus (the program's and the tray's), by its name, or
// nullptr (with the test's failure recorded) when they hold none.
inline QAction *WindowMenuItem(const TForm1 &form, const char *name) {
  QAction *item = form.findChild<QAction *>(QString::fromLatin1(name));
  if (!item)
    ADD_FAILURE() << "the window's menus have no item " << name;
  return item;
}

// An item of one of the window's menus (a page's pop-up menu is the window's), by
// the menu's and the item's object names, or nullptr (with the test's failure
// recorded) when there is none.
inline QAction *MenuItemOf(const TForm1 &form, const char *menu, const char *item) {
  const QMenu *owner = form.findChild<QMenu *>(QString::fromLatin1(menu));
  QAction *action = owner ? owner->findChild<QAction *>(QString::fromLatin1(item)) : nullptr;
  if (!action)
    ADD_FAILURE() << "menu " << menu << " has no item " << item;
  return action;
}

// The Sundial's region items, in the order of the window's region view numbers
// (item n is the one ticked while the view is n).
inline QList<QAction *> SundialRegionItems(const TForm1 &form) {
  QList<QAction *> items;
  for (const char *name :
       {"Home1", "Europe1", "USA1", "Australasia1", "Asia1", "MiddleEast1", "Africa1",
        "SouthAmerica1", "AtlanticOcean1", "IndianOcean1", "World1", "CentralEurope1"})
    items << MenuItemOf(form, "PopupMenu3", name);
  return items;
}

// The eight favourites' controls of one kind on a page, by the names that
// `pattern` gives with %1 for 1 to 8 (the first favourite, home, first).
template <class T> QList<T *> FavouriteControls(const TForm1 &form, int page, const char *pattern) {
  QList<T *> controls;
  for (int n = 1; n <= 8; ++n)
    controls << PageControl<T>(form, page,
                               QString::fromLatin1(pattern).arg(n).toLatin1().constData());
  return controls;
}

// Picks the entry `text` of one of the Location page's lists (by its name), as
// the user does: chosen, then activated. A list without it fails the test.
inline void ChooseOnLocationPage(TForm1 &form, const char *name, const QString &text) {
  auto *box = PageControl<QComboBox>(form, TForm1::LocationPage, name);
  ASSERT_NE(box, nullptr);
  const int i = box->findText(text);
  ASSERT_GE(i, 0) << text.toStdString();
  box->setCurrentIndex(i);
  emit box->activated(i);
}
