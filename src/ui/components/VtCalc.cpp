/*
 * Builds the calculator keypads, in both the small pop-up layout and the dialog layout, and the
 * pop-up window that drops one down from an edit. Each key is a TCalcButton identified by a kind
 * from 1 to 28. Kinds 1 to 22 become key characters passed to the panel's TCalcEngine, while the
 * panel itself handles the memory, OK and cancel kinds. Typed characters are mapped back to a key
 * through ButtonForKey, so the key shows a press before the engine runs. TPopupCalculator feeds
 * values into the engine with SetValue, reads them back with GetValue, and asks its owner to close
 * when the engine reports a result.
 */
#include "ui/components/VtCalc.h"
#include "app/GuardedSlot.h"
#include "ui/components/NumEditText.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QScreen>

#include <array>
#include <cmath>

namespace {

// A replaceable beep: when it is set, ComponentBeep calls it instead of the application beep.
std::function<void()> &BeepSeam() {
  static std::function<void()> beep;
  return beep;
}

struct TKeyInfo {
  const char *Caption; // nullptr: the digit, the decimal separator or a picture
  QPoint PopupPos;     // (-1, -1): not on the pop-up
  QPoint DialogCell;   // column, row of the dialog layout
};

// Kinds 1 to 28 in order.
const std::array<TKeyInfo, 28> kKeys = {{
    {nullptr, {6, 75}, {1, 3}},  {nullptr, {6, 52}, {1, 2}},   {nullptr, {29, 52}, {2, 2}},
    {nullptr, {52, 52}, {3, 2}}, {nullptr, {6, 29}, {1, 1}},   {nullptr, {29, 29}, {2, 1}},
    {nullptr, {52, 29}, {3, 1}}, {nullptr, {6, 6}, {1, 0}},    {nullptr, {29, 6}, {2, 0}},
    {nullptr, {52, 6}, {3, 0}},  {"\u00b1", {52, 75}, {2, 3}}, {nullptr, {29, 75}, {3, 3}},
    {"/", {75, 6}, {4, 0}},      {"*", {75, 29}, {4, 1}},      {"-", {75, 52}, {4, 2}},
    {"+", {75, 75}, {4, 3}},     {"sqrt", {-1, -1}, {5, 0}},   {"%", {-1, -1}, {5, 1}},
    {"1/x", {-1, -1}, {5, 2}},   {"=", {52, 98}, {5, 3}},      {"<-", {29, 98}, {1, 4}},
    {"C", {6, 98}, {2, 4}},      {"MP", {-1, -1}, {0, 3}},     {"MS", {-1, -1}, {0, 2}},
    {"MR", {-1, -1}, {0, 1}},    {"MC", {-1, -1}, {0, 0}},     {nullptr, {-1, -1}, {3, 4}},
    {nullptr, {-1, -1}, {4, 4}},
}};

QChar DecimalSeparator() {
  return TNumberSeparators::Current().Decimal;
}

// The key characters of kinds 1 to 22.
QChar KeyCharOfKind(int kind) {
  // Kinds 1 to 10 are the digits 0 to 9 in order; for example, kind 4 gives '3'.
  if (kind >= 1 && kind <= 10)
    return QChar(u'0' + (kind - 1));
  switch (kind) {
  case 11:
    return QLatin1Char('_');
  case 12:
    return DecimalSeparator();
  case 13:
    return QLatin1Char('/');
  case 14:
    return QLatin1Char('*');
  case 15:
    return QLatin1Char('-');
  case 16:
    return QLatin1Char('+');
  case 17:
    return QLatin1Char('Q');
  case 18:
    return QLatin1Char('%');
  case 19:
    return QLatin1Char('R');
  case 20:
    return QLatin1Char('=');
  case 21:
    return QChar(TCalcEngine::kBackspace);
  case 22:
    return QLatin1Char('C');
  // Kinds above 22 have no key character and give a null character.
  default:
    return QChar();
  }
}

// The OK and cancel pictures of the dialog layout: a tick and a cross.
QImage DialogKeyPicture(bool ok) {
  QImage image(13, 13, QImage::Format_RGB32);
  // The bottom-left pixel keeps this fill colour, and TVtButtonGlyph takes that pixel as the
  // transparent colour, so only the drawn lines show on the key.
  image.fill(qRgb(255, 0, 255));
  QPainter p(&image);
  p.setPen(QPen(ok ? QColor(0, 128, 0) : QColor(128, 0, 0), 2));
  if (ok) {
    p.drawLine(2, 7, 5, 10);
    p.drawLine(5, 10, 11, 3);
  } else {
    p.drawLine(3, 3, 10, 10);
    p.drawLine(10, 3, 3, 10);
  }
  return image;
}

} // namespace

void ComponentBeep() {
  if (BeepSeam())
    BeepSeam()();
  else
    QApplication::beep();
}

void SetComponentBeep(std::function<void()> beep) {
  BeepSeam() = std::move(beep);
}

QFont CalculatorFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  // A system font without a family falls back to a fixed 8-point face. Either way the font is made
  // bold.
  if (font.family().isEmpty()) {
    font = QFont(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
  }
  font.setBold(true);
  return font;
}

// ---------------------------------------------------------------------------
// TCalcButton

TCalcButton::TCalcButton(QWidget *parent, int kind) : TVtSpeedButton(parent), FKind(kind) {
  // Keys never take the focus, so the widget that owns the keyboard keeps it while keys are
  // clicked.
  setFocusPolicy(Qt::NoFocus);
  SetStyle(TButtonStyle::bsNew);
  QPalette pal = palette();
  pal.setColor(QPalette::ButtonText, KeyColour(kind));
  setPalette(pal);
}

// The operator keys 13 to 16 and '=' share one colour. The keys 17 to 19 and the memory keys 23 to
// 26 share another, and backspace and clear a third. Digits, sign, separator and the OK and cancel
// keys use the application's button text colour.
QColor TCalcButton::KeyColour(int kind) {
  if (kind >= 13 && kind <= 16)
    return QColor(128, 0, 128);
  if (kind == 20)
    return QColor(128, 0, 128);
  if ((kind >= 17 && kind <= 19) || (kind >= 23 && kind <= 26))
    return QColor(0, 0, 128);
  if (kind == 21 || kind == 22)
    return QColor(128, 0, 0);
  return QApplication::palette().color(QPalette::ButtonText);
}

void TCalcButton::changeEvent(QEvent *event) {
  GuardedHandlerCall([&] {
    TVtSpeedButton::changeEvent(event);
    // The key colour is laid on again after a font change. FFontChanging keeps this branch from
    // running again while setPalette is in progress.
    if (event->type() == QEvent::FontChange && !FFontChanging) {
      FFontChanging = true;
      QPalette pal = palette();
      pal.setColor(QPalette::ButtonText, KeyColour(FKind));
      setPalette(pal);
      FFontChanging = false;
    }
  });
}

// ---------------------------------------------------------------------------
// TCalculatorPanel

TCalculatorPanel::TCalculatorPanel(QWidget *owner, TCalcPanelLayout layout)
    : QFrame(owner), FLayout(layout) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Button));
  setPalette(pal);
  setFont(CalculatorFont());
  setFrameStyle(QFrame::NoFrame);
  resize(layout == TCalcPanelLayout::clPopup ? QSize(98, 124) : QSize(240, 129));
  // The engine gets the locale's decimal separator and currency symbol, plus callbacks for
  // beeping, the clipboard and display changes.
  FEngine.DecimalSeparator = DecimalSeparator();
  FEngine.CurrencySymbol = QLocale().currencySymbol();
  FEngine.OnBeep = [] { ComponentBeep(); };
  FEngine.OnDisplayTextChanged = [this] { DisplayTextChanged(); };
  FEngine.ClipboardText = [] { return QGuiApplication::clipboard()->text(); };
  FEngine.SetClipboardText = [](const QString &text) {
    QGuiApplication::clipboard()->setText(text);
  };
  // The panel's own OnResultReady is looked up when the result arrives, so a handler assigned
  // after construction is still called.
  FEngine.OnResultReady = [this] {
    if (OnResultReady)
      OnResultReady();
  };
  // Only the dialog layout has a memory indicator. It sits in the first column at the fifth row, 4
  // + 4*25 = 104 pixels down.
  if (layout == TCalcPanelLayout::clDialog) {
    FMemoryPanel = new QFrame(this);
    FMemoryPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FMemoryPanel->setGeometry(6, 4 + 4 * 25, 36, 22);
    FMemoryLabel = new QLabel(FMemoryPanel);
    FMemoryLabel->setAlignment(Qt::AlignCenter);
    FMemoryLabel->setGeometry(1, 1, 34, 20);
  }
  // Every kind is offered, and CreateCalcKey skips the ones the layout does not place.
  for (int kind = 1; kind <= 28; ++kind)
    CreateCalcKey(kind);
}

void TCalculatorPanel::CreateCalcKey(int kind) {
  const TKeyInfo &info = kKeys[kind - 1];
  QRect place;
  if (FLayout == TCalcPanelLayout::clPopup) {
    // Kinds whose pop-up x is negative are not created on the pop-up, so Key() returns nullptr for
    // them there. '=' (kind 20) is double width there, 44 pixels.
    if (info.PopupPos.x() < 0)
      return;
    place = QRect(info.PopupPos, QSize(kind == 20 ? 44 : 21, 21));
  } else {
    // Dialog cells are 39 pixels apart horizontally and 25 vertically; for example, cell (2,1)
    // lands at (84, 29).
    place = QRect(6 + info.DialogCell.x() * 39 - (info.DialogCell.x() > 0 ? 0 : 0),
                  4 + info.DialogCell.y() * 25, 36, 22);
  }
  auto *key = new TCalcButton(this, kind);
  key->setGeometry(place);
  // Digits and the separator take their captions from the kind and the engine's separator. Kinds
  // 27 and 28 get the tick and cross pictures, and all other kinds get the table's caption.
  if (kind >= 1 && kind <= 10)
    key->SetCaption(QString(QChar(u'0' + (kind - 1))));
  else if (kind == 12)
    key->SetCaption(QString(FEngine.DecimalSeparator));
  else if (kind == 27 || kind == 28)
    key->SetGlyph(DialogKeyPicture(kind == 27));
  else
    key->SetCaption(QString::fromUtf8(info.Caption));
  key->OnClick = [this, key] { CalcButtonClicked(key); };
  FKeys.push_back(key);
}

// Linear search; it returns nullptr for a kind not created in this layout.
TCalcButton *TCalculatorPanel::Key(int kind) const {
  for (TCalcButton *key : FKeys)
    if (key->Kind() == kind)
      return key;
  return nullptr;
}

TCalcButton *TCalculatorPanel::ButtonForKey(QChar c) const {
  const QChar decimal = FEngine.DecimalSeparator;
  // Comma, point and the engine's separator all map to '.', Enter to '=' and Escape to 'C'.
  // Letters are then upper-cased, so 'q' and 'r' find the sqrt and 1/x keys. The index in the
  // string is matched against the key's tag; for example, '+' is index 15.
  if (c == QLatin1Char(',') || c == QLatin1Char('.') || c == decimal)
    c = QLatin1Char('.');
  else if (c.unicode() == TCalcEngine::kEnter)
    c = QLatin1Char('=');
  else if (c.unicode() == TCalcEngine::kEscape)
    c = QLatin1Char('C');
  c = c.toUpper();
  const QString keys =
      QStringLiteral("0123456789_./*-+Q%R=") + QChar(TCalcEngine::kBackspace) + QLatin1Char('C');
  const int tag = static_cast<int>(keys.indexOf(c));
  if (tag < 0)
    return nullptr;
  for (TCalcButton *key : FKeys)
    if (key->Tag() == tag)
      return key;
  return nullptr;
}

// A matching key is clicked with a visible press and reaches the engine through CalcButtonClicked.
// Any other character goes to the engine directly.
void TCalculatorPanel::HandleCalcKeyPress(QChar c) {
  if (TCalcButton *key = ButtonForKey(c))
    key->ClickWithPress();
  else
    FEngine.ProcessCalcKey(c);
}

void TCalculatorPanel::CalcButtonClicked(TCalcButton *button) {
  const int kind = button->Kind();
  if (kind >= 1 && kind <= 22) {
    FEngine.ProcessCalcKey(KeyCharOfKind(kind));
    return;
  }
  const bool error = FEngine.State() == TCalcState::csError;
  switch (kind) {
  case 23:
  case 24:
  case 25:
    // MP, MS and MR do nothing while the engine is in error. Each one first sets the state to
    // csFirst, then adds the display to memory, stores the display, or starts a new entry showing
    // the memory.
    if (error)
      return;
    FEngine.SetState(TCalcState::csFirst);
    if (kind == 23)
      FEngine.SetMemory(FEngine.Memory() + static_cast<double>(FEngine.DisplayedNumber()));
    else if (kind == 24)
      FEngine.SetMemory(static_cast<double>(FEngine.DisplayedNumber()));
    else {
      FEngine.StartNewEntry();
      FEngine.ShowNumber(FEngine.Memory());
    }
    UpdateMemoryLabel();
    return;
  case 26:
    FEngine.SetMemory(0);
    UpdateMemoryLabel();
    return;
  case 27:
    // OK during an error only beeps, and only when beeping is enabled. Otherwise the display is
    // rewritten from its numeric value before OnOk runs.
    if (error) {
      if (FEngine.BeepOnError)
        ComponentBeep();
      return;
    }
    FEngine.ShowNumber(static_cast<double>(FEngine.DisplayedNumber()));
    if (OnOk)
      OnOk();
    return;
  case 28:
    if (OnCancel)
      OnCancel();
    return;
  default:
    return;
  }
}

void TCalculatorPanel::UpdateMemoryLabel() {
  // The indicator shows M while memory is non-zero. The pop-up layout has no label, so nothing
  // happens there.
  if (FMemoryLabel)
    FMemoryLabel->setText(FEngine.Memory() != 0 ? QStringLiteral("M") : QString());
}

// ---------------------------------------------------------------------------
// TLocCalculator

TLocCalculator::TLocCalculator(QWidget *owner)
    : TCalculatorPanel(owner, TCalcPanelLayout::clPopup) {
  setFocusPolicy(Qt::NoFocus);
}

// ---------------------------------------------------------------------------
// TPopupCalculator

TPopupCalculator::TPopupCalculator(QWidget *owner) : ToolEdit::TPopupWindow(owner) {
  resize(104, 127);
  setFont(CalculatorFont());
  FCalcPanel = new TLocCalculator(this);
  FCalcPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  FCalcPanel->setLineWidth(1);
  FCalcPanel->setGeometry(0, 0, 104, 127);
  FCalcPanel->SetPrecision(15);
  // Display changes redraw the owning edit's text at once, and a finished result closes the pop-up
  // with acceptance.
  FCalcPanel->OnDisplayTextChanged = [this] { RepaintEditorText(); };
  FCalcPanel->OnResultReady = [this] { AcceptCalculatorResult(); };
}

void TPopupCalculator::AcceptCalculatorResult() {
  // A result in the error state leaves the pop-up open.
  if (FCalcPanel->Engine().State() == TCalcState::csError)
    return;
  FCalcPanel->ShowNumber(static_cast<double>(FCalcPanel->DisplayedNumber()));
  RequestClose(true);
}

QVariant TPopupCalculator::GetValue() {
  TCalcEngine &engine = FCalcPanel->Engine();
  // In the error state the value is 0.0, with a beep when enabled, instead of the display.
  if (engine.State() == TCalcState::csError) {
    if (engine.BeepOnError)
      ComponentBeep();
    return QVariant(0.0);
  }
  FCalcPanel->ShowNumber(static_cast<double>(FCalcPanel->DisplayedNumber()));
  return QVariant(static_cast<double>(FCalcPanel->DisplayedNumber()));
}

void TPopupCalculator::SetValue(const QVariant &value) {
  TCalcEngine &engine = FCalcPanel->Engine();
  double number = 0;
  if (value.isValid() && !value.isNull()) {
    if (value.typeId() == QMetaType::QString) {
      const QString text = value.toString().trimmed();
      number = static_cast<double>(ParseNumberText(text, engine.DecimalSeparator).value_or(0));
    } else {
      bool ok = false;
      number = value.toDouble(&ok);
      if (!ok)
        number = 0;
    }
  }
  engine.SetState(TCalcState::csFirst);
  FCalcPanel->ShowNumber(number);
  engine.SetState(TCalcState::csFirst);
  engine.SetOperator(QLatin1Char('='));
}

TPopupCalculator *CreateCalculatorPopup(QWidget *edit, Qt::LayoutDirection direction) {
  auto *popup = new TPopupCalculator(edit);
  // The DPI comes from the edit's screen, else the primary screen, else 96. Within 0.5 of 96,
  // nothing is scaled.
  QScreen *screen = edit && edit->screen() ? edit->screen() : QGuiApplication::primaryScreen();
  const qreal dpi = screen ? screen->logicalDotsPerInch() : 96;
  if (std::abs(dpi - 96) > 0.5) {
    // Otherwise the window and every key are scaled by dpi/96. At 144, a 21×21 key at (29,52)
    // becomes 32×32 at (44,78), and the window becomes 156×191.
    const qreal f = dpi / 96;
    auto scale = [f](QRect r) {
      return QRect(qRound(r.x() * f), qRound(r.y() * f), qRound(r.width() * f),
                   qRound(r.height() * f));
    };
    popup->resize(qRound(104 * f), qRound(127 * f));
    popup->Calculator()->setGeometry(0, 0, popup->width(), popup->height());
    for (TCalcButton *key : popup->Calculator()->Keys())
      key->setGeometry(scale(key->geometry()));
  }
  popup->Calculator()->setFont(popup->font());
  popup->setFont(CalculatorFont());
  popup->setLayoutDirection(direction);
  return popup;
}

void ApplyCalculatorOptions(ToolEdit::TPopupWindow *popup, int precision, bool beep) {
  // Pop-ups that are not calculators are ignored, and the precision is raised to at least 2.
  auto *calculator = dynamic_cast<TPopupCalculator *>(popup);
  if (!calculator)
    return;
  calculator->Calculator()->SetPrecision(std::max(2, precision));
  calculator->Calculator()->SetBeepOnError(beep);
}
