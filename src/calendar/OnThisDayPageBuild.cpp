// The On This Day page's controls: the picture with its date picker, the day's
// text and the quotation editor panel with its button.
#include "app/PageBuilding.h"
#include "app/PagesF.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace PageBuild;

void TForm1::BuildOnThisDayPage() {
  QWidget *page = OnThisDayTabSheet;

  OnThisDayImg = Image(page, "OnThisDayImg", 0, 0, 528, 140);
  OnThisDayPicker = Place<QDateEdit>(page, "OnThisDayPicker", 6, 146, 200, 22);
  OnThisDayPicker->setDateRange(QDate(1753, 1, 1), QDate(2150, 12, 31));
  QuoteBut = Place<QToolButton>(page, "QuoteBut", 212, 146, 24, 22);
  QuoteBut->setText(QStringLiteral("Q"));
  QuoteBut->setCheckable(true);

  Memo1 = Place<QPlainTextEdit>(page, "Memo1", 6, 172, 516, 150);
  Memo1->setReadOnly(true);

  QuotePanel = Panel(page, "QuotePanel", 6, 326, 516, 96);
  Memo3 = Place<QPlainTextEdit>(QuotePanel, "Memo3", 4, 4, 508, 48);
  Label(QuotePanel, "AuthorLabel", QStringLiteral("Author"), 4, 56, 44, 16);
  AuthorEdit = Place<QLineEdit>(QuotePanel, "AuthorEdit", 50, 54, 220, 20);
  Label(QuotePanel, "CategoryLabel", QStringLiteral("Type"), 278, 56, 36, 16);
  CategoryEdit = Place<QLineEdit>(QuotePanel, "CategoryEdit", 316, 54, 140, 20);
  Label333 = Label(QuotePanel, "Label333", QString(), 462, 56, 50, 16);
}
