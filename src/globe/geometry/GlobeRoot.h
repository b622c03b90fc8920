#pragma once

// The root of everything the globe library keeps in its files, and the class
// registry through which a reader turns a stored class name back into an object.

#include <QString>

#include <memory>

class TGXML_Element;

class TGlobeRoot {
public:
  virtual ~TGlobeRoot() = default;
  virtual QString ClassTypeName() const = 0;
};

// The base of every class whose state belongs in the environment file.
class TGlobeENVPersistent : public TGlobeRoot {
public:
  virtual void LoadEnvironment(const TGXML_Element *element) { (void)element; }
  // A new element named after the class; subclasses add their attributes.
  virtual std::unique_ptr<TGXML_Element> SaveEnvironment() const;
  // Loads the root's first child element named after the class; false when the
  // file does not exist.
  bool LoadEnvironmentFile(const QString &fileName);
  // Replaces the file whole; false, the old file as it was, when it could not.
  bool SaveEnvironmentFile(const QString &fileName) const;
};

// The families a stored class name can belong to. A name looked up in a family
// it was not registered in raises, like an unknown name.
enum class TGlobeClassFamily { Attribute, ProjectionModel, Object, Presenter, Layer, ObjectSource };

// Makes an object of a registered class: owner is the projection (models), the
// object source (objects) or the globe (presenters, layers, sources); id is the
// presenter ID.
using TGlobeFactory = TGlobeRoot *(*)(void *owner, int id);

void RegisterGlobeClass(const char *name, TGlobeClassFamily family, TGlobeFactory factory);
// Raises "Class %s not found" for an unknown name and "Class %s does not inherit
// from <family base>" for a name of another family.
TGlobeFactory FindGlobeClass(const QString &name, TGlobeClassFamily family);
// Whether a name is registered in the family (no exception).
bool IsGlobeClass(const QString &name, TGlobeClassFamily family);
// The class name as registered (its own spelling), empty when unknown.
QString RegisteredGlobeClassName(const QString &name);

// Registers every class of the library once; the look-ups call it.
void RegisterGlobeClasses();

template <class T>
std::unique_ptr<T> CreateGlobeClass(const QString &name, TGlobeClassFamily family, void *owner,
                                    int id = 0) {
  TGlobeRoot *made = FindGlobeClass(name, family)(owner, id);
  return std::unique_ptr<T>(static_cast<T *>(made));
}
