/*
 * Gives tests typed pointers to the preferences page's controls, each looked up by object name
 * through PageControl on TForm1::PreferencesPage. Most accessors are one line naming one control
 * and the Qt class it is read as. The two custom widgets are fetched as QWidget and cast down to
 * their own class. SampleHeading and SampleCell turn a column or a grid position of the page's
 * sample month into the number of a LabelNNN name.
 */
#pragma once

// The Options page's controls that tests drive and read, each found by its name
// on the page as a person finds it (support/PageControls.h).

#include "support/PageControls.h"
#include "ui/ColorGrid.h"
#include "ui/components/fxComboBox.h"

#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>

namespace OptionsControls {
// Every accessor in this namespace goes through here, so the page they all search is named in this
// one place.
template <class T> T *Control(const TForm1 &form, const char *name) {
  return PageControl<T>(form, TForm1::PreferencesPage, name);
}
// clang-format off
inline QCheckBox *AutoBackCheckBox(const TForm1 &f) { return Control<QCheckBox>(f, "AutoBackCheckBox"); }
// The string is the control's object name on the page and the function bears the same name, so
// renaming a control in the form means changing both here.
inline QCheckBox *CheckBox1(const TForm1 &f) { return Control<QCheckBox>(f, "CheckBox1"); }
inline QCheckBox *CheckBox10(const TForm1 &f) { return Control<QCheckBox>(f, "CheckBox10"); }
inline QCheckBox *CheckBox11(const TForm1 &f) { return Control<QCheckBox>(f, "CheckBox11"); }
inline QCheckBox *CheckBox12(const TForm1 &f) { return Control<QCheckBox>(f, "CheckBox12"); }
inline QCheckBox *CheckBox13(const TForm1 &f) { return Control<QCheckBox>(f, "CheckBox13"); }
inline QCheckBox *CheckBox14(const TForm1 &f) { return Control<QCheckBox>(f, "CheckBox14"); }
inline QCheckBox *CheckBox15(const TForm1 &f) { return Control<QCheckBox>(f, "CheckBox15"); }
inline QCheckBox *CheckBox16(const TForm1 &f) { return Control<QCheckBox>(f, "CheckBox16"); }
inline QCheckBox *CheckBox17(const TForm1 &f) { return Control<QCheckBox>(f, "CheckBox17"); }
inline QCheckBox *CheckBox18(const TForm1 &f) { return Control<QCheckBox>(f, "CheckBox18"); }
inline QCheckBox *CheckBox19(const TForm1 &f) { return Control<QCheckBox>(f, "CheckBox19"); }
// CheckBox2 to CheckBox6 sort after CheckBox22 because the list is in text order, not number
// order; the names themselves are unaffected.
inline QCheckBox *CheckBox2(const TForm1 &f) { return Control<QCheckBox>(f, "CheckBox2"); }
inline QCheckBox *CheckBox20(const TForm1 &f) { return Control<QCheckBox>(f, "CheckBox20"); }
inline QCheckBox *CheckBox21(const TForm1 &f) { return Control<QCheckBox>(f, "CheckBox21"); }
inline QCheckBox *CheckBox22(const TForm1 &f) { return Control<QCheckBox>(f, "CheckBox22"); }
inline QCheckBox *CheckBox3(const TForm1 &f) { return Control<QCheckBox>(f, "CheckBox3"); }
inline QCheckBox *CheckBox4(const TForm1 &f) { return Control<QCheckBox>(f, "CheckBox4"); }
inline QCheckBox *CheckBox5(const TForm1 &f) { return Control<QCheckBox>(f, "CheckBox5"); }
inline QCheckBox *CheckBox6(const TForm1 &f) { return Control<QCheckBox>(f, "CheckBox6"); }
inline QCheckBox *DMS_CheckBox(const TForm1 &f) { return Control<QCheckBox>(f, "DMS_CheckBox"); }
inline QCheckBox *DateCheck(const TForm1 &f) { return Control<QCheckBox>(f, "DateCheck"); }
inline QCheckBox *Hour24CheckBox(const TForm1 &f) { return Control<QCheckBox>(f, "Hour24CheckBox"); }
inline QCheckBox *OnTopCheckBox(const TForm1 &f) { return Control<QCheckBox>(f, "OnTopCheckBox"); }
inline QCheckBox *OutLook_Checkbox(const TForm1 &f) { return Control<QCheckBox>(f, "OutLook_Checkbox"); }
inline QCheckBox *SunMonCheckBox(const TForm1 &f) { return Control<QCheckBox>(f, "SunMonCheckBox"); }
inline QCheckBox *SynchCheckBox(const TForm1 &f) { return Control<QCheckBox>(f, "SynchCheckBox"); }
inline QCheckBox *TimeCheck(const TForm1 &f) { return Control<QCheckBox>(f, "TimeCheck"); }
inline QCheckBox *UserImageCheckBox(const TForm1 &f) { return Control<QCheckBox>(f, "UserImageCheckBox"); }
// The combo boxes are read as plain QComboBox, whatever subclass the form may use.
inline QComboBox *ChimeComboBox(const TForm1 &f) { return Control<QComboBox>(f, "ChimeComboBox"); }
inline QComboBox *ComboBox1(const TForm1 &f) { return Control<QComboBox>(f, "ComboBox1"); }
inline QComboBox *ComboBox20(const TForm1 &f) { return Control<QComboBox>(f, "ComboBox20"); }
inline QComboBox *ComboBox3(const TForm1 &f) { return Control<QComboBox>(f, "ComboBox3"); }
inline QComboBox *ComboBox6(const TForm1 &f) { return Control<QComboBox>(f, "ComboBox6"); }
inline QComboBox *ComboBox8(const TForm1 &f) { return Control<QComboBox>(f, "ComboBox8"); }
inline QComboBox *ComboBox9(const TForm1 &f) { return Control<QComboBox>(f, "ComboBox9"); }
inline QComboBox *DaylightCombo(const TForm1 &f) { return Control<QComboBox>(f, "DaylightCombo"); }
inline QComboBox *DistanceBox(const TForm1 &f) { return Control<QComboBox>(f, "DistanceBox"); }
inline QComboBox *HoroscopeList(const TForm1 &f) { return Control<QComboBox>(f, "HoroscopeList"); }
inline QComboBox *MiniCalendarBox(const TForm1 &f) { return Control<QComboBox>(f, "MiniCalendarBox"); }
inline QComboBox *PageSelector(const TForm1 &f) { return Control<QComboBox>(f, "PageSelector"); }
inline QComboBox *TwilightBox(const TForm1 &f) { return Control<QComboBox>(f, "TwilightBox"); }
// DateTimePicker2 and DateTimePicker4 are read as date edits and DateTimePicker5 below as a time
// edit, so the class passed follows each control, not its name.
inline QDateEdit *DateTimePicker2(const TForm1 &f) { return Control<QDateEdit>(f, "DateTimePicker2"); }
inline QDateEdit *DateTimePicker4(const TForm1 &f) { return Control<QDateEdit>(f, "DateTimePicker4"); }
// The Shape controls are reached as QFrame.
inline QFrame *Shape2(const TForm1 &f) { return Control<QFrame>(f, "Shape2"); }
inline QFrame *Shape7(const TForm1 &f) { return Control<QFrame>(f, "Shape7"); }
inline QFrame *Shape8(const TForm1 &f) { return Control<QFrame>(f, "Shape8"); }
// Plain labels; ThumbNail0 and ThumbNail1 differ in case from Thumbnail2 and Thumbnail3, and each
// string keeps its own case.
inline QLabel *Label70(const TForm1 &f) { return Control<QLabel>(f, "Label70"); }
inline QLabel *Label71(const TForm1 &f) { return Control<QLabel>(f, "Label71"); }
inline QLabel *SaveStatusLabel(const TForm1 &f) { return Control<QLabel>(f, "SaveStatusLabel"); }
inline QLabel *ThumbNail0(const TForm1 &f) { return Control<QLabel>(f, "ThumbNail0"); }
inline QLabel *ThumbNail1(const TForm1 &f) { return Control<QLabel>(f, "ThumbNail1"); }
inline QLabel *Thumbnail2(const TForm1 &f) { return Control<QLabel>(f, "Thumbnail2"); }
inline QLabel *Thumbnail3(const TForm1 &f) { return Control<QLabel>(f, "Thumbnail3"); }
inline QLineEdit *Edit1(const TForm1 &f) { return Control<QLineEdit>(f, "Edit1"); }
// BitBtn31 and BitBtnApply are read as push buttons, while BitBtn22 and BitBtn23 further down are
// read as tool buttons.
inline QPushButton *BitBtn31(const TForm1 &f) { return Control<QPushButton>(f, "BitBtn31"); }
inline QPushButton *BitBtnApply(const TForm1 &f) { return Control<QPushButton>(f, "BitBtnApply"); }
inline QPushButton *Button19(const TForm1 &f) { return Control<QPushButton>(f, "Button19"); }
inline QPushButton *Button3(const TForm1 &f) { return Control<QPushButton>(f, "Button3"); }
inline QPushButton *SaveColourButton2(const TForm1 &f) { return Control<QPushButton>(f, "SaveColourButton2"); }
inline QPushButton *SoundButton(const TForm1 &f) { return Control<QPushButton>(f, "SoundButton"); }
// The two radio button names differ only in the case of one letter, so the strings cannot be
// unified.
inline QRadioButton *CurrentDateButton2(const TForm1 &f) { return Control<QRadioButton>(f, "CurrentDateButton2"); }
inline QRadioButton *CurrentdateButton1(const TForm1 &f) { return Control<QRadioButton>(f, "CurrentdateButton1"); }
// UpDown4 is reached as a spin box.
inline QSpinBox *UpDown4(const TForm1 &f) { return Control<QSpinBox>(f, "UpDown4"); }
inline QTimeEdit *DateTimePicker5(const TForm1 &f) { return Control<QTimeEdit>(f, "DateTimePicker5"); }
// The four alarm controls are reached as tool buttons.
inline QToolButton *Alarm1Button(const TForm1 &f) { return Control<QToolButton>(f, "Alarm1Button"); }
inline QToolButton *Alarm2Button(const TForm1 &f) { return Control<QToolButton>(f, "Alarm2Button"); }
inline QToolButton *Alarm3Button(const TForm1 &f) { return Control<QToolButton>(f, "Alarm3Button"); }
inline QToolButton *Alarm4Button(const TForm1 &f) { return Control<QToolButton>(f, "Alarm4Button"); }
inline QToolButton *BitBtn22(const TForm1 &f) { return Control<QToolButton>(f, "BitBtn22"); }
inline QToolButton *BitBtn23(const TForm1 &f) { return Control<QToolButton>(f, "BitBtn23"); }
inline QToolButton *ToolButton54(const TForm1 &f) { return Control<QToolButton>(f, "ToolButton54"); }
inline QToolButton *ToolButton59(const TForm1 &f) { return Control<QToolButton>(f, "ToolButton59"); }
// The grid is fetched as QWidget and cast with dynamic_cast, so the result is null both when
// PageControl gives null and when the widget found is not a TColorGrid.
inline TColorGrid *ColorGrid2(const TForm1 &f) { return dynamic_cast<TColorGrid *>(Control<QWidget>(f, "ColorGrid2")); }
// Same pattern for the font box: a null result can mean either a missing control or one of another
// class.
inline TfxFontNameComboBox *fxFontBox(const TForm1 &f) { return dynamic_cast<TfxFontNameComboBox *>(Control<QWidget>(f, "fxFontBox")); }
// clang-format on

// The sample month's weekday heading of column 0..6, and its day cell 0..41 in
// row order (the first five rows numbered down the columns, the sixth apart).
inline QLabel *SampleHeading(const TForm1 &f, int column) {
  // Heading numbers step by 6 from 282 to 312, then jump to 322 for the last column; the table is
  // indexed directly, so column must be 0..6.
  static const int kNumbers[7] = {282, 288, 294, 300, 306, 312, 322};
  // Column 3 gives Label300.
  return Control<QLabel>(f, ("Label" + QByteArray::number(kNumbers[column])).constData());
}
// index is expected in 0..41; every row from 5 up takes the 334 + column branch.
inline QLabel *SampleCell(const TForm1 &f, int index) {
  // Each entry is one above the heading number of its column, e.g. 283 follows 282.
  static const int kFirstRows[7] = {283, 289, 295, 301, 307, 313, 323};
  const int row = index / 7, column = index % 7;
  // Rows 0..4 count down the column from kFirstRows and row 5 uses 334 + column: index 16 is row
  // 2, column 2, giving 295 + 2 = Label297, and index 37 is row 5, column 2, giving Label336.
  const int number = row < 5 ? kFirstRows[column] + row : 334 + column;
  return Control<QLabel>(f, ("Label" + QByteArray::number(number)).constData());
}
} // namespace OptionsControls
