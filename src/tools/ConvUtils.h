#pragma once

#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

// The program's conversion registry: families of units (a family converts only
// within itself) and their types, each able to take a value to the family's base
// unit and back. The Convert page's windows list it to show what can be converted.

// A refused registration or an impossible conversion. The message is the text
// the user sees.
class EConversionError : public std::runtime_error {
public:
  explicit EConversionError(const QString &message)
      : std::runtime_error(message.toStdString()), Text(message) {}
  const QString &Message() const { return Text; }

private:
  QString Text;
};

class TConvFamilyInfo {
public:
  TConvFamilyInfo(int id, const QString &description) : Id(id), Description(description) {}
  const int Id;
  const QString Description;
};

// A conversion type: a unit of one family.
class TConvTypeInfo {
public:
  TConvTypeInfo(int family, const QString &description)
      : Family(family), Description(description) {}
  virtual ~TConvTypeInfo() = default;
  // A value in this type to the family's base unit.
  virtual double ToBase(double value) const = 0;
  // A base-unit value to this type.
  virtual double FromBase(double value) const = 0;

  const int Family;
  const QString Description;
  int Id = -1; // set by the registry
};

// A unit that is a fixed multiple of the base unit.
class TConvTypeFactor : public TConvTypeInfo {
public:
  TConvTypeFactor(int family, const QString &description, double factor)
      : TConvTypeInfo(family, description), Factor(factor) {}
  double ToBase(double value) const override { return value * Factor; }
  double FromBase(double value) const override { return value / Factor; }
  double Factor;
};

// A unit converted by two plain functions (temperatures, live currency rates).
class TConvTypeProcs : public TConvTypeInfo {
public:
  using TConvProc = double (*)(double);
  TConvTypeProcs(int family, const QString &description, TConvProc toBase, TConvProc fromBase)
      : TConvTypeInfo(family, description), ToBaseProc(toBase), FromBaseProc(fromBase) {}
  double ToBase(double value) const override { return ToBaseProc(value); }
  double FromBase(double value) const override { return FromBaseProc(value); }

private:
  TConvProc ToBaseProc, FromBaseProc;
};

class TConversionRegistry {
public:
  // A new family; its identifier. A description already registered raises
  // "Conversion family (%s) already registered".
  int RegisterFamily(const QString &description);
  // Removes the family and frees its types; an unknown identifier does nothing.
  void UnregisterFamily(int family);
  // Takes the type over and returns its identifier. An unknown family raises
  // "Invalid conversion family"; a description the family already holds raises
  // "Conversion type (%s) already registered in %s" (the type is freed).
  int RegisterType(std::unique_ptr<TConvTypeInfo> type);

  // The value in type from, converted to type to: to's FromBase of from's ToBase.
  // Types of two families raise "Incompatible conversion types [%s, %s]"; an
  // unknown identifier raises "Invalid conversion type".
  double Convert(double value, int from, int to) const;
  bool CompatibleTypes(int a, int b) const;

  // Families and types in registration order.
  std::vector<int> Families() const;
  std::vector<int> Types(int family) const;
  const TConvFamilyInfo *Family(int family) const;
  const TConvTypeInfo *Type(int type) const;
  // The identifier of the family or type with that description (within the
  // family for a type), or -1.
  int FindFamily(const QString &description) const;
  int FindType(int family, const QString &description) const;

private:
  std::vector<std::unique_ptr<TConvFamilyInfo>> FamilyList;
  std::vector<std::unique_ptr<TConvTypeInfo>> TypeList;
  int NextFamilyId = 0;
  int NextTypeId = 0;
};

// The program's one registry.
TConversionRegistry &ConversionRegistry();
