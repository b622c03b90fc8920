/*
 * Keeps unit families and their conversion types in two owning lists, with identifiers from two
 * separate counters that start at 0 and are never handed out again, even after UnregisterFamily.
 * Lookups scan the lists in registration order, matching identifiers exactly and descriptions
 * case-insensitively. Convert goes through the family's base unit: the source type's ToBase, then
 * the target type's FromBase, once both types are known and share a family. ConversionRegistry
 * hands out one function-local static instance.
 */
#include "tools/ConvUtils.h"

#include <algorithm>

int TConversionRegistry::RegisterFamily(const QString &description) {
  // FindFamily compares case-insensitively, so "Length" after "length" is refused.
  if (FindFamily(description) >= 0)
    throw EConversionError(
        QStringLiteral("Conversion family (%1) already registered").arg(description));
  FamilyList.push_back(std::make_unique<TConvFamilyInfo>(NextFamilyId, description));
  // Post-increment returns the identifier just stored and moves the counter on for the next
  // family.
  return NextFamilyId++;
}

void TConversionRegistry::UnregisterFamily(int family) {
  // The family's types go first, destroyed by their unique_ptrs; an identifier with no family or
  // types matches nothing in either list.
  std::erase_if(TypeList, [family](const auto &type) { return type->Family == family; });
  std::erase_if(FamilyList, [family](const auto &info) { return info->Id == family; });
}

int TConversionRegistry::RegisterType(std::unique_ptr<TConvTypeInfo> type) {
  // A null type counts as an unknown family, so it throws instead of being dereferenced.
  const TConvFamilyInfo *family = type ? Family(type->Family) : nullptr;
  if (!family)
    throw EConversionError(QStringLiteral("Invalid conversion family"));
  // When this throws, the parameter still owns the type and destroys it; Id is only assigned once
  // both checks have passed.
  if (FindType(type->Family, type->Description) >= 0)
    throw EConversionError(QStringLiteral("Conversion type (%1) already registered in %2")
                               .arg(type->Description, family->Description));
  type->Id = NextTypeId;
  TypeList.push_back(std::move(type));
  return NextTypeId++;
}

double TConversionRegistry::Convert(double value, int from, int to) const {
  const TConvTypeInfo *a = Type(from);
  const TConvTypeInfo *b = Type(to);
  if (!a || !b)
    throw EConversionError(QStringLiteral("Invalid conversion type"));
  if (a->Family != b->Family)
    throw EConversionError(QStringLiteral("Incompatible conversion types [%1, %2]")
                               .arg(a->Description, b->Description));
  // Example with factor types: from Factor 1000, to Factor 1, a value of 2.5 gives ToBase 2500 and
  // then FromBase 2500.
  return b->FromBase(a->ToBase(value));
}

bool TConversionRegistry::CompatibleTypes(int a, int b) const {
  const TConvTypeInfo *x = Type(a);
  const TConvTypeInfo *y = Type(b);
  // Unknown identifiers give false here, where Convert throws.
  return x && y && x->Family == y->Family;
}

std::vector<int> TConversionRegistry::Families() const {
  std::vector<int> ids;
  for (const auto &info : FamilyList)
    ids.push_back(info->Id);
  return ids;
}

std::vector<int> TConversionRegistry::Types(int family) const {
  std::vector<int> ids;
  for (const auto &type : TypeList)
    if (type->Family == family)
      ids.push_back(type->Id);
  return ids;
}

const TConvFamilyInfo *TConversionRegistry::Family(int family) const {
  for (const auto &info : FamilyList)
    if (info->Id == family)
      return info.get();
  return nullptr;
}

const TConvTypeInfo *TConversionRegistry::Type(int type) const {
  for (const auto &info : TypeList)
    if (info->Id == type)
      return info.get();
  return nullptr;
}

int TConversionRegistry::FindFamily(const QString &description) const {
  for (const auto &info : FamilyList)
    if (info->Description.compare(description, Qt::CaseInsensitive) == 0)
      return info->Id;
  return -1;
}

int TConversionRegistry::FindType(int family, const QString &description) const {
  for (const auto &type : TypeList)
    if (type->Family == family && type->Description.compare(description, Qt::CaseInsensitive) == 0)
      return type->Id;
  return -1;
}

TConversionRegistry &ConversionRegistry() {
  // Built on the first call; C++ makes that initialisation thread-safe.
  static TConversionRegistry registry;
  return registry;
}
