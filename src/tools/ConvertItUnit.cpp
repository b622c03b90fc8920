/*
 * Builds the unit conversion window and keeps its three lists in step. The family tabs decide the
 * type list, and the selected type plus the typed value fill the result list with that value
 * converted into every type of the family. ConversionRegistry supplies the families, the types and
 * each conversion. Clicking a result copies the line into MaskEdit1 and its number into the
 * calculator edit, and each Copy button puts one of those texts on the clipboard. FormShow
 * rebuilds the tabs on every showing.
 */
#include "tools/ConvertItUnit.h"
#include "app/GuardedSlot.h"
#include "platform/TypedNumber.h"
#include "tools/ConvUtils.h"
#include "tools/EditUpDown.h"
#include "ui/components/CurrEdit.h"
#include "ui/components/NumEditText.h"
#include "ui/components/NumberKeyFilter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Read with the identifier of a family (tabs) or type (lists).
constexpr int kIdRole = Qt::UserRole;

// An impossible result counts as a failed conversion.
class EBadResult {};

} // namespace

// Copies nothing when the application has no clipboard.
void CopyTextToClipboard(const QString &text) {
  if (QClipboard *clipboard = QGuiApplication::clipboard())
    clipboard->setText(text);
}

// Every control sits at a fixed pixel position inside a window of fixed size, and the handlers are
// wired only after all controls exist.
TConvertForm1::TConvertForm1(QWidget *owner)
    : QWidget(owner, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::WindowContextHelpButtonHint) {
  setObjectName(QStringLiteral("ConvertForm1"));
  setWindowTitle(QStringLiteral("Conversion Calculator"));
  setFixedSize(468, 396);

  ConvFamilies = new QTabBar(this);
  ConvFamilies->setObjectName(QStringLiteral("ConvFamilies"));
  ConvFamilies->setGeometry(0, 0, 468, 26);
  ConvFamilies->setExpanding(false);
  ConvFamilies->setDrawBase(true);
  auto *page = new QFrame(this);
  page->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  page->setGeometry(0, 25, 468, 371);
  // The frame is a sibling of the other controls rather than their parent, so it is lowered to
  // stay behind them.
  page->lower();

  ConvValue = new QLineEdit(QStringLiteral("1"), this);
  ConvValue->setObjectName(QStringLiteral("ConvValue"));
  ConvValue->setGeometry(12, 36, 160, 24);
  ConvValueIncDec = new TEditUpDown(this);
  ConvValueIncDec->setObjectName(QStringLiteral("ConvValueIncDec"));
  ConvValueIncDec->setGeometry(173, 36, 18, 24);
  ConvValueIncDec->setRange(-32000, 32000);
  ConvValueIncDec->setValue(1);
  ConvValueIncDec->setGroupSeparatorShown(false);
  // The arrows step the number in the box, as the user typed it.
  ConvValueIncDec->Associate(ConvValue);

  Label1 = new QLabel(QStringLiteral("XCh Rates: "), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label1->setGeometry(200, 38, 256, 20);

  ConvTypes = new QListWidget(this);
  ConvTypes->setObjectName(QStringLiteral("ConvTypes"));
  ConvTypes->setGeometry(12, 68, 180, 244);

  ConvResults = new QListWidget(this);
  ConvResults->setObjectName(QStringLiteral("ConvResults"));
  ConvResults->setGeometry(200, 68, 256, 244);
  ConvResults->setFocusPolicy(Qt::NoFocus);
  // The results take the tooltip colours, and NoFocus keeps Tab from stopping on this list.
  QPalette tip = ConvResults->palette();
  tip.setColor(QPalette::Base, QGuiApplication::palette().color(QPalette::ToolTipBase));
  tip.setColor(QPalette::Text, QGuiApplication::palette().color(QPalette::ToolTipText));
  ConvResults->setPalette(tip);

  MaskEdit1 = new QLineEdit(this);
  MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
  MaskEdit1->setGeometry(12, 322, 362, 24);
  BitBtn2 = new QPushButton(QStringLiteral("Copy"), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setGeometry(381, 321, 75, 26);

  VtCalcEdit1 = new TVtCalcEdit(this);
  VtCalcEdit1->setObjectName(QStringLiteral("VtCalcEdit1"));
  VtCalcEdit1->SetDecimalPlaces(4);
  VtCalcEdit1->SetDisplayFormat(QStringLiteral(",0.####"));
  VtCalcEdit1->SetNumGlyphs(2);
  VtCalcEdit1->setCursor(Qt::PointingHandCursor);
  VtCalcEdit1->setGeometry(12, 356, 163, 22);
  BitBtn1 = new QPushButton(QStringLiteral("Copy"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(182, 354, 75, 26);

  // Tab order runs from the value to the types, the result line and its Copy button, then the
  // calculator edit and its Copy button; the results list stays out of it.
  setTabOrder(ConvValue, ConvTypes);
  setTabOrder(ConvTypes, MaskEdit1);
  setTabOrder(MaskEdit1, BitBtn2);
  setTabOrder(BitBtn2, VtCalcEdit1);
  setTabOrder(VtCalcEdit1, BitBtn1);

  // FormShow and ConvFamiliesChange block these signals while they refill the tabs and types, then
  // call the handlers once themselves.
  ConnectGuarded(ConvFamilies, &QTabBar::currentChanged, this, [this] { ConvFamiliesChange(); });
  ConnectGuarded(ConvTypes, &QListWidget::currentRowChanged, this, [this] { ConvTypesClick(); });
  FilterNumberKeys(ConvValue);
  ConnectGuarded(ConvValue, &QLineEdit::textChanged, this, [this] { ConvValueChange(); });
  ConnectGuarded(ConvValueIncDec, &TEditUpDown::MouseDown, this,
                 [this](Qt::MouseButton button) { ConvValueIncDecMouseDown(button); });
  ConnectGuarded(ConvResults, &QListWidget::itemClicked, this, [this] { ConvResultsClick(); });
  ConnectGuarded(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  ConnectGuarded(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

  // Centred on the desktop.
  if (QScreen *screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  FormCreate();
}

// Every showing refills the tabs and lists through FormShow, after the base class has handled the
// event.
void TConvertForm1::showEvent(QShowEvent *event) {
  GuardedHandlerCall([&] {
    QWidget::showEvent(event);
    FormShow();
  });
}

// Scans to the first row whose text sorts after the new text, so equal texts keep their order of
// arrival. Adding "feet" to Acres, Feet, Miles inserts it at row 2, after "Feet".
void TConvertForm1::AddSorted(QListWidget *list, const QString &text, int id) {
  int row = 0;
  while (row < list->count() &&
         QString::compare(list->item(row)->text(), text, Qt::CaseInsensitive) <= 0)
    ++row;
  auto *item = new QListWidgetItem(text);
  item->setData(kIdRole, id);
  list->insertItem(row, item);
}

void TConvertForm1::FormShow() {
  raise();
  const TConversionRegistry &registry = ConversionRegistry();
  std::vector<std::pair<QString, int>> families;
  for (const int id : registry.Families())
    families.emplace_back(registry.Family(id)->Description, id);
  // stable_sort keeps the registry's order among families with equal descriptions.
  std::stable_sort(families.begin(), families.end(), [](const auto &a, const auto &b) {
    return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
  });
  {
    // Blocked so that removing and adding tabs does not refill the type list at every step.
    const QSignalBlocker quiet(ConvFamilies);
    while (ConvFamilies->count() > 0)
      ConvFamilies->removeTab(0);
    for (const auto &[description, id] : families) {
      const int tab = ConvFamilies->addTab(description);
      ConvFamilies->setTabData(tab, id);
    }
    ConvFamilies->setCurrentIndex(families.empty() ? -1 : 0);
  }
  ConvFamiliesChange();
  // After tab 0's types are loaded, tab 2 is selected whenever there are at least three tabs, and
  // the type list is refilled for it.
  if (ConvFamilies->count() > 2) {
    const QSignalBlocker quiet(ConvFamilies);
    ConvFamilies->setCurrentIndex(2);
  }
  ConvFamiliesChange();
  {
    // Row 1, the second type in sorted order, becomes the base unit when there are at least two
    // types; otherwise ConvFamiliesChange has already left row 0 selected.
    const QSignalBlocker quiet(ConvTypes);
    if (ConvTypes->count() > 1)
      ConvTypes->setCurrentRow(1);
  }
  // The row change above was silent, so the results are recomputed here.
  ConvValueChange();
}

// A current index of -1, meaning no tabs, leaves the type list empty.
void TConvertForm1::ConvFamiliesChange() {
  const int tab = ConvFamilies->currentIndex();
  {
    const QSignalBlocker quiet(ConvTypes);
    // Repainting is switched off so that clearing and refilling the list repaints it once.
    ConvTypes->setUpdatesEnabled(false);
    ConvTypes->clear();
    if (tab >= 0) {
      const TConversionRegistry &registry = ConversionRegistry();
      for (const int type : registry.Types(ConvFamilies->tabData(tab).toInt()))
        AddSorted(ConvTypes, registry.Type(type)->Description, type);
    }
    // Row 0 is selected so that a base unit always exists whenever the family has any types.
    if (ConvTypes->count() > 0)
      ConvTypes->setCurrentRow(0);
    ConvTypes->setUpdatesEnabled(true);
  }
  ConvTypesClick();
}

void TConvertForm1::ConvTypesClick() {
  ConvValueChange();
}

// For example, 2.5 becomes "2.5000 Metres". The "." that asprintf writes is then replaced by the
// current decimal separator, so a comma locale gives "2,5000 Metres".
QString TConvertForm1::ResultLine(double value, const QString &description) {
  // The number in the same form the calculator edit reads back.
  QString number = QString::asprintf("%3.4f", value);
  number.replace(QLatin1Char('.'), TNumberSeparators::Current().Decimal);
  return number + QLatin1Char(' ') + description;
}

void TConvertForm1::ConvValueChange() {
  ConvResults->setUpdatesEnabled(false);
  ConvResults->clear();
  // The value as the user typed it (the locale's decimal point or "."); an empty
  // box or a lone sign is 0. Anything else converts to nothing: the list and the
  // box's tip say why.
  const TNumberBoxReading read =
      ReadNumberBox(ConvValue, QStringLiteral("Value"), TNumberRange{-1e100, 1e100, false});
  // A reading problem replaces the whole list with its text, and nothing is converted.
  if (!read.Problem.isEmpty()) {
    ConvResults->addItem(read.Problem);
    ConvResults->setUpdatesEnabled(true);
    return;
  }
  try {
    const long double value = static_cast<long double>(read.Value);
    const int selected = ConvTypes->currentRow();
    // A row of -1 means the type list is empty, so there is no unit to convert from.
    if (selected < 0) {
      ConvResults->addItem(QStringLiteral("No base type!"));
    } else {
      const TConversionRegistry &registry = ConversionRegistry();
      const int from = ConvTypes->item(selected)->data(kIdRole).toInt();
      // Each row of the type list is converted from the selected type, including the selected type
      // itself, giving one result line per type in the list's order.
      for (int row = 0; row < ConvTypes->count(); ++row) {
        const int to = ConvTypes->item(row)->data(kIdRole).toInt();
        const double result = registry.Convert(static_cast<double>(value), from, to);
        if (!std::isfinite(result))
          throw EBadResult();
        ConvResults->addItem(ResultLine(result, ConvTypes->item(row)->text()));
      }
    }
  } catch (...) {
    // Lines added before the failure stay in the list, and this message follows them.
    ConvResults->addItem(QStringLiteral("Cannot calculate value!"));
  }
  ConvResults->setUpdatesEnabled(true);
}

void TConvertForm1::ConvResultsClick() {
  QListWidgetItem *item = ConvResults->currentItem();
  if (!item)
    return;
  const QString line = item->text();
  MaskEdit1->setText(line);
  // The text up to and including the first blank goes to the calculator edit, so "2.5000 Metres"
  // passes "2.5000 ".
  const qsizetype blank = line.indexOf(QLatin1Char(' '));
  // A line that is a message, not a result, leaves the edit as it was.
  VtCalcEdit1->SetText(blank < 0 ? QString() : line.left(blank + 1));
}

// Resetting the text raises textChanged, so ConvValueChange recomputes every result for 0.
void TConvertForm1::ConvValueIncDecMouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton)
    ConvValue->setText(QStringLiteral("0"));
}

// Copies the whole result line as shown, with both the number and the unit.
void TConvertForm1::BitBtn2Click() {
  CopyTextToClipboard(MaskEdit1->text());
}

// Copies the calculator edit's text as that edit reports it.
void TConvertForm1::BitBtn1Click() {
  CopyTextToClipboard(VtCalcEdit1->Text());
}
