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

namespace {
// Whether position lies between two whole characters of text as the user sees
// them (not inside an emoji, a flag or a letter with its accent).
bool AtCharacterBoundary(const QString &text, qsizetype position) {
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
  characters.setPosition(position);
  return characters.isAtBoundary();
}

// Units of a text shared by before and after at their start, ending between
// whole characters of both.
qsizetype CommonPrefix(const QString &a, const QString &b) {
  qsizetype n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n])
    ++n;
  while (n > 0 && !(AtCharacterBoundary(a, n) && AtCharacterBoundary(b, n)))
    --n;
  return n;
}

// Units shared at the end, not reaching into the first prefix units and
// starting between whole characters of both.
qsizetype CommonSuffix(const QString &a, const QString &b, qsizetype prefix) {
  qsizetype n = 0;
  while (n < a.size() - prefix && n < b.size() - prefix &&
         a[a.size() - 1 - n] == b[b.size() - 1 - n])
    ++n;
  while (n > 0 && !(AtCharacterBoundary(a, a.size() - n) && AtCharacterBoundary(b, b.size() - n)))
    --n;
  return n;
}
} // namespace

void LimitCharacters(QLineEdit *edit, int limit) {
  // The box's own limit counts UTF-16 units and would cut an emoji or a flag in
  // two, so it stays at its default; the characters are counted here.
  auto last = std::make_shared<QString>(LeftCharacters(edit->text(), limit));
  ConnectGuarded(edit, &QLineEdit::textChanged, edit, [edit, limit, last](const QString &text) {
    if (CharacterCount(text) <= limit) {
      *last = text;
      return;
    }
    // Only what was just put in is cut: the part between what is unchanged at
    // either end.
    const qsizetype prefix = CommonPrefix(*last, text);
    const qsizetype suffix = CommonSuffix(*last, text, prefix);
    const QString head = text.left(prefix), tail = text.right(suffix);
    const QString added = text.mid(prefix, text.size() - prefix - suffix);
    const qsizetype room = std::max<qsizetype>(0, limit - CharacterCount(head + tail));
    const QString kept = LeftCharacters(added, room);
    QString result = head + kept + tail;
    if (CharacterCount(result) > limit)
      result = LeftCharacters(result, limit);
    *last = result;
    edit->setText(result);
    edit->setCursorPosition(int(std::min(head.size() + kept.size(), result.size())));
  });
}

QString RefusedCharacterText(const QString &character, const QString &fileName) {
  return QStringLiteral("The character \"") + character +
         QStringLiteral("\" cannot be stored in ") + fileName +
         QStringLiteral(", which holds only the characters of Windows-1252.");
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
