#include "ui/BoxText.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QString BoxText(const QPlainTextEdit *box) {
  QString text = box->document()->toRawText();
  // The document keeps a paragraph's end and a line break typed with Shift as
  // separators of its own; the stores know only "\n".
  for (QChar &c : text)
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
      c = QLatin1Char('\n');
  return text;
}
