/*
 * Gives tests typed pointers to controls on the contacts, event editor and events pages. Each
 * namespace wraps PageControl with its own page, so its accessors pass only a control's object
 * name and the class it is read as. ContactEdits gathers the contact's one-line fields into a
 * fixed array in a set order. EventEditorControls also looks up controls inside an event dialog
 * widget that the caller passes, instead of on a page.
 */
#pragma once

// The organiser pages' controls that tests drive and read, each found by its name
// on its page as a person finds it (support/PageControls.h).

#include "support/PageControls.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include <array>

namespace ContactsControls {
// Fixes TForm1::ContactsPage for every ContactsControls accessor; each namespace has its own
// Control, so an unqualified call resolves to the page of the namespace it is written in.
template <class T> T *Control(const TForm1 &form, const char *name) {
  return PageControl<T>(form, TForm1::ContactsPage, name);
}
// clang-format off
inline QComboBox *DiallingByCodeBox(const TForm1 &f) { return Control<QComboBox>(f, "DiallingByCodeBox"); }
// The string is the control's object name on the page and the function bears the same name;
// renaming a control in the form means changing both.
inline QComboBox *DiallingByCountryBox(const TForm1 &f) { return Control<QComboBox>(f, "DiallingByCountryBox"); }
inline QFrame *DiallingPanel(const TForm1 &f) { return Control<QFrame>(f, "DiallingPanel"); }
// The contact type group is reached as a QGroupBox and DiallingPanel above as a QFrame.
inline QGroupBox *ContactTypeGroup(const TForm1 &f) { return Control<QGroupBox>(f, "ContactTypeGroup"); }
inline QLabel *Label281(const TForm1 &f) { return Control<QLabel>(f, "Label281"); }
// Several of these line edits are looked up again by the same names in ContactEdits, so a renamed
// field must be changed in both places.
inline QLineEdit *Address1Edit(const TForm1 &f) { return Control<QLineEdit>(f, "Address1Edit"); }
inline QLineEdit *ChristianNameEdit(const TForm1 &f) { return Control<QLineEdit>(f, "ChristianNameEdit"); }
inline QLineEdit *EMail1Edit(const TForm1 &f) { return Control<QLineEdit>(f, "EMail1Edit"); }
inline QLineEdit *FaxEdit(const TForm1 &f) { return Control<QLineEdit>(f, "FaxEdit"); }
inline QLineEdit *HomeEdit(const TForm1 &f) { return Control<QLineEdit>(f, "HomeEdit"); }
inline QLineEdit *MobileEdit(const TForm1 &f) { return Control<QLineEdit>(f, "MobileEdit"); }
inline QLineEdit *SurnameEdit(const TForm1 &f) { return Control<QLineEdit>(f, "SurnameEdit"); }
inline QLineEdit *TitleEdit(const TForm1 &f) { return Control<QLineEdit>(f, "TitleEdit"); }
inline QLineEdit *WebsiteEdit(const TForm1 &f) { return Control<QLineEdit>(f, "WebsiteEdit"); }
inline QLineEdit *WorkEdit(const TForm1 &f) { return Control<QLineEdit>(f, "WorkEdit"); }
// The contact list is read as a QListWidget and the memo as a QPlainTextEdit.
inline QListWidget *ContactsListBox(const TForm1 &f) { return Control<QListWidget>(f, "ContactsListBox"); }
inline QPlainTextEdit *MemoEdit(const TForm1 &f) { return Control<QPlainTextEdit>(f, "MemoEdit"); }
// The BitBtn controls on this page are read as push buttons.
inline QPushButton *BitBtn11(const TForm1 &f) { return Control<QPushButton>(f, "BitBtn11"); }
inline QPushButton *BitBtn12(const TForm1 &f) { return Control<QPushButton>(f, "BitBtn12"); }
inline QPushButton *BitBtn13(const TForm1 &f) { return Control<QPushButton>(f, "BitBtn13"); }
inline QPushButton *BitBtn14(const TForm1 &f) { return Control<QPushButton>(f, "BitBtn14"); }
inline QPushButton *BitBtn15(const TForm1 &f) { return Control<QPushButton>(f, "BitBtn15"); }
inline QPushButton *BitBtn16(const TForm1 &f) { return Control<QPushButton>(f, "BitBtn16"); }
inline QPushButton *BitBtn20(const TForm1 &f) { return Control<QPushButton>(f, "BitBtn20"); }
inline QPushButton *BitBtn57(const TForm1 &f) { return Control<QPushButton>(f, "BitBtn57"); }
inline QPushButton *DeleteContactBut(const TForm1 &f) { return Control<QPushButton>(f, "DeleteContactBut"); }
inline QPushButton *EditContactBut(const TForm1 &f) { return Control<QPushButton>(f, "EditContactBut"); }
inline QPushButton *NewContactBut(const TForm1 &f) { return Control<QPushButton>(f, "NewContactBut"); }
// The two contact type radio buttons; Businessrad1 and PersonalRad1 keep their differing case.
inline QRadioButton *Businessrad1(const TForm1 &f) { return Control<QRadioButton>(f, "Businessrad1"); }
inline QRadioButton *PersonalRad1(const TForm1 &f) { return Control<QRadioButton>(f, "PersonalRad1"); }
// The filter buttons are read as tool buttons.
inline QToolButton *AllBut(const TForm1 &f) { return Control<QToolButton>(f, "AllBut"); }
inline QToolButton *BusinessBut(const TForm1 &f) { return Control<QToolButton>(f, "BusinessBut"); }
inline QToolButton *PersonalBut(const TForm1 &f) { return Control<QToolButton>(f, "PersonalBut"); }
// clang-format on
// The contact's 19 one-line fields in the file's order.
inline std::array<QLineEdit *, 19> ContactEdits(const TForm1 &form) {
  // The order of the names fixes the order of the result: TitleEdit lands in edits[0] and
  // EMail2Edit in edits[18]; a new field needs a name here and a larger size in both array types.
  const char *const names[] = {"TitleEdit",    "SurnameEdit",  "ChristianNameEdit", "CompanyEdit",
                               "JobTitleEdit", "WebsiteEdit",  "Address1Edit",      "Address2Edit",
                               "Address3Edit", "Address4Edit", "Address5Edit",      "Address6Edit",
                               "HomeEdit",     "MobileEdit",   "WorkEdit",          "ExtensionEdit",
                               "FaxEdit",      "EMail1Edit",   "EMail2Edit"};
  // Value-initialised, so every slot starts as nullptr before the loop fills it.
  std::array<QLineEdit *, 19> edits{};
  // The loop runs edits.size() times over names, so names must hold at least 19 entries; it holds
  // exactly 19.
  for (std::size_t k = 0; k < edits.size(); ++k)
    edits[k] = Control<QLineEdit>(form, names[k]);
  // Each slot holds whatever PageControl<QLineEdit> gave for its name, null included.
  return edits;
}
} // namespace ContactsControls

namespace EventEditorControls {
// Same wrapper for TForm1::EventEditorPage.
template <class T> T *Control(const TForm1 &form, const char *name) {
  return PageControl<T>(form, TForm1::EventEditorPage, name);
}
// clang-format off
inline QComboBox *SchemeBox(const TForm1 &f) { return Control<QComboBox>(f, "SchemeBox"); }
// Plain labels of the event editor page.
inline QLabel *Label207(const TForm1 &f) { return Control<QLabel>(f, "Label207"); }
inline QLabel *Label257(const TForm1 &f) { return Control<QLabel>(f, "Label257"); }
// Both event lists are read as QListWidget.
inline QListWidget *CopyEventListBox(const TForm1 &f) { return Control<QListWidget>(f, "CopyEventListBox"); }
inline QListWidget *EventEditorListBox(const TForm1 &f) { return Control<QListWidget>(f, "EventEditorListBox"); }
// The event editor's buttons are read as push buttons.
inline QPushButton *DeleteEventButton(const TForm1 &f) { return Control<QPushButton>(f, "DeleteEventButton"); }
inline QPushButton *EditEventButton(const TForm1 &f) { return Control<QPushButton>(f, "EditEventButton"); }
inline QPushButton *NewEventButton(const TForm1 &f) { return Control<QPushButton>(f, "NewEventButton"); }
inline QPushButton *SortByDateButton(const TForm1 &f) { return Control<QPushButton>(f, "SortByDateButton"); }
inline QPushButton *SortByNameButton(const TForm1 &f) { return Control<QPushButton>(f, "SortByNameButton"); }
// clang-format on
// The event dialog's controls, found by name in the dialog.
template <class T> T *DialogControl(const QWidget *dialog, const char *name) {
  // Searches the given dialog's children by object name with findChild, recursively by default,
  // and gives null when no child of class T has that name; dialog is dereferenced, so it must not
  // be null.
  return dialog->findChild<T *>(QString::fromLatin1(name));
}
// clang-format off
inline QLineEdit *DialogEvent(const QWidget *d) { return DialogControl<QLineEdit>(d, "Event"); }
// EventDay, EventWeekDay and EventMonth are read as combo boxes; findChild<T *> matches the class
// as well as the name, so a wrong T gives null.
inline QComboBox *DialogEventDay(const QWidget *d) { return DialogControl<QComboBox>(d, "EventDay"); }
inline QComboBox *DialogEventWeekDay(const QWidget *d) { return DialogControl<QComboBox>(d, "EventWeekDay"); }
inline QComboBox *DialogEventMonth(const QWidget *d) { return DialogControl<QComboBox>(d, "EventMonth"); }
inline QComboBox *DialogCategoryComboBox(const QWidget *d) { return DialogControl<QComboBox>(d, "CategoryComboBox"); }
// The perpetual choice is read as a radio button and MaskEdit1 below as a plain line edit.
inline QRadioButton *DialogPerpetualButton(const QWidget *d) { return DialogControl<QRadioButton>(d, "PerpetualButton"); }
inline QLineEdit *DialogMaskEdit1(const QWidget *d) { return DialogControl<QLineEdit>(d, "MaskEdit1"); }
// clang-format on
} // namespace EventEditorControls

namespace EventsControls {
// Same wrapper for TForm1::EventsPage.
template <class T> T *Control(const TForm1 &form, const char *name) {
  return PageControl<T>(form, TForm1::EventsPage, name);
}
// clang-format off
inline QLabel *EventLabel100(const TForm1 &f) { return Control<QLabel>(f, "EventLabel100"); }
inline QLabel *EventLabel193(const TForm1 &f) { return Control<QLabel>(f, "EventLabel193"); }
inline QLabel *EventLabel194(const TForm1 &f) { return Control<QLabel>(f, "EventLabel194"); }
// EventsImage is read as a QLabel like the text labels around it.
inline QLabel *EventsImage(const TForm1 &f) { return Control<QLabel>(f, "EventsImage"); }
inline QLabel *Label195(const TForm1 &f) { return Control<QLabel>(f, "Label195"); }
inline QLabel *fxLabel15(const TForm1 &f) { return Control<QLabel>(f, "fxLabel15"); }
// TrackBar1 is read as a slider and UpDown5 as a spin box.
inline QSlider *TrackBar1(const TForm1 &f) { return Control<QSlider>(f, "TrackBar1"); }
inline QSpinBox *UpDown5(const TForm1 &f) { return Control<QSpinBox>(f, "UpDown5"); }
// clang-format on
} // namespace EventsControls
