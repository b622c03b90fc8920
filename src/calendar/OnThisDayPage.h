#pragma once

#include "calendar/QuotesFile.h"

#include <QDate>
#include <QString>
#include <Qt>

class TCalendarPage;
class TForm1;

// The On This Day page: the picture of portraits with its links, the date picker
// with its steps and toolbar, the day's text with its Save and Restore, and the
// quotation editor on the open quotations file. The window owns one
// (TForm1::OnThisDay()) and makes its controls with the other pages at start-up;
// it keeps what the page shares with the others: the shown date and the other
// date pickers, the quotations file object (which the restore of a backup closes
// and opens again), the "Hide Quote Editor: " setting and the day view's two
// quotation lines, which the page writes. Only the sources that use the page
// include this header.
class TOnThisDayPage {
public:
  explicit TOnThisDayPage(TForm1 &form);
  TOnThisDayPage(const TOnThisDayPage &) = delete;
  TOnThisDayPage &operator=(const TOnThisDayPage &) = delete;

  // Makes the page's controls on the window's page (OnThisDayPageBuild.cpp).
  void BuildOnThisDayPage();

  // The date in the page's picker, invalid before the page is made.
  QDate PickedDate() const;
  // The picker takes the date without loading that day: the page that moved the
  // shown date loads it when it needs it.
  void SetDateQuietly(const QDate &date);
  // The quotation editor shown or hidden, with "Q" pressed or released to match.
  void ShowQuoteEditor(bool shown);
  // The picture of portraits, read from the program folder (a Windows-style name
  // under it) when the window's pictures are loaded.
  void ShowPictureLater(const QString &relativeName);

  // --- On This Day (OnThisDayPage.cpp) ---
  // The day file shown, as ProgramFolder + "On This Day\<folder>\<stem>" without
  // ".TXT"; empty until a day is loaded. Save and Restore act on it.
  const QString &DayFileBase() const { return OnThisDayFileBase; }
  // Loads the day of OnThisDayPicker: the main and Mini-View pickers and the
  // shown date follow it without a refresh; a missing day file ends the program.
  // Text typed and not saved stays in the box when the day has the same day file,
  // and while the page is not on show (its showing asks); otherwise it is asked
  // about first, and Cancel puts the picker back on the date the page showed.
  void OnThisDayPickerChange();
  // Loads a day file (ProgramFolder + "On This Day\" + stem, without ".TXT")
  // into Memo1 and makes it the current one; the start-up loads today's this way.
  // It asks nothing: the caller has asked about text typed and not saved.
  void LoadOnThisDayFile(const QString &fileBase);
  // Whether the page may show the day of date: true when the box holds nothing
  // typed and not saved, or date has the day file the box holds (the text stays,
  // nothing is asked); else as ConfirmDayTextChanges.
  bool DayTextMayGiveWay(const QDate &date);
  // Text typed in the box and not saved is asked about ("Save On This Day
  // changes?"): Yes saves it to its day's file, No lets it go, and both give
  // true; Cancel, or a save that failed, keeps it and gives false. Nothing is
  // asked while the box holds its day as loaded, saved or restored.
  bool ConfirmDayTextChanges();
  // The box's text typed and not saved, for an end that could not save it:
  // headed "On This Day, <day file>:", line breaks as '\n'; empty when nothing
  // is unsaved.
  QString UnsavedDayText() const;
  // Splits the On This Day source into its day files.
  void SplitOnThisDay();
  // "-M", "-D", "+D", "+M": the Calendar page's steps of the same captions.
  void SpeedButton6Click();
  void SpeedButton7Click();
  void SpeedButton8Click();
  void SpeedButton9Click();
  void Button13Click();     // "Today"
  void ToolButton26Click(); // Undo
  void ToolButton27Click(); // Restore
  void ToolButton19Click(); // Save
  void ToolButton20Click(); // Help
  // A mouse press on the picture at (x, y) in its pixels opens the portrait's article.
  void OnThisDayImgMouseDown(int x, int y);

  // --- Quotations (QuotesPage.cpp) ---
  // The number of records as last stored, and whether the editor holds a new
  // quotation not yet written.
  int StoredQuoteCount() const { return QuoteCount; }
  bool QuotationPending() const { return NewQuotationPending; }
  // Opens "Data\QUOTES.DAT" (created empty when missing) and shows its first
  // record with the position label; the start-up runs it once.
  void OpenQuotesFile();
  // The day view's two lines take the editor's quotation: Label109 the text
  // between double quotes, Label102 the author. The start-up and "Today" call it
  // after their day-view refresh while "Show Quotes: " is on.
  void ShowDayQuotation();
  void ShowQuotationRecord();
  void GoToQuotation(TQuotationMove move);
  void FindQuotationByAuthor(const QString &text, bool fromStart);
  void FindQuotationByType(const QString &text, bool fromStart);
  void Button18Click(); // "New"
  void CreateNewRec();
  void Button20Click(); // "Save"
  bool UpdateRec();     // false when the write failed (the editor keeps its text)
  void InsertRec();     // "Insert"
  void Button6Click();  // "Delete"
  void DeleteRec();
  // Any mouse press on "Save": stores the count; the right button exports.
  void Button20MouseDown(Qt::MouseButton button);
  void QuoteButClick(); // "Q"
  void AuthorSearchButtonClick();
  void TypeSearchButtonClick();
  // Shows a random quotation ("Random", and the day view's statistics lines).
  void SpeedButton81Click();

  // --- The page's link buttons and their two menus (WebLinkButtons.cpp,
  // WebLinkHandlers.cpp); they open their addresses through the window's
  // OpenWebSite. Made with the window's other web links.
  void BuildLinkButtons();
  void BitBtn46Click();
  void BitBtn46MouseDown(Qt::MouseButton button);
  void BitBtn47Click();
  void BitBtn48Click();
  void BitBtn48MouseDown(Qt::MouseButton button);
  void BitBtn49MouseDown(Qt::MouseButton button);
  void BitBtn50MouseDown(Qt::MouseButton button);
  void BitBtn51MouseDown(Qt::MouseButton button);
  void BitBtn52MouseDown(Qt::MouseButton button);
  void BitBtn53MouseDown(Qt::MouseButton button);
  // Finance, TV, News and Sports: opens the link of Base, or its US variant as
  // CountryLinkKey chooses for the button and the shown place's country.
  void OpenCountryLink(const QString &base, Qt::MouseButton button);
  void ComicsButtonClick();
  // An item of the weather or comics menu: opens the link of its key.
  void WebMenuItemClick(const QString &key);

private:
  TForm1 &Form;

  class QLabel *OnThisDayImg = nullptr;
  class QDateEdit *OnThisDayPicker = nullptr;
  class QToolButton *QuoteBut = nullptr;
  class QPlainTextEdit *Memo1 = nullptr;
  class QFrame *QuotePanel = nullptr;
  class QPlainTextEdit *Memo3 = nullptr;
  class QLineEdit *AuthorEdit = nullptr, *CategoryEdit = nullptr;
  class QLabel *Label333 = nullptr;
  // The page's day and month steps, "Today" and toolbar (Undo, Restore, Save,
  // Help), and the quotation panel's buttons (OnThisDayPage.cpp, QuotesPage.cpp).
  class QToolButton *SpeedButton6 = nullptr, *SpeedButton7 = nullptr, *SpeedButton8 = nullptr,
                    *SpeedButton9 = nullptr; // "-M", "-D", "+D", "+M"
  class QPushButton *Button13 = nullptr;     // "Today"
  class QToolButton *ToolButton26 = nullptr, *ToolButton27 = nullptr, *ToolButton19 = nullptr,
                    *ToolButton20 = nullptr;
  class QPushButton *Button18 = nullptr, *Button20 = nullptr, *Button6 = nullptr,
                    *InsertButton = nullptr;  // "New", "Save", "Delete", "Insert"
  class QPushButton *SpeedButton81 = nullptr; // "Random"
  class QPushButton *TypeNextButton = nullptr, *AuthorNextButton = nullptr; // "Next .."
  class QToolButton *FirstQuoteButton = nullptr, *PriorQuoteButton = nullptr,
                    *NextQuoteButton = nullptr, *LastQuoteButton = nullptr;
  class QToolButton *TypeSearchButton = nullptr, *AuthorSearchButton = nullptr;
  // The link buttons and the menus of the weather and comics buttons.
  class QPushButton *BitBtn46 = nullptr, *BitBtn47 = nullptr, *BitBtn48 = nullptr,
                    *BitBtn49 = nullptr, *BitBtn50 = nullptr, *BitBtn51 = nullptr,
                    *BitBtn52 = nullptr, *BitBtn53 = nullptr, *ComicsButton = nullptr;
  class QMenu *WeatherMenu = nullptr, *ComicsMenu = nullptr;

  QString OnThisDayFileBase;
  // The day file base of a date, as OnThisDayFileBase holds it.
  QString DayFileBaseOf(const QDate &date) const;
  // The box holds text typed and not saved.
  bool DayTextUnsaved() const;
  // Save: false when the day file could not be written (the user was told).
  bool SaveDayText();
  // The date a step of the Calendar page's "-D", "+D", "-M" or "+M" leads to from
  // the shown date: the shown date itself where the calendar ends.
  QDate SteppedDate(int days, int months) const;
  // A step that may show another day: asked about first, nothing moves on Cancel.
  void StepDate(int days, int months, void (TCalendarPage::*step)());
  // The box's text as it stood when the day was loaded, saved or restored: the
  // box holds unsaved text while it differs from this.
  QString ShownDayText;
  // The open quotations file on the window's QuotesFile, with its position and
  // record buffer.
  TQuotesFile Quotations;
  bool NewQuotationPending = false;
  int QuoteCount = 0;

  // The record buffer into the editor's three boxes, and the boxes' texts
  // (QuotesPage.cpp).
  void BufferToEditor();
  TQuotationTexts EditorTexts() const;
  // The count, the position label and the day view's lines after a move, Random or
  // Delete.
  void RefreshQuotationViews();
  // The search of a field from the start or from the record after the current
  // one, and the same after asking for the text (Cancel or nothing finds nothing).
  void FindQuotation(TQuotationRecord::TField field, const QString &text, bool fromStart);
  void AskAndFind(const QString &caption, const QString &prompt, TQuotationRecord::TField field);
};
