/*
 * Holds a small XML-like tree and moves it to and from text and files. Each TGXML_Element keeps
 * one ordered list of items, and attributes, text and owned child elements sit side by side in
 * that list. ParseItems builds the tree from text and WriteElement turns it back into text, both
 * with explicit stacks. The attribute readers turn values into booleans, integers, floats and
 * colours, with defaults. TGlobeENVPersistent stores an object as an element named by its class
 * type.
 */
#include "globe/readers/GlobeXML.h"

#include "globe/geometry/GlobeRoot.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"

#include <QFile>

namespace {
struct TNamedColour {
  const char *Name;
  TColor Value;
};
// ColorToText takes the first entry with an equal value; AttributeColor takes the first entry
// whose name matches, ignoring case.
const TNamedColour kColours[] = {
    {"clBlack", 0x000000},  {"clMaroon", 0x000080},  {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000},   {"clPurple", 0x800080},  {"clTeal", 0x808000},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF},     {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},  {"clWhite", 0xFFFFFF},
};

// Written with a stack of its own, not by recursion: a document read from a
// damaged file may nest deeper than the program's stack would carry.
void WriteElement(QString &out, const QString &rootName, const TGXML_Element &root) {
  struct TFrame {
    // Points at rootName or at an item's Name, and both outlive the loop.
    const QString *Name;
    const TGXML_Element *Element;
    size_t Next; // the next item to write
  };
  std::vector<TFrame> stack;
  const auto open = [&](const QString &name, const TGXML_Element &e) {
    // The stack holds only open elements that have content, so its size is the nesting depth,
    // which is used as the indentation.
    const int depth = int(stack.size());
    QString attributes = QStringLiteral(" ");
    for (const auto &item : e.Items)
      if (item.Kind == TGXML_Element::TItem::Attribute)
        attributes += item.Name + QStringLiteral("=\"") + item.Value + QStringLiteral("\" ");
    const bool content = e.HasContent();
    if (!content)
      attributes += QLatin1Char('/');
    out += QString(depth, QLatin1Char(' ')) + QLatin1Char('<') + (name + attributes).trimmed() +
           QStringLiteral(">\r\n");
    if (content)
      stack.push_back({&name, &e, 0});
  };
  open(rootName, root);
  while (!stack.empty()) {
    TFrame &top = stack.back();
    if (top.Next == top.Element->Items.size()) {
      // Indented by the element's own depth, one less than the stack size, so it lines up with the
      // opening tag.
      out += QString(int(stack.size()) - 1, QLatin1Char(' ')) + QStringLiteral("</") + *top.Name +
             QStringLiteral(">\r\n");
      stack.pop_back();
      continue;
    }
    const auto &item = top.Element->Items[top.Next++];
    // Attributes were already written in the opening tag and are skipped here; text goes on a line
    // of its own, with no indentation.
    if (item.Kind == TGXML_Element::TItem::Element)
      open(item.Name, *item.Child); // may grow the stack: top is not used after this
    else if (item.Kind == TGXML_Element::TItem::Text)
      out += item.Name + QStringLiteral("\r\n");
  }
}

// Parses items into current up to the end of the text. An element with content
// is parsed on a stack of open elements, not by recursion, so no depth of
// nesting in a damaged file can exhaust the program's stack. A closing tag
// finishes the innermost open element; one with no open element left is
// skipped.
void ParseItems(const QString &text, int &pos, TGXML_Element &root) {
  const int n = int(text.size());
  // open[0] is the root and is never popped, so closing tags left over at the top level change
  // nothing.
  std::vector<TGXML_Element *> open{&root};
  while (pos < n) {
    TGXML_Element &current = *open.back();
    int lt = int(text.indexOf(QLatin1Char('<'), pos));
    // Text between tags is trimmed and kept only when it is not empty, so gaps of only whitespace
    // add no items.
    const QString data = text.mid(pos, (lt < 0 ? n : lt) - pos).trimmed();
    if (!data.isEmpty())
      current.AddText(data);
    if (lt < 0) {
      pos = n;
      return;
    }
    pos = lt + 1;
    int end = pos;
    while (end < n && text[end] != QLatin1Char(' ') && text[end] != QLatin1Char('>'))
      ++end;
    const QString name = text.mid(pos, end - pos);
    // An empty name or a leading "/" marks a closing tag. Its name is not checked against the
    // innermost open element.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/'))) {
      pos = std::min(end + 1, n);
      if (open.size() > 1)
        open.pop_back();
      continue;
    }
    int close = int(text.indexOf(QLatin1Char('>'), end));
    if (close < 0)
      close = n;
    const QString attributeText = text.mid(end, close - end);
    pos = std::min(close + 1, n);
    auto child = std::make_unique<TGXML_Element>();
    int scan = 0;
    while (true) {
      // Each attribute is found by its =" marker. Its name is the trimmed text since the previous
      // value, and its value runs to the next quote, or to the end when no quote follows.
      const int eq = int(attributeText.indexOf(QStringLiteral("=\""), scan));
      if (eq < 0)
        break;
      int nameStart = scan;
      const QString attrName = attributeText.mid(nameStart, eq - nameStart).trimmed();
      const int quote = int(attributeText.indexOf(QLatin1Char('"'), eq + 2));
      const int valueEnd = quote < 0 ? int(attributeText.size()) : quote;
      TGXML_Element::TItem item{TGXML_Element::TItem::Attribute, attrName,
                                attributeText.mid(eq + 2, valueEnd - eq - 2), nullptr};
      child->Items.push_back(std::move(item));
      if (quote < 0)
        break;
      scan = quote + 1;
    }
    const QString trimmed = attributeText.trimmed();
    // made stays valid after the move because the element lives on the heap; only the unique_ptr
    // goes into Items.
    TGXML_Element *made = child.get();
    current.AddElement(name, std::move(child));
    // A tag stays open for the items that follow unless its attribute text ends with '/': <A x="1"
    // /> is complete, while <A x="1"> waits for a closing tag.
    if (trimmed.isEmpty() || !trimmed.endsWith(QLatin1Char('/')))
      open.push_back(made);
  }
}
} // namespace

TGXML_Element::~TGXML_Element() {
  // Children are taken apart one level at a time from a list of our own, so a
  // deeply nested document is freed without a recursion per level.
  std::vector<std::unique_ptr<TGXML_Element>> pending;
  for (auto &item : Items)
    if (item.Child)
      pending.push_back(std::move(item.Child));
  while (!pending.empty()) {
    // Each element popped here has already had its children moved out, so its own destructor finds
    // nothing to recurse into.
    std::unique_ptr<TGXML_Element> e = std::move(pending.back());
    pending.pop_back();
    for (auto &item : e->Items)
      if (item.Child)
        pending.push_back(std::move(item.Child));
  }
}

void TGXML_Element::AddAttribute(const QString &name, const QString &value) {
  // Names and values are trimmed on entry, so surrounding spaces never reach the written text.
  Items.push_back({TItem::Attribute, name.trimmed(), value.trimmed(), nullptr});
}
void TGXML_Element::AddBoolAttribute(const QString &name, bool value) {
  AddAttribute(name, value ? QStringLiteral("T") : QStringLiteral("F"));
}
void TGXML_Element::AddIntAttribute(const QString &name, int64_t value) {
  AddAttribute(name, QString::number(value));
}
void TGXML_Element::AddFloatAttribute(const QString &name, long double value) {
  AddAttribute(name, QString::number(double(value), 'g', 15));
}
void TGXML_Element::AddColorAttribute(const QString &name, TColor value) {
  AddAttribute(name, ColorToText(value));
}
void TGXML_Element::AddElement(const QString &name, std::unique_ptr<TGXML_Element> child) {
  Items.push_back({TItem::Element, name.trimmed(), QString(), std::move(child)});
}
void TGXML_Element::AddText(const QString &text) {
  Items.push_back({TItem::Text, text, QString(), nullptr});
}
// True as soon as any text or child element is present; attributes alone do not count.
bool TGXML_Element::HasContent() const {
  for (const auto &item : Items)
    if (item.Kind != TItem::Attribute)
      return true;
  return false;
}

bool TGXML_Document::LoadFromFile(const QString &fileName) {
  QFile f(fileName);
  if (!f.exists() || !f.open(QIODevice::ReadOnly))
    return false;
  QString joined;
  const QString text = DecodeTextFile(f.readAll());
  // Line breaks are dropped and the lines are joined with nothing between them, so text split
  // across lines runs together.
  for (QStringView line : QStringView(text).split(u'\n')) {
    if (line.endsWith(u'\r'))
      line.chop(1);
    joined += line;
  }
  LoadFromText(joined);
  // True once the file has been read: the parser has no failure case, so damaged content still
  // yields a tree.
  return true;
}

void TGXML_Document::LoadFromText(const QString &text) {
  Root = std::make_unique<TGXML_Element>();
  int pos = 0;
  ParseItems(text, pos, *Root);
}

QString TGXML_Document::Text() const {
  QString out;
  // Only top-level elements are written; text placed directly under the root is not.
  for (const auto &item : Root->Items)
    if (item.Kind == TGXML_Element::TItem::Element)
      WriteElement(out, item.Name, *item.Child);
  return out;
}

bool TGXML_Document::SaveToFile(const QString &fileName) const {
  return WriteFileAtomically(fileName, TextFileBytes(Text()));
}

// Returns the n-th direct child element, counting from zero, whose name equals name with case
// compared. Null when element is null or has too few matches.
const TGXML_Element *FindElement(const TGXML_Element *element, const QString &name, int n) {
  if (!element)
    return nullptr;
  for (const auto &item : element->Items)
    if (item.Kind == TGXML_Element::TItem::Element && item.Name == name && n-- == 0)
      return item.Child.get();
  return nullptr;
}

QString AttributeValue(const TGXML_Element *element, const QString &name, const QString &def) {
  // Names match ignoring case, and the first match wins.
  if (element)
    for (const auto &item : element->Items)
      if (item.Kind == TGXML_Element::TItem::Attribute &&
          item.Name.compare(name, Qt::CaseInsensitive) == 0)
        return item.Value;
  return def;
}

bool AttributeBool(const TGXML_Element *element, const QString &name, bool def) {
  const QString v = AttributeValue(element, name, QString());
  // Only exactly "T" or "F" decides the result; a missing attribute or any other value gives def.
  if (v == QLatin1String("T"))
    return true;
  if (v == QLatin1String("F"))
    return false;
  return def;
}

int AttributeInt(const TGXML_Element *element, const QString &name, int def) {
  // The default is passed in as text so that a missing attribute parses to def. A value that is
  // present but not an integer, even an empty one, throws.
  const QString v = AttributeValue(element, name, QString::number(def));
  bool ok = false;
  const int result = v.trimmed().toInt(&ok);
  if (!ok)
    throw EGlobeException(QStringLiteral("'%1' is not a valid integer value").arg(v));
  return result;
}

long double AttributeFloat(const TGXML_Element *element, const QString &name, long double def) {
  const QString v = AttributeValue(element, name, QString());
  if (v.trimmed().isEmpty())
    return def;
  bool ok = false;
  const double result = v.trimmed().toDouble(&ok); // QString::toDouble is locale-free
  if (!ok)
    throw EGlobeException(QStringLiteral("'%1' is not a valid floating point value").arg(v));
  return result;
}

QString ColorToText(TColor colour) {
  for (const TNamedColour &c : kColours)
    if (c.Value == colour)
      return QString::fromLatin1(c.Name);
  // A colour with no name becomes '$' and eight upper-case hex digits, e.g. 0x123456 gives
  // "$00123456", which AttributeColor reads back.
  return QStringLiteral("$%1").arg(colour, 8, 16, QLatin1Char('0')).toUpper();
}

TColor AttributeColor(const TGXML_Element *element, const QString &name, TColor def) {
  const QString v = AttributeValue(element, name, QString()).trimmed();
  if (v.isEmpty())
    return def;
  for (const TNamedColour &c : kColours)
    if (v.compare(QLatin1String(c.Name), Qt::CaseInsensitive) == 0)
      return c.Value;
  bool ok = false;
  TColor result = 0;
  // '$' introduces hex, as ColorToText writes it; anything else is read as a signed decimal
  // integer.
  if (v.startsWith(QLatin1Char('$')))
    result = TColor(v.mid(1).toUInt(&ok, 16));
  else
    result = TColor(v.toInt(&ok));
  if (!ok)
    throw EGlobeException(QStringLiteral("'%1' is not a valid colour value").arg(v));
  return result;
}

std::unique_ptr<TGXML_Element> TGlobeENVPersistent::SaveEnvironment() const {
  auto e = std::make_unique<TGXML_Element>();
  e->AddAttribute(QStringLiteral("Class"), ClassTypeName());
  return e;
}

bool TGlobeENVPersistent::LoadEnvironmentFile(const QString &fileName) {
  TGXML_Document doc;
  if (!doc.LoadFromFile(fileName))
    return false;
  // Uses the first root child named by ClassTypeName; when the file has none, LoadEnvironment
  // receives null.
  LoadEnvironment(FindElement(doc.Root.get(), ClassTypeName(), 0));
  return true;
}

bool TGlobeENVPersistent::SaveEnvironmentFile(const QString &fileName) const {
  TGXML_Document doc;
  doc.Root->AddElement(ClassTypeName(), SaveEnvironment());
  return doc.SaveToFile(fileName);
}
