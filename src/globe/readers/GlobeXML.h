#pragma once

// The environment file's XML subset: elements with attributes, child elements
// and text items kept in order. Nothing is escaped or decoded, there is no
// declaration, and line breaks vanish on reading.

#include "globe/geometry/GlobeUnits.h"

#include <QString>

#include <memory>
#include <vector>

class TGXML_Element {
public:
  struct TItem {
    enum TKind { Attribute, Element, Text } Kind;
    QString Name;  // attribute or element name; the text of a text item
    QString Value; // attribute value
    std::unique_ptr<TGXML_Element> Child;
  };

  TGXML_Element() = default;
  TGXML_Element(const TGXML_Element &) = delete;
  TGXML_Element &operator=(const TGXML_Element &) = delete;
  ~TGXML_Element(); // frees any depth of children without recursing

  void AddAttribute(const QString &name, const QString &value);
  void AddBoolAttribute(const QString &name, bool value);
  void AddIntAttribute(const QString &name, int64_t value);
  void AddFloatAttribute(const QString &name, long double value);
  void AddColorAttribute(const QString &name, TColor value);
  void AddElement(const QString &name, std::unique_ptr<TGXML_Element> child);
  void AddText(const QString &text);
  bool HasContent() const; // any item other than an attribute

  std::vector<TItem> Items;
};

class TGXML_Document {
public:
  TGXML_Document() : Root(std::make_unique<TGXML_Element>()) {}
  // True when the file existed (and was parsed as far as the rules carry).
  bool LoadFromFile(const QString &fileName);
  void LoadFromText(const QString &text);
  // Written whole through a temporary file renamed into place
  // (WriteFileAtomically); false when that fails, the old file then as it was and
  // LastWriteReason saying why.
  bool SaveToFile(const QString &fileName) const;
  QString Text() const;

  std::unique_ptr<TGXML_Element> Root;
};

// The n-th child element named exactly name; nullptr when none or no element.
const TGXML_Element *FindElement(const TGXML_Element *element, const QString &name, int n);
// Attribute look-ups (names ignore case); a missing attribute gives the default.
QString AttributeValue(const TGXML_Element *element, const QString &name, const QString &def);
bool AttributeBool(const TGXML_Element *element, const QString &name, bool def);
// Raises EGlobeException for a malformed number.
int AttributeInt(const TGXML_Element *element, const QString &name, int def);
long double AttributeFloat(const TGXML_Element *element, const QString &name, long double def);
TColor AttributeColor(const TGXML_Element *element, const QString &name, TColor def);
QString ColorToText(TColor colour);
