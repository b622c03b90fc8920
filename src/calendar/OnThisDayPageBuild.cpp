// The On This Day page's controls: the picture of portraits filling the page, the
// date picker with its steps and toolbar in the picture's top middle, the day's
// text in the left half of the picture's panel and the quotation editor in its
// right half.
#include "app/GuardedSlot.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "calendar/CalendarRange.h"
#include "calendar/DayViewControls.h"
#include "calendar/OnThisDayPage.h"
#include "ui/CharacterLimit.h"
#include "ui/FitLineEdit.h"
#include "ui/GlyphWhenShown.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

using namespace PageBuild;

namespace {

QToolButton *GlyphButton(QWidget *parent, const char *name, QStyle::StandardPixmap glyph,
                         const QString &hint, int left, int top, int width, int height) {
  auto *button = Place<QToolButton>(parent, name, left, top, width, height);
  SetGlyphWhenShown(button, glyph);
  button->setToolTip(hint);
  return button;
}

QToolButton *StepButton(QWidget *parent, const char *name, const QString &caption, int left,
                        int top) {
  auto *button = Place<QToolButton>(parent, name, left, top, 28, 22);
  button->setText(caption);
  return button;
}

QPushButton *Button(QWidget *parent, const char *name, const QString &caption, int left, int top,
                    int width, int height) {
  auto *button = Place<QPushButton>(parent, name, left, top, width, height);
  button->setText(caption);
  return button;
}

} // namespace

TOnThisDayPage::TOnThisDayPage(TForm1 &form) : Form(form), Quotations(form.QuotesFile) {}

void TOnThisDayPage::BuildOnThisDayPage() {
  QWidget *page = Form.OnThisDayTabSheet;

  // The link areas are in the picture's own pixels, so it is shown unscaled.
  OnThisDayImg = Image(page, "OnThisDayImg", 0, 0, 571, 409);
  OnThisDayImg->setCursor(Qt::PointingHandCursor);

  // The top middle of the picture: date, steps, toolbar.
  auto *picker = Place<TUserDateEdit>(page, "OnThisDayPicker", 207, 4, 156, 22);
  picker->OnUserChange = [this] { OnThisDayPickerChange(); };
  OnThisDayPicker = picker;
  OnThisDayPicker->setDateRange(CalendarFirstDate(), CalendarLastDate());
  OnThisDayPicker->setDisplayFormat(QStringLiteral("dd   MMMM   yyyy"));
  SpeedButton6 = StepButton(page, "SpeedButton6", QStringLiteral("-M"), 207, 30);
  SpeedButton7 = StepButton(page, "SpeedButton7", QStringLiteral("-D"), 236, 30);
  SpeedButton8 = StepButton(page, "SpeedButton8", QStringLiteral("+D"), 265, 30);
  SpeedButton9 = StepButton(page, "SpeedButton9", QStringLiteral("+M"), 294, 30);
  Button13 = Button(page, "Button13", QStringLiteral("Today"), 323, 30, 42, 22);
  ToolButton26 = GlyphButton(page, "ToolButton26", QStyle::SP_ArrowBack, QStringLiteral("Undo"),
                             207, 56, 28, 24);
  ToolButton27 = GlyphButton(page, "ToolButton27", QStyle::SP_BrowserReload,
                             QStringLiteral("Restore"), 238, 56, 28, 24);
  ToolButton19 = GlyphButton(page, "ToolButton19", QStyle::SP_DialogSaveButton,
                             QStringLiteral("Save"), 269, 56, 28, 24);
  ToolButton20 = Place<QToolButton>(page, "ToolButton20", 300, 56, 28, 24);
  ToolButton20->setText(QStringLiteral("?"));
  ToolButton20->setToolTip(QStringLiteral("Help"));
  QuoteBut = Place<QToolButton>(page, "QuoteBut", 335, 56, 28, 24);
  QuoteBut->setText(QStringLiteral("Q"));
  QuoteBut->setToolTip(QStringLiteral("Quotations"));
  QuoteBut->setCheckable(true);

  // The picture's panel: the day's text on the left, the quotations on the right.
  const QString parchment = QStringLiteral("background-color: #F3E7C9; color: #3A2412;");
  Memo1 = Place<QPlainTextEdit>(page, "Memo1", 88, 150, 190, 138);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setStyleSheet(
      QStringLiteral("QPlainTextEdit { %1 border: 1px solid #B08850; }").arg(parchment));

  QuotePanel = Panel(page, "QuotePanel", 282, 150, 204, 160);
  QuotePanel->setStyleSheet(
      QStringLiteral("QFrame#QuotePanel { %1 border: 1px solid #B08850; }").arg(parchment));
  QFont small = QuotePanel->font();
  small.setPointSizeF(7.5);
  QuotePanel->setFont(small);
  Memo3 = Place<QPlainTextEdit>(QuotePanel, "Memo3", 2, 2, 200, 44);
  Memo3->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Each caption has its room. An author's name takes the whole row (the longest
  // run to some thirty letters), its search and "Next .." under the box's end;
  // the type's row has its label, box, search and "Next .." across the panel.
  Label(QuotePanel, "AuthorLabel", QStringLiteral("Author"), 3, 50, 39, 16);
  AuthorEdit = Place<QLineEdit>(QuotePanel, "AuthorEdit", 42, 48, 160, 20);
  // The longest names are set a little smaller, and show whole as the box's tip too.
  ConnectGuarded(AuthorEdit, &QLineEdit::textChanged, AuthorEdit,
                 [edit = AuthorEdit, font = AuthorEdit->font()](const QString &text) {
                   edit->setToolTip(text);
                   FitLineEditFont(edit, font, 6.5);
                 });
  AuthorSearchButton =
      GlyphButton(QuotePanel, "AuthorSearchButton", QStyle::SP_FileDialogContentsView,
                  QStringLiteral("Search By Author"), 132, 70, 20, 20);
  AuthorNextButton =
      Button(QuotePanel, "AuthorNextButton", QStringLiteral("Next .."), 154, 70, 48, 20);
  Label(QuotePanel, "CategoryLabel", QStringLiteral("Type"), 3, 94, 41, 16);
  CategoryEdit = Place<QLineEdit>(QuotePanel, "CategoryEdit", 44, 92, 86, 20);
  // The quotations file keeps each field as Windows-1252 bytes behind a length
  // byte: a character it cannot hold is refused as it comes in.
  const QString quotesFile = QStringLiteral("the quotations file QUOTES.DAT");
  RefuseCharactersNotInCp1252(Memo3, quotesFile);
  RefuseCharactersNotInCp1252(AuthorEdit, quotesFile);
  RefuseCharactersNotInCp1252(CategoryEdit, quotesFile);
  TypeSearchButton = GlyphButton(QuotePanel, "TypeSearchButton", QStyle::SP_FileDialogContentsView,
                                 QStringLiteral("Search By Type"), 132, 92, 20, 20);
  TypeNextButton = Button(QuotePanel, "TypeNextButton", QStringLiteral("Next .."), 154, 92, 48, 20);
  FirstQuoteButton = GlyphButton(QuotePanel, "FirstQuoteButton", QStyle::SP_MediaSkipBackward,
                                 QStringLiteral("First"), 2, 114, 20, 20);
  PriorQuoteButton = GlyphButton(QuotePanel, "PriorQuoteButton", QStyle::SP_MediaSeekBackward,
                                 QStringLiteral("Previous"), 23, 114, 20, 20);
  NextQuoteButton = GlyphButton(QuotePanel, "NextQuoteButton", QStyle::SP_MediaSeekForward,
                                QStringLiteral("Next"), 44, 114, 20, 20);
  LastQuoteButton = GlyphButton(QuotePanel, "LastQuoteButton", QStyle::SP_MediaSkipForward,
                                QStringLiteral("Last"), 65, 114, 20, 20);
  // The quotation count is drawn smaller when a wide font would cut it.
  Label333 = Place<TFittingLabel>(QuotePanel, "Label333", 88, 116, 57, 16);
  Label333->setAlignment(Qt::AlignCenter);
  SpeedButton81 = Button(QuotePanel, "SpeedButton81", QStringLiteral("Random"), 145, 114, 57, 20);
  Button18 = Button(QuotePanel, "Button18", QStringLiteral("New"), 2, 136, 49, 22);
  Button20 = Button(QuotePanel, "Button20", QStringLiteral("Save"), 52, 136, 49, 22);
  Button6 = Button(QuotePanel, "Button6", QStringLiteral("Delete"), 102, 136, 49, 22);
  InsertButton = Button(QuotePanel, "InsertButton", QStringLiteral("Insert"), 152, 136, 49, 22);

  // The page's handlers.
  ConnectGuarded(SpeedButton6, &QToolButton::clicked, &Form, [this] { SpeedButton6Click(); });
  ConnectGuarded(SpeedButton7, &QToolButton::clicked, &Form, [this] { SpeedButton7Click(); });
  ConnectGuarded(SpeedButton8, &QToolButton::clicked, &Form, [this] { SpeedButton8Click(); });
  ConnectGuarded(SpeedButton9, &QToolButton::clicked, &Form, [this] { SpeedButton9Click(); });
  ConnectGuarded(Button13, &QPushButton::clicked, &Form, [this] { Button13Click(); });
  ConnectGuarded(ToolButton26, &QToolButton::clicked, &Form, [this] { ToolButton26Click(); });
  ConnectGuarded(ToolButton27, &QToolButton::clicked, &Form, [this] { ToolButton27Click(); });
  ConnectGuarded(ToolButton19, &QToolButton::clicked, &Form, [this] { ToolButton19Click(); });
  ConnectGuarded(ToolButton20, &QToolButton::clicked, &Form, [this] { ToolButton20Click(); });
  new TMouseDownFilter(OnThisDayImg, [this](QMouseEvent *press) {
    const QPoint at = press->position().toPoint();
    OnThisDayImgMouseDown(at.x(), at.y());
    return true;
  });

  ConnectGuarded(QuoteBut, &QToolButton::clicked, &Form, [this] { QuoteButClick(); });
  ConnectGuarded(Button18, &QPushButton::clicked, &Form, [this] { Button18Click(); });
  ConnectGuarded(Button20, &QPushButton::clicked, &Form, [this] { Button20Click(); });
  // Every press on "Save" first stores the count; the click itself follows.
  new TMouseDownFilter(Button20, [this](QMouseEvent *press) {
    Button20MouseDown(press->button());
    return false;
  });
  ConnectGuarded(Button6, &QPushButton::clicked, &Form, [this] { Button6Click(); });
  ConnectGuarded(InsertButton, &QPushButton::clicked, &Form, [this] { InsertRec(); });
  ConnectGuarded(SpeedButton81, &QPushButton::clicked, &Form, [this] { SpeedButton81Click(); });
  ConnectGuarded(FirstQuoteButton, &QToolButton::clicked, &Form,
                 [this] { GoToQuotation(TQuotationMove::First); });
  ConnectGuarded(LastQuoteButton, &QToolButton::clicked, &Form,
                 [this] { GoToQuotation(TQuotationMove::Last); });
  ConnectGuarded(NextQuoteButton, &QToolButton::clicked, &Form,
                 [this] { GoToQuotation(TQuotationMove::Next); });
  ConnectGuarded(PriorQuoteButton, &QToolButton::clicked, &Form,
                 [this] { GoToQuotation(TQuotationMove::Previous); });
  ConnectGuarded(AuthorNextButton, &QPushButton::clicked, &Form,
                 [this] { FindQuotationByAuthor(AuthorEdit->text(), false); });
  ConnectGuarded(TypeNextButton, &QPushButton::clicked, &Form,
                 [this] { FindQuotationByType(CategoryEdit->text(), false); });
  ConnectGuarded(AuthorSearchButton, &QToolButton::clicked, &Form,
                 [this] { AuthorSearchButtonClick(); });
  ConnectGuarded(TypeSearchButton, &QToolButton::clicked, &Form,
                 [this] { TypeSearchButtonClick(); });
}
