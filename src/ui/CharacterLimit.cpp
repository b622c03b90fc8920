#include "ui/CharacterLimit.h"

#include "app/GuardedSlot.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "ui/BoxText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBoundaryFinder>
#include <QTextCursor>

#include <algorithm>
#include <memory>
#include <utility>

namespace {
// Units of a and b shared at their start, ending between whole characters of
// both as the user sees them (not inside an emoji, a flag or a letter with its
// accents). Each finder holds its text's character boundaries, worked out once,
// and the offset only ever moves back, so the work is linear in the texts
// however long one character is.
qsizetype CommonPrefix(const QString &a, QTextBoundaryFinder &aCharacters, const QString &b,
                       QTextBoundaryFinder &bCharacters) {
  qsizetype n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n])
    ++n;
  aCharacters.setPosition(n);
  bCharacters.setPosition(n);
  while (n > 0) {
    if (!aCharacters.isAtBoundary())
      n = aCharacters.toPreviousBoundary();
    else if (!bCharacters.isAtBoundary())
      n = bCharacters.toPreviousBoundary();
    else
      break;
    aCharacters.setPosition(n);
    bCharacters.setPosition(n);
  }
  return std::max<qsizetype>(n, 0);
}

// Units shared at the end, not reaching into the first prefix units and
// starting between whole characters of both.
qsizetype CommonSuffix(const QString &a, QTextBoundaryFinder &aCharacters, const QString &b,
                       QTextBoundaryFinder &bCharacters, qsizetype prefix) {
  qsizetype n = 0;
  while (n < a.size() - prefix && n < b.size() - prefix &&
         a[a.size() - 1 - n] == b[b.size() - 1 - n])
    ++n;
  aCharacters.setPosition(a.size() - n);
  bCharacters.setPosition(b.size() - n);
  while (n > 0) {
    if (!aCharacters.isAtBoundary())
      n = a.size() - aCharacters.toNextBoundary();
    else if (!bCharacters.isAtBoundary())
      n = b.size() - bCharacters.toNextBoundary();
    else
      break;
    aCharacters.setPosition(a.size() - n);
    bCharacters.setPosition(b.size() - n);
  }
  return std::max<qsizetype>(n, 0);
}

// The first character of text from the character that starts at from (a
// boundary) up to end that takes more than kMaxCharacterBytes in UTF-8, or an
// empty text. The character at from is looked at even when from == end: a
// deletion can join two runs of accents into one character.
QString FirstOverlongCharacter(const QString &text, QTextBoundaryFinder &characters, qsizetype from,
                               qsizetype end) {
  characters.setPosition(from);
  qsizetype start = from;
  while (start < text.size()) {
    const qsizetype next = characters.toNextBoundary();
    if (next <= start)
      break;
    const QStringView character = QStringView(text).sliced(start, next - start);
    // A UTF-16 unit takes at most three bytes, so a short character needs no count.
    if (character.size() > kMaxCharacterBytes / 3 && Utf8Length(character) > kMaxCharacterBytes)
      return character.toString();
    start = next;
    if (start >= end)
      break;
  }
  return {};
}

// What the limit makes of an edit from last to text: the part that changed is
// [Prefix, text.size() - Suffix); Overlong is the first character in it longer
// than kMaxCharacterBytes (empty when there is none).
struct TEdit {
  qsizetype Prefix = 0, Suffix = 0;
  QString Overlong;
};

TEdit EditBetween(const QString &last, const QString &text) {
  QTextBoundaryFinder before(QTextBoundaryFinder::Grapheme, last);
  QTextBoundaryFinder after(QTextBoundaryFinder::Grapheme, text);
  TEdit edit;
  edit.Prefix = CommonPrefix(last, before, text, after);
  edit.Suffix = CommonSuffix(last, before, text, after, edit.Prefix);
  edit.Overlong = FirstOverlongCharacter(text, after, edit.Prefix, text.size() - edit.Suffix);
  return edit;
}

// The text after an edit that left more than limit characters: of what was put
// in, only as much as fits is kept, cut between whole characters; the text that
// was there stays. keptEnd is where the kept part ends.
QString WithinLimit(const QString &text, const TEdit &edit, int limit, qsizetype &keptEnd) {
  const QString head = text.left(edit.Prefix), tail = text.right(edit.Suffix);
  const QString added = text.mid(edit.Prefix, text.size() - edit.Prefix - edit.Suffix);
  const qsizetype room = std::max<qsizetype>(0, limit - CharacterCount(head + tail));
  const QString kept = LeftCharacters(added, room);
  QString result = head + kept + tail;
  if (CharacterCount(result) > limit)
    result = LeftCharacters(result, limit);
  keptEnd = std::min(head.size() + kept.size(), result.size());
  return result;
}

// Where the cursor goes back to when an edit is taken back: where it stood, as
// far as the edit's change of length tells.
qsizetype CursorBefore(qsizetype cursor, const QString &text, const QString &last) {
  return std::clamp<qsizetype>(cursor - (text.size() - last.size()), 0, last.size());
}

// What a limited box does with its new text, the same for either kind of box:
// nothing when it is the last one, take the edit back when it put in an overlong
// character (and taking back is allowed), keep it within the limit, or cut what
// was just put in.
struct TLimitStep {
  enum TKind { Unchanged, TakeBack, Keep, Cut } Kind = Unchanged;
  TEdit Change;
  QString Result;        // Cut: the text within the limit
  qsizetype KeptEnd = 0; // Cut: where the kept part of what was put in ends
};

TLimitStep LimitStep(const QString &last, const QString &text, int limit, bool mayTakeBack) {
  TLimitStep step;
  if (text == last)
    return step;
  step.Change = EditBetween(last, text);
  if (mayTakeBack && !step.Change.Overlong.isEmpty())
    step.Kind = TLimitStep::TakeBack;
  else if (CharacterCount(text) <= limit)
    step.Kind = TLimitStep::Keep;
  else {
    step.Kind = TLimitStep::Cut;
    step.Result = WithinLimit(text, step.Change, limit, step.KeptEnd);
  }
  return step;
}
} // namespace

void LimitCharacters(QLineEdit *edit, int limit) {
  // The box's own limit counts UTF-16 units and would cut an emoji or a flag in
  // two, so it stays at its default; the characters are counted here.
  auto last = std::make_shared<QString>(LeftCharacters(edit->text(), limit));
  // textEdited comes just before textChanged for what the user typed or pasted,
  // never for a text the program sets.
  auto typed = std::make_shared<bool>(false);
  ConnectGuarded(edit, &QLineEdit::textEdited, edit, [typed](const QString &) { *typed = true; });
  ConnectGuarded(edit, &QLineEdit::textChanged, edit,
                 [edit, limit, last, typed](const QString &text) {
                   const bool byUser = std::exchange(*typed, false);
                   const TLimitStep step = LimitStep(*last, text, limit, byUser);
                   switch (step.Kind) {
                   case TLimitStep::Unchanged:
                     return;
                   case TLimitStep::TakeBack: {
                     const int cursor = int(CursorBefore(edit->cursorPosition(), text, *last));
                     edit->setText(*last);
                     edit->setCursorPosition(cursor);
                     MessageDlg(OverlongCharacterText(step.Change.Overlong), TMsgKind::Warning,
                                TMsgButtons::Ok);
                     return;
                   }
                   case TLimitStep::Keep:
                     *last = text;
                     return;
                   case TLimitStep::Cut:
                     // Only what was just put in is cut: the part between what is
                     // unchanged at either end.
                     *last = step.Result;
                     edit->setText(step.Result);
                     edit->setCursorPosition(int(step.KeptEnd));
                     return;
                   }
                 });
}

void LimitCharacters(QPlainTextEdit *box, int limit) {
  auto last = std::make_shared<QString>(BoxText(box));
  auto busy = std::make_shared<bool>(false);
  ConnectGuarded(box, &QPlainTextEdit::textChanged, box, [box, limit, last, busy] {
    if (*busy)
      return;
    const QString text = BoxText(box);
    const TLimitStep step = LimitStep(*last, text, limit, !box->isReadOnly());
    if (step.Kind == TLimitStep::Unchanged)
      return;
    if (step.Kind == TLimitStep::TakeBack) {
      const qsizetype cursor = CursorBefore(box->textCursor().position(), text, *last);
      *busy = true;
      box->setPlainText(*last);
      *busy = false;
      QTextCursor c = box->textCursor();
      c.setPosition(int(cursor));
      box->setTextCursor(c);
      MessageDlg(OverlongCharacterText(step.Change.Overlong), TMsgKind::Warning, TMsgButtons::Ok);
      return;
    }
    if (step.Kind == TLimitStep::Keep) {
      *last = text;
      return;
    }
    // The cut is made in the box's document, so the text before it and the
    // undo steps stay as they are.
    *busy = true;
    QTextCursor cut(box->document());
    const qsizetype addedEnd = text.size() - step.Change.Suffix;
    if (step.KeptEnd < addedEnd) {
      cut.setPosition(int(step.KeptEnd));
      cut.setPosition(int(addedEnd), QTextCursor::KeepAnchor);
      cut.removeSelectedText();
    }
    const QString now = BoxText(box);
    if (now.size() > step.Result.size()) {
      cut.setPosition(int(step.Result.size()));
      cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
      cut.removeSelectedText();
    }
    *busy = false;
    *last = BoxText(box);
  });
}

QString CharacterNameText(const QString &character) {
  const char32_t c = character.isEmpty() ? 0 : character.toUcs4().value(0);
  bool blank = false;
  switch (QChar::category(c)) {
  case QChar::Separator_Space:
  case QChar::Separator_Line:
  case QChar::Separator_Paragraph:
  case QChar::Other_Control:
  case QChar::Other_Format:
  case QChar::Other_Surrogate:
  case QChar::Other_PrivateUse:
  case QChar::Other_NotAssigned:
  case QChar::Mark_NonSpacing:
  case QChar::Mark_SpacingCombining:
  case QChar::Mark_Enclosing:
    blank = true;
    break;
  default:
    blank = false;
  }
  const QString code = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
  return blank ? code : QStringLiteral("\"") + character + QStringLiteral("\"");
}

QString RefusedCharacterText(const QString &character, const QString &fileName) {
  return QStringLiteral("The character ") + CharacterNameText(character) +
         QStringLiteral(" cannot be stored in ") + fileName +
         QStringLiteral(", which holds only the characters of Windows-1252.");
}

QString OverlongCharacterText(const QString &character) {
  const QList<uint> codes = character.toUcs4();
  const char32_t firstCode = codes.isEmpty() ? 0 : char32_t(codes.first());
  const QString first = codes.isEmpty() ? QString() : QString::fromUcs4(&firstCode, 1);
  return QStringLiteral("What was typed or pasted was not taken: its character beginning with ") +
         CharacterNameText(first) + QStringLiteral(" carries ") +
         QString::number(codes.size() - 1) +
         QStringLiteral(" accents or joined marks. A character, with everything joined to it, "
                        "may take at most ") +
         QString::number(kMaxCharacterBytes) +
         QStringLiteral(" bytes, so that it is kept whole when it is saved.");
}

void RefuseCharactersNotInCp1252(QLineEdit *edit, const QString &fileName) {
  auto last = std::make_shared<QString>(edit->text());
  ConnectGuarded(edit, &QLineEdit::textChanged, edit, [edit, fileName, last](const QString &text) {
    const QString refused = FirstCharacterNotInCp1252(text);
    if (refused.isEmpty()) {
      *last = text;
      return;
    }
    const int cursor = int(std::clamp<qsizetype>(
        edit->cursorPosition() - (text.size() - last->size()), 0, last->size()));
    edit->setText(*last);
    edit->setCursorPosition(cursor);
    MessageDlg(RefusedCharacterText(refused, fileName), TMsgKind::Warning, TMsgButtons::Ok);
  });
}

void RefuseCharactersNotInCp1252(QPlainTextEdit *edit, const QString &fileName) {
  auto last = std::make_shared<QString>(BoxText(edit));
  ConnectGuarded(edit, &QPlainTextEdit::textChanged, edit, [edit, fileName, last] {
    const QString text = BoxText(edit);
    const QString refused = FirstCharacterNotInCp1252(text);
    if (refused.isEmpty()) {
      *last = text;
      return;
    }
    const int cursor = int(std::clamp<qsizetype>(
        edit->textCursor().position() - (text.size() - last->size()), 0, last->size()));
    edit->setPlainText(*last);
    QTextCursor c = edit->textCursor();
    c.setPosition(cursor);
    edit->setTextCursor(c);
    MessageDlg(RefusedCharacterText(refused, fileName), TMsgKind::Warning, TMsgButtons::Ok);
  });
}
