/*
 * Keeps the class registry, a map keyed by lower-cased class name that holds each class's own
 * spelling, family and factory. Every look-up first calls RegisterGlobeClasses, so the table is
 * complete before it is read. The look-ups differ only in what a miss or a wrong family gives: an
 * exception, false, or an empty name.
 */
#include "globe/geometry/GlobeRoot.h"

#include "globe/geometry/GlobeUnits.h"

#include <map>

namespace {
struct TRegistered {
  QString Name;
  TGlobeClassFamily Family;
  TGlobeFactory Factory;
};

std::map<QString, TRegistered> &Table() {
  static std::map<QString, TRegistered> table;
  return table;
}

// Names the family's base class for the "does not inherit" message; a value outside the
// enumeration falls through to the root's name.
const char *FamilyBase(TGlobeClassFamily family) {
  switch (family) {
  case TGlobeClassFamily::Attribute:
    return "TGlobeAttribute";
  case TGlobeClassFamily::ProjectionModel:
    return "TProjectionModel";
  case TGlobeClassFamily::Object:
    return "TGlobeObject";
  case TGlobeClassFamily::Presenter:
    return "TGlobePresenter";
  case TGlobeClassFamily::Layer:
    return "TGlobeLayer";
  case TGlobeClassFamily::ObjectSource:
    return "TGlobeObjectSource";
  }
  return "TGlobeRoot";
}
} // namespace

// Keys are lower-cased, so look-ups ignore case. emplace keeps an existing entry, so a second
// registration of the same name in any case is ignored and the first one wins.
void RegisterGlobeClass(const char *name, TGlobeClassFamily family, TGlobeFactory factory) {
  const QString n = QString::fromLatin1(name);
  Table().emplace(n.toLower(), TRegistered{n, family, factory});
}

TGlobeFactory FindGlobeClass(const QString &name, TGlobeClassFamily family) {
  RegisterGlobeClasses();
  const auto it = Table().find(name.toLower());
  if (it == Table().end())
    throw EGlobeException(QStringLiteral("Class %1 not found").arg(name));
  if (it->second.Family != family)
    throw EGlobeException(QStringLiteral("Class %1 does not inherit from %2")
                              .arg(name, QLatin1String(FamilyBase(family))));
  return it->second.Factory;
}

bool IsGlobeClass(const QString &name, TGlobeClassFamily family) {
  RegisterGlobeClasses();
  const auto it = Table().find(name.toLower());
  return it != Table().end() && it->second.Family == family;
}

QString RegisteredGlobeClassName(const QString &name) {
  RegisterGlobeClasses();
  const auto it = Table().find(name.toLower());
  return it == Table().end() ? QString() : it->second.Name;
}
