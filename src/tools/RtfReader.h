#pragma once

// A small reader of rich text (the newsletter) that gives HTML for a text box.
// It knows groups, the destinations it skips (font and style tables, document
// information, pictures, fields' instructions, anything marked "\*"), paragraph
// and line breaks, tabs, bold, italic, underline, font size, the colour table
// with "\cf", "\'hh" through Windows-1252 and "\uN" with its "\ucN" fallback
// count. Everything else is ignored. Any input gives some HTML: unbalanced
// braces, cut-off control words and absurd numbers are read as far as they make
// sense, nesting is bounded and nothing recurses.

#include <QByteArray>
#include <QString>

QString RtfToHtml(const QByteArray &rtf);
