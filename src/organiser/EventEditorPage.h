#pragma once

#include <QString>
#include <QVector>

class TForm1;
class TForm2;
struct TEditorListItem;
struct TEventListItem;
struct TEventTable;

// The Event Editor page: its controls, the event dialog it opens and its handlers.
// The window owns one (TForm1::EventEditor()) and makes its controls with the
// other pages at start-up. The events themselves (EventTable, ActiveEvents, the
// scheme names and the reading and writing of the scheme) stay with the window,
// which the day view, the Events page and the reports share; the page reaches
// them through Form, and the window's readings fill the page's lists through
// ShowYearEvents and ShowStoredEvents. Only the sources that use the page include
// this header.
class TEventEditorPage {
public:
  explicit TEventEditorPage(TForm1 &form);
  TEventEditorPage(const TEventEditorPage &) = delete;
  TEventEditorPage &operator=(const TEventEditorPage &) = delete;

  // Makes the page's controls on the window's page (EventEditorPageBuild.cpp); its
  // help button "?" (ToolButton34) opens the window's help topic of the page.
  void BuildEventEditorPage();

  // Asked by other pages instead of reading SchemeBox: the row and the caption of
  // the scheme the selector shows (-1 and empty before the page is made).
  int SchemeShownIndex() const;
  QString SchemeShownName() const;
  // The settings' scheme names fill the selector in their order, and the chosen
  // scheme (a row of it) is shown there without running the selector's handler.
  void AddSchemeName(const QString &name);
  void ShowSchemeQuietly(int index);

  // The window's readings of the scheme fill the page's lists (EventEditorPage.cpp):
  // the year's active events with their category pictures, and the check list of
  // every stored event (rebuilt, or only its ticks set again). ClearEventLists
  // empties the year's list, and the check list too when editorList.
  void ClearEventLists(bool editorList);
  void ShowYearEvents(const QVector<TEventListItem> &rows);
  void ShowStoredEvents(const QVector<TEditorListItem> &rows, bool rebuild);
  // The page on show selects its first event and describes it.
  void ShowFirstEvent();
  // The event dialog saved the stored event of the check list's row `row` (0-based;
  // -1, or a row past the list, selects the last one): the list selects and
  // describes it, and a new event left unticked says that it shows on no day until
  // it is ticked.
  void ShowSavedEvent(int row, bool untickedNew);

  // Handlers of the Event Editor page (EventEditorPage.cpp).
  // Shows the counter and the details of the list's selected row.
  void EventEditorListBoxClick();
  void EventEditorListBoxClickCheck(int row);
  void EventEditorListBoxDblClick();
  void SchemeBoxChange();
  void NewSchemeButtonClick();
  void NewEventButtonClick();
  void EditEventButtonClick();
  void DeleteEventButtonClick();
  // The event dialog, made on first use and then kept (NewEvent.h); the window is
  // its parent.
  TForm2 *EventDialog();
  // Writes the window's EventTable to the current scheme file as it stands. When
  // that fails the user is told, the table goes back to `before` and false is
  // returned.
  bool SaveEventTable(const TEventTable &before);

private:
  // The list icon of each category picture, made once per picture (its cache key).
  const QIcon &CategoryListIcon(int category);
  // Removes the current event (the last stored one moves into its place, then the
  // table is sorted by name) and writes the scheme. False, with nothing changed,
  // when there is no current event or the file could not be written.
  bool DeleteCurrentEvent();

  TForm1 &Form;
  // The help button "?", which the window held.
  class QToolButton *ToolButton34 = nullptr;
  class QComboBox *SchemeBox = nullptr;
  class QListWidget *EventEditorListBox = nullptr, *CopyEventListBox = nullptr;
  class QLabel *Label257 = nullptr; // the counter line
  class QLabel *Label207 = nullptr; // the details line of the selected event
  class QPushButton *NewSchemeButton = nullptr, *NewEventButton = nullptr,
                    *EditEventButton = nullptr, *DeleteEventButton = nullptr,
                    *SortByDateButton = nullptr, *SortByNameButton = nullptr;
  std::array<std::pair<qint64, QIcon>, 20> CategoryIcons{};
  // The stored event (1-based) last selected in EventEditorListBox; 0 for none.
  int CurrentEventNumber = 0;
  TForm2 *Form2 = nullptr;
};
