#pragma once

// The objects of a layer: a list of entries that are light placeholders until
// somebody asks for the object, which a file reader then reads from its data
// file, and which the globe's cache may turn back into placeholders. File
// readers keep their index in a ".md" metadata file between runs.

#include "globe/geometry/GlobeRoot.h"
#include "globe/objects/GlobeObjects.h"
#include "globe/objects/Presenters.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TGlobeLayer;
class TGlobeMemoryStream;

class TGlobeObjectSource : public TGlobeENVPersistent {
public:
  explicit TGlobeObjectSource(TCustomGlobe4 *globe);
  ~TGlobeObjectSource() override;
  QString ClassTypeName() const override { return QStringLiteral("TGlobeObjectSource"); }
  std::unique_ptr<TGXML_Element> SaveEnvironment() const override;

  int Count() const { return int(Entries.size()); }
  void SetCount(int value);
  int Capacity() const { return CapacityValue; }
  void SetCapacity(int value);

  GRect ObjectMER(int index) { return GetObjectData(index)->GetMER(); }
  int32_t ObjectPresenterID(int index) { return GetObjectData(index)->PresenterID; }
  TGlobeObjectStateSet ObjectState(int index) { return GetObjectData(index)->State; }
  int32_t ObjectTag(int index) { return GetObjectData(index)->Tag; }
  double ObjectValue(int index) { return GetObjectData(index)->Value; }
  // Raises EGlobeException "TGlobeReader returned nil object" when the reader
  // gives nothing, and the reader's own error for a damaged record. A record
  // that failed once is marked damaged (hidden) and raises at once from then on,
  // without being read again; the globe's OnDamagedFile hears of the first.
  TGlobeObject *GetObject(int index);
  // As GetObject, but nullptr for a damaged record: for looking objects up
  // (clicks, the cursor readout, searches), which pass over what cannot be read.
  TGlobeObject *ObjectIfReadable(int index);
  bool IsDamaged(int index) const;
  // The data file the objects are read from; empty for a source of no file.
  virtual QString DataFileName() const { return QString(); }
  // Raises "GetObjectData: Invalid Index <n>" outside 0..Count-1.
  TGlobeObjectData *GetObjectData(int index);
  TGlobeLayer *Layers(int index) const;
  int LayerCount() const { return int(LayerList.size()); }
  GRect SourceMER();
  void SetObjectMER(int index, const GRect &r) { GetObjectData(index)->MER = r; }
  void SetObjectPresenterID(int index, int32_t id) { GetObjectData(index)->PresenterID = id; }
  void SetObjectState(int index, TGlobeObjectStateSet s) { GetObjectData(index)->State = s; }
  void SetObjectValue(int index, double v) { GetObjectData(index)->Value = v; }
  void SetObjectTag(int index, int32_t v) { GetObjectData(index)->Tag = v; }
  void SetObjectData(int index, std::unique_ptr<TGlobeObjectData> entry);
  // Whether the entry is a loaded object (not a placeholder).
  bool IsLoaded(int index) const;
  TGlobeObjectData *EntryIfAny(int index) const;

  virtual TGlobeObject *ReadObject(int index, bool noMetaData);
  virtual bool Open();
  virtual bool Close();
  bool Active() const { return ActiveValue; }
  void SetActive(bool value);
  void NotifyLayers(int event, TGlobeObject *object);
  void AttachLayer(TGlobeLayer *layer);
  // When the last layer leaves, the source frees itself.
  void DetachLayer(TGlobeLayer *layer);
  virtual void SaveMetaData() {}
  virtual void LoadMetaData() {}
  virtual void LoadMetaDataBody(TGlobeStreamReader &reader);
  virtual void SaveMetaDataBody(TGlobeStreamWriter &writer);
  QString MetaDataFileName(const QString &dataFileName) const;
  void Activate() {
    SetActive(true);
    Modified = false;
  }
  void Deactivate() { SetActive(false); }
  // Appends the object as the last entry (nothing while an object is being
  // read); the source owns it from then on.
  TGlobeObject *AddObject(std::unique_ptr<TGlobeObject> object);
  std::unique_ptr<TGlobeObject> RemoveObject(TGlobeObject *object);
  void MoveObject(int from, int to);
  void ReleaseCachedObjects();
  // The memory of the loaded objects that the globe counts.
  int64_t CachedMemory() const;

  TCustomGlobe4 *Globe;
  bool NoCache = false;
  QString Name;
  TGlobePresenterStore Presenters;
  bool Modified = false;

protected:
  bool Busy = false;

private:
  void MarkDamaged(int index, const QString &error);
  bool DamageReported = false;
  bool ActiveValue = false;
  int CapacityValue = 0;
  std::vector<std::unique_ptr<TGlobeObjectData>> Entries;
  std::vector<TGlobeLayer *> LayerList;
};

class TGlobeFileReader : public TGlobeObjectSource {
public:
  using TGlobeObjectSource::TGlobeObjectSource;
  QString ClassTypeName() const override { return QStringLiteral("TGlobeFileReader"); }
  void LoadEnvironment(const TGXML_Element *element) override;
  std::unique_ptr<TGXML_Element> SaveEnvironment() const override;
  // The globe's resolution of the name; empty when the file is not found.
  void SetFileName(const QString &name);
  QString DataFileName() const override { return FileName; }
  virtual bool ReadHeader(TGlobeMemoryStream &stream) {
    (void)stream;
    return true;
  }
  virtual bool BuildIndex(TGlobeMemoryStream &stream);
  virtual bool ReadIndexEntry(TGlobeMemoryStream &stream, int index) {
    (void)stream;
    (void)index;
    return false;
  }

  QString FileName;
  // Why the last write of the ".md" file failed, for the user; empty after a
  // write that went through or was not needed.
  QString MetaDataWriteFailure;

protected:
  // The ".md" file beside the data file, written whole (WriteFileAtomically) when
  // there is none yet or when the one there was found older than the data. False
  // when that write failed: the old file is as it was and MetaDataWriteFailure
  // names the file and why (a full disk, for one).
  bool WriteMetaDataFile(const QByteArray &bytes);
  // Hands the ".md" file's bytes to `read` when the file is not older than the
  // data file; a file `read` refuses (by raising EGlobeException) is deleted.
  // True when it was read; an older or refused file is replaced after the next
  // index is built.
  bool ReadMetaDataFile(const std::function<void(const QByteArray &)> &read);
  bool MetaDataOlder = false;
};

// Makes a new source of a registered class for a globe.
std::unique_ptr<TGlobeObjectSource> CreateObjectSource(const QString &className,
                                                       TCustomGlobe4 *globe);
void RegisterSourceClasses();
