/*
 * A numeric combo edit keeps its number in FValue and two text forms of it. While edited, the
 * QLineEdit holds the plain edit form written by RefreshEditText, optionally regrouped as typed;
 * when idle, or while the calculator is open, paintEvent draws the display form or the
 * calculator's display instead. Focus-in enters editing, focus-out parses and checks the text
 * through ExitEdit, and typed keys either go to the open calculator or are filtered by AcceptsKey.
 * FFormatting is raised around the rewrites the edit makes itself, so Changed neither regroups nor
 * reports them.
 */
#include "ui/components/CurrEdit.h"
#include "app/GuardedSlot.h"
#include "platform/Dialogs.h"
#include "platform/TypedNumber.h"
#include "ui/components/NumEditText.h"
#include "ui/components/NumberKeyFilter.h"
#include "ui/components/VtCalc.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

TCustomNumEdit::TCustomNumEdit(QWidget *parent) : TCustomComboEdit(parent) {
  setMaxLength(32767);
  // A virtual call in a constructor resolves to this class's own StandardDisplayFormat, not to a
  // subclass override.
  FDisplayFormat = StandardDisplayFormat();
  // Two glyph cells: the normal and the greyed calculator drawn by CalculatorGlyph.
  DefaultGlyphCount = 2;
  RefreshEditText();
  SetGlyphKind(TGlyphKind::gkDefault);
  SetButtonWidth(20);
}

QImage TCustomNumEdit::CalculatorGlyph() {
  // Built on the first call and shared afterwards; the lambda runs only that once.
  static const QImage glyph = [] {
    QImage image(28, 12, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 255));
    QPainter p(&image);
    for (int cell = 0; cell < 2; ++cell) {
      // Cells are 14 pixels apart: the first is drawn from x 2, the greyed one from x 16.
      const int x0 = cell * 14 + 2;
      const QColor body = cell == 0 ? QColor(0, 0, 0) : QColor(128, 128, 128);
      const QColor face = cell == 0 ? QColor(192, 192, 192) : QColor(255, 255, 255);
      p.setPen(body);
      p.setBrush(face);
      p.drawRect(x0, 0, 9, 11);
      // The display strip.
      p.fillRect(x0 + 2, 2, 6, 2, cell == 0 ? QColor(0, 128, 0) : QColor(160, 160, 160));
      // A grid of keys.
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
          p.fillRect(x0 + 2 + col * 2, 5 + row * 2, 1, 1, body);
    }
    return image;
  }();
  return glyph;
}

long double TCustomNumEdit::Value() {
  // Not const: it re-reads the text into FValue before answering.
  if (!ParseEditText())
    FValue = FMinValue;
  return FValue;
}

void TCustomNumEdit::SetValue(long double value) {
  // With the default range 0..0, ClampToRange leaves the value as it is.
  FValue = ClampToRange(value, FMinValue, FMaxValue);
  RefreshEditText();
  update();
}

bool TCustomNumEdit::SetText(const QString &text, QString *error) {
  const TNumberSeparators seps = TNumberSeparators::Current();
  const QString normal = NormaliseNumberText(text, seps);
  const auto value = ParseNumberText(normal, seps.Decimal);
  if (!value) {
    if (error)
      *error = NotANumberMessage(normal);
    return false;
  }
  FValue = ClampToRange(*value, FMinValue, FMaxValue);
  RefreshEditText();
  update();
  return true;
}

void TCustomNumEdit::SetMinValue(long double value) {
  if (value == FMinValue)
    return;
  FMinValue = value;
  // Re-clamps the current value into the new bounds and rewrites the text.
  SetValue(FValue);
}

void TCustomNumEdit::SetMaxValue(long double value) {
  if (value == FMaxValue)
    return;
  FMaxValue = value;
  SetValue(FValue);
}

void TCustomNumEdit::SetDecimalPlaces(int places) {
  // A negative count is ignored. FValue keeps its digits and only the text is rounded to the new
  // count; AcceptsKey uses the count for keys typed later.
  if (places == FDecimalPlaces || places < 0)
    return;
  FDecimalPlaces = places;
  RefreshEditText();
  update();
}

void TCustomNumEdit::SetDisplayFormat(const QString &format) {
  if (format == FDisplayFormat)
    return;
  FDisplayFormat = format;
  update();
  RefreshEditText();
}

void TCustomNumEdit::SetZeroEmpty(bool value) {
  if (value == FZeroEmpty)
    return;
  FZeroEmpty = value;
  RefreshEditText();
}

void TCustomNumEdit::SetBeepOnError(bool value) {
  if (value == FBeepOnError)
    return;
  FBeepOnError = value;
  SyncCalculatorOptions();
}

void TCustomNumEdit::SetAlignment(Qt::Alignment alignment) {
  if (alignment == FAlignment)
    return;
  FAlignment = alignment;
  update();
}

void TCustomNumEdit::SetFormatOnEditing(bool value) {
  if (value == FFormatOnEditing)
    return;
  FFormatOnEditing = value;
  // With grouping as typed, the editor aligns like the idle text; otherwise typing is
  // left-aligned.
  setAlignment((value ? FAlignment : Qt::AlignLeft) | Qt::AlignVCenter);
  if (FEditing) {
    // Turning it on groups the text now; turning it off reads the grouped text into the value and
    // writes it back plain.
    if (value)
      ReformatWhileEditing();
    else {
      ParseEditText();
      RefreshEditText();
    }
  }
}

void TCustomNumEdit::SyncCalculatorOptions() {
  ApplyCalculatorOptions(Popup(), 15, FBeepOnError);
}

void TCustomNumEdit::RefreshEditText() {
  // Saving and restoring the old flag, instead of clearing it, keeps an outer rewrite guarded when
  // calls nest.
  const bool was = FFormatting;
  FFormatting = true;
  setText(EditFormText(FValue, FDecimalPlaces, FZeroEmpty, TNumberSeparators::Current()));
  FFormatting = was;
}

QString TCustomNumEdit::FormattedText() const {
  return FormatFloatPicture(FValue, FDisplayFormat, TNumberSeparators::Current());
}

bool TCustomNumEdit::ParseEditText() {
  const TNumberSeparators seps = TNumberSeparators::Current();
  const auto value = ParseNumberText(NormaliseNumberText(text(), seps, GroupRule()), seps.Decimal);
  if (!value)
    return false;
  FValue = ClampToRange(*value, FMinValue, FMaxValue);
  return true;
}

bool TCustomNumEdit::AcceptsKey(QChar c) {
  const TNumberSeparators seps = TNumberSeparators::Current();
  // The text as it would stand with the key in place, its thousand separators removed under the
  // current group rule.
  const QString result = NormaliseNumberText(TextAfterInsert(this, QString(c)), seps, GroupRule());
  const qsizetype point = result.indexOf(seps.Decimal);
  // Counts the decimals between the point and any exponent: with DecimalPlaces 2, "1.234" is
  // refused while "1.23e5" passes.
  if (point >= 0) {
    qsizetype end = result.size();
    for (qsizetype k = point + 1; k < result.size(); ++k)
      if (result.at(k) == QLatin1Char('e') || result.at(k) == QLatin1Char('E')) {
        end = k;
        break;
      }
    if (end - point - 1 > FDecimalPlaces)
      return false;
  }
  if (!IsValidNumberText(result, seps.Decimal))
    return false;
  // A range that starts at or above zero refuses a negative result; a lone "-" normalises to "-0",
  // which is not below zero, and so passes.
  if (FMinValue >= 0 && FMaxValue > 0) {
    const auto value = ParseNumberText(result.left(63), seps.Decimal);
    if (value && *value < 0)
      return false;
  }
  return true;
}

void TCustomNumEdit::ReformatWhileEditing() {
  const TNumberSeparators seps = TNumberSeparators::Current();
  const bool was = FFormatting;
  FFormatting = true;
  QString current = text();
  const int oldLength = static_cast<int>(current.size());
  // The caret keeps its distance from the end: "1234" with the caret at 4 becomes "1,234" with it
  // at 5.
  const int oldStart = hasSelectedText() ? selectionStart() : cursorPosition();
  // Empty text and a lone sign stay as typed; normalising would turn them into "0" and "-0".
  if (!current.isEmpty() && current != QLatin1String("-"))
    current = NormaliseNumberText(current, seps, GroupRule());
  // Groups only when the display format has a ','.
  current = GroupThousands(current, FDisplayFormat.contains(QLatin1Char(',')), seps);
  if (current != text())
    setText(current);
  if (hasFocus())
    setCursorPosition(std::clamp(oldStart + static_cast<int>(current.size()) - oldLength, 0,
                                 static_cast<int>(current.size())));
  FFormatting = was;
}

void TCustomNumEdit::RevertEditText() {
  RefreshEditText();
  if (DirectInput())
    selectAll();
}

void TCustomNumEdit::Changed() {
  // Text written by the edit itself is neither regrouped nor passed on to the base's change
  // handling.
  if (FFormatting)
    return;
  if (FFormatOnEditing && FEditing)
    ReformatWhileEditing();
  TCustomComboEdit::Changed();
}

bool TCustomNumEdit::KeyPress(QChar &c) {
  const TNumberSeparators seps = TNumberSeparators::Current();
  // With the calculator open, its keys go there in upper case, so c, q and r work as C, Q and R;
  // Escape is not among them and reaches the code below.
  if (IsPopupOpen()) {
    const QChar upper = c.toUpper();
    // "." and the locale's decimal separator are the calculator's point; a ","
    // that is no decimal separator is not a calculator key.
    const QString keys =
        QStringLiteral("0123456789.+-*/%=_CQR") + QChar(8) + QChar(13) + seps.Decimal;
    if (keys.contains(upper)) {
      Popup()->PopupKeyPress(upper);
      return true;
    }
  }
  // "." is a decimal point in every locale; the edit shows it as the locale's.
  if (c == QLatin1Char('.'))
    c = seps.Decimal;
  // The base class sees the key before the filter does.
  if (TCustomComboEdit::KeyPress(c))
    return true;
  // Control characters skip the filter.
  if (c.unicode() >= 32 && !AcceptsKey(c)) {
    if (FBeepOnError)
      ComponentBeep();
    ShowNumberBoxTip(this, QStringLiteral("\"%1\" is not taken here: the number would be "
                                          "%2 with at most %3 decimals.")
                                   .arg(c)
                                   .arg(FMinValue >= 0 && FMaxValue > 0
                                            ? QStringLiteral("a positive number")
                                            : QStringLiteral("a number"))
                                   .arg(FDecimalPlaces) +
                               QLatin1Char(' ') + TypedNumberHint());
    return true;
  }
  // Escape drops the typing and shows the stored value again.
  if (c.unicode() == 27) {
    RevertEditText();
    return true;
  }
  return false;
}

void TCustomNumEdit::Paste() {
  // While the calculator is open the edit shows its display: the paste is the
  // calculator's, read as a number there, and the edit's own text stays.
  if (IsPopupOpen()) {
    Popup()->PopupKeyPress(QChar(TCalcEngine::kPaste));
    return;
  }
  // Kept so the text can be restored when the paste fails or is not allowed.
  const QString remembered = text();
  bool failed = !DirectInput() || ReadOnly();
  if (!failed) {
    TCustomComboEdit::Paste();
    const TNumberSeparators seps = TNumberSeparators::Current();
    // The whole text after the paste must be a number; on success the value is parsed and clamped,
    // while the text stays as pasted.
    failed = !ParseNumberText(NormaliseNumberText(text(), seps), seps.Decimal).has_value();
    if (!failed)
      ParseEditText();
  }
  if (failed) {
    // Restored under the guard, so Changed does not see it.
    const bool was = FFormatting;
    FFormatting = true;
    setText(remembered);
    FFormatting = was;
    SelectAllIfDirect();
    if (isEnabled() && isVisible() && !hasFocus())
      setFocus();
    if (FBeepOnError)
      ComponentBeep();
  }
}

void TCustomNumEdit::TakePopupValue(const QVariant &value) {
  // A number from the calculator comes back as text with 15 significant digits and the locale's
  // point.
  if (value.typeId() == QMetaType::Double) {
    TCustomComboEdit::TakePopupValue(
        FormatGeneral(value.toDouble(), 15, TNumberSeparators::Current().Decimal));
    return;
  }
  TCustomComboEdit::TakePopupValue(value);
}

void TCustomNumEdit::PushValueToPopup(const QVariant &value) {
  // A grouped text (FormatOnEditing) is still its number.
  if (value.typeId() == QMetaType::QString) {
    const TNumberSeparators seps = TNumberSeparators::Current();
    TCustomComboEdit::PushValueToPopup(NormaliseNumberText(value.toString(), seps, GroupRule()));
    return;
  }
  TCustomComboEdit::PushValueToPopup(value);
}

void TCustomNumEdit::SetEditing(bool editing) {
  FEditing = editing;
  // Repaints because editing and idle are painted differently, then rewrites the edit form.
  update();
  RefreshEditText();
}

void TCustomNumEdit::focusInEvent(QFocusEvent *event) {
  GuardedHandlerCall([&] {
    if (!FEditing) {
      // Entering edit mode rewrites the text under the guard, so the focus alone does not count as
      // a change.
      const bool was = FFormatting;
      FFormatting = true;
      SetEditing(true);
      FFormatting = was;
      if (FFormatOnEditing)
        ReformatWhileEditing();
    }
    TCustomComboEdit::focusInEvent(event);
  });
}

bool TCustomNumEdit::ExitEdit(QString &error) {
  const TNumberSeparators seps = TNumberSeparators::Current();
  const QString normal = NormaliseNumberText(text(), seps, GroupRule());
  const auto value = ParseNumberText(normal, seps.Decimal);
  if (!value) {
    error = NotANumberMessage(normal);
    return false;
  }
  // With CheckOnExit a value outside the range is an error; without it the value is clamped, so
  // 150 in 0..100 becomes 100.
  if (CheckOnExit && ClampToRange(*value, FMinValue, FMaxValue) != *value) {
    error = RangeErrorMessage(FDecimalPlaces, FMinValue, FMaxValue, seps.Decimal);
    return false;
  }
  FValue = ClampToRange(*value, FMinValue, FMaxValue);
  return true;
}

void TCustomNumEdit::focusOutEvent(QFocusEvent *event) {
  GuardedHandlerCall([&] {
    TCustomComboEdit::focusOutEvent(event);
    // Switching windows or opening the context menu does not leave the edit.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason ||
        !FEditing)
      return;
    QString error;
    // On an error, FEditing stays on and the typed text remains.
    if (!ExitEdit(error)) {
      // The text stays for correcting: selected, with the focus back in the edit.
      QPointer<TCustomNumEdit> self(this);
      // The message waits until the focus change has finished; the QPointer skips it if the edit
      // is gone by then.
      QTimer::singleShot(0, this, GuardSlot([self, error] {
                           if (!self)
                             return;
                           MessageDlg(error, TMsgKind::Error, TMsgButtons::Ok);
                           if (self->isVisible() && self->isEnabled())
                             self->setFocus(Qt::OtherFocusReason);
                           self->selectAll();
                         }));
      return;
    }
    const bool was = FFormatting;
    FFormatting = true;
    // Leaving edit mode writes the edit form of the stored value under the guard, and the caret
    // goes to the start.
    SetEditing(false);
    FFormatting = was;
    setCursorPosition(0);
  });
}

void TCustomNumEdit::changeEvent(QEvent *event) {
  TCustomComboEdit::changeEvent(event);
  // The idle text is painted by hand, so enabled and font changes need a repaint.
  if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange)
    update();
}

int TCustomNumEdit::InactiveTextLeft(const QString &shown) const {
  const int frame = FrameWidth();
  const int margin = TextMargins().x();
  // The calculator's display is drawn from the left margin.
  if (IsPopupOpen())
    return frame + margin;
  const int clientWidth = width() - 2 * frame;
  const int bw = ButtonWidth();
  const int w = fontMetrics().horizontalAdvance(shown) + (bw > 0 ? 1 : 0);
  Qt::Alignment align = FAlignment & Qt::AlignHorizontal_Mask;
  // Right-to-left layouts mirror left and right alignment.
  if (layoutDirection() == Qt::RightToLeft) {
    if (align & Qt::AlignLeft)
      align = Qt::AlignRight;
    else if (align & Qt::AlignRight)
      align = Qt::AlignLeft;
  }
  int left;
  // Width 120 and frame 2 give a client width of 116. With a 20-pixel button, a 40-pixel text (41
  // with the button's extra pixel) and margin 1, right alignment gives 116 - 20 - 41 - 1 - 2 = 52,
  // i.e. x 54. Centring gives (116 - 20 - 41) / 2 = 27, i.e. x 29.
  if (align & Qt::AlignRight)
    left = clientWidth - bw - w - margin - 2;
  else if (align & Qt::AlignHCenter)
    left = (clientWidth - bw - w) / 2;
  else
    left = margin;
  return frame + left;
}

void TCustomNumEdit::PaintInactiveText(QPainter &p) {
  const QString shown = IsPopupOpen() ? Popup()->PopupText() : FormattedText();
  QStyleOptionFrame option;
  initStyleOption(&option);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, this);
  const int frame = FrameWidth();
  const QRect client = rect().adjusted(frame, frame, -frame, -frame);
  p.setFont(font());
  QColor colour = palette().color(QPalette::Text);
  if (!isEnabled())
    colour = palette().color(QPalette::Disabled, QPalette::Text);
  p.setPen(colour);
  // The text is centred vertically, but never closer to the top than the text margin.
  const int vertical = std::max(TextMargins().y(), (client.height() - fontMetrics().height()) / 2);
  p.save();
  // The clip cuts the button's width from the right, so the text does not run under it.
  p.setClipRect(client.adjusted(0, 0, -ButtonWidth(), 0));
  p.drawText(InactiveTextLeft(shown), frame + vertical + fontMetrics().ascent(), shown);
  p.restore();
}

void TCustomNumEdit::paintEvent(QPaintEvent *event) {
  GuardedHandlerCall([&] {
    // Only editing without the calculator uses QLineEdit's own painting.
    if (FEditing && !IsPopupOpen()) {
      TCustomComboEdit::paintEvent(event);
      return;
    }
    QPainter p(this);
    PaintInactiveText(p);
  });
}

// ---------------------------------------------------------------------------

TVtCustomCalcEdit::TVtCustomCalcEdit(QWidget *parent) : TCustomNumEdit(parent) {
  // The options are sent once the popup exists, so it starts with this edit's beep setting.
  SetPopup(CreateCalculatorPopup(this, layoutDirection()));
  SyncCalculatorOptions();
}

TVtCustomCalcEdit::~TVtCustomCalcEdit() {
  // The popup's close-up callback is cleared, so it no longer calls into this edit as it is
  // destroyed.
  if (Popup())
    Popup()->OnCloseUp = nullptr;
}
