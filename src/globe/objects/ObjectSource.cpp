/*
 * Keeps a source's entries, each either a light record (state, MER, presenter ID) or a fully read
 * object, and loads objects on demand through ReadObject, which in the base class returns nullptr.
 * GetObject turns a record into an object and carries the recorded values over; an entry that
 * fails to read is marked damaged and hidden, and the first such failure in a source is reported
 * to the globe. Loaded objects can be turned back into records to free cache memory, and entry
 * metadata is written to and read from streams and an .md file whose folder is chosen by a globe
 * setting. The source keeps the list of layers attached to it, notifies them of changes and
 * deletes itself when the last one detaches.
 */
#include "globe/objects/ObjectSource.h"

#include "globe/control/GlobeControl.h"
#include "globe/objects/Layers.h"
#include "globe/readers/GlobeStream.h"
#include "globe/readers/GlobeXML.h"
#include "platform/AtomicFile.h"
#include "platform/PathResolver.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cassert>
#include <cstdio>

// Sends event 2 to the globe; the destructor sends event 4.
TGlobeObjectSource::TGlobeObjectSource(TCustomGlobe4 *globe) : Globe(globe), Presenters(globe) {
  assert(globe && "TGlobeObjectSource.Create passed nil Parent");
  Globe->Notify(2, this);
}

// After closing, every entry is freed through SetCount(0), and each attached layer, last first, is
// told to drop its pointer to this source.
TGlobeObjectSource::~TGlobeObjectSource() {
  Globe->Notify(4, this);
  // The object is being destroyed: its own Close runs now, not a subclass's.
  if (ActiveValue)
    ActiveValue = !TGlobeObjectSource::Close();
  SetCount(0);
  const std::vector<TGlobeLayer *> layers = LayerList;
  LayerList.clear();
  for (auto it = layers.rbegin(); it != layers.rend(); ++it)
    (*it)->ForgetSource(this);
}

std::unique_ptr<TGXML_Element> TGlobeObjectSource::SaveEnvironment() const {
  auto e = std::make_unique<TGXML_Element>();
  e->AddAttribute(QStringLiteral("Class"), ClassTypeName());
  return e;
}

// Entries beyond value are freed from the end; for each loaded object the layer store forgets it
// first, so the remembered selection does not outlive it. Growing adds empty slots that
// GetObjectData fills on demand, and capacity jumps 255 past the new count; for example, growing
// past capacity to 1000 entries sets it to 1255.
void TGlobeObjectSource::SetCount(int value) {
  value = std::max(value, 0);
  while (int(Entries.size()) > value) {
    if (auto *o = dynamic_cast<TGlobeObject *>(Entries.back().get()); o && Globe->HasLayerStore())
      Globe->Layers().ForgetObject(o);
    Entries.pop_back();
  }
  if (value > CapacityValue)
    CapacityValue = value + 255;
  Entries.resize(size_t(value));
}

// Shrinking below the count drops entries; the capacity is then set to exactly value, with no
// padding.
void TGlobeObjectSource::SetCapacity(int value) {
  value = std::max(value, 0);
  if (int(Entries.size()) > value)
    SetCount(value);
  CapacityValue = value;
}

// An empty slot gets a new record marked osNew, which tells GetObject there is no saved state to
// carry over yet.
TGlobeObjectData *TGlobeObjectSource::GetObjectData(int index) {
  if (index < 0 || index >= Count())
    throw EGlobeException(QStringLiteral("GetObjectData: Invalid Index %1").arg(index));
  auto &entry = Entries[size_t(index)];
  if (!entry) {
    entry = std::make_unique<TGlobeObjectData>();
    entry->State = osNew;
    entry->Index = index;
  }
  return entry.get();
}

TGlobeObjectData *TGlobeObjectSource::EntryIfAny(int index) const {
  return index >= 0 && index < Count() ? Entries[size_t(index)].get() : nullptr;
}

// An entry counts as loaded only when it holds a full object, not just a record.
bool TGlobeObjectSource::IsLoaded(int index) const {
  return dynamic_cast<TGlobeObject *>(EntryIfAny(index)) != nullptr;
}

// Replacing a loaded object makes the layer store forget it before it is freed.
void TGlobeObjectSource::SetObjectData(int index, std::unique_ptr<TGlobeObjectData> entry) {
  if (index < 0 || index >= Count())
    throw EGlobeException(QStringLiteral("SetObjectData: Invalid Index %1").arg(index));
  if (auto *o = dynamic_cast<TGlobeObject *>(Entries[size_t(index)].get());
      o && Globe->HasLayerStore())
    Globe->Layers().ForgetObject(o);
  Entries[size_t(index)] = std::move(entry);
}

bool TGlobeObjectSource::IsDamaged(int index) const {
  const TGlobeObjectData *e = EntryIfAny(index);
  return e && e->Damaged;
}

// The entry becomes damaged, hidden and marked with a valid MER, so drawing skips it and it does
// not trigger a bounds recompute. Only the first damage in a source calls OnDamagedFile, with the
// data file name or, if that is empty, the source name.
void TGlobeObjectSource::MarkDamaged(int index, const QString &error) {
  if (TGlobeObjectData *e = EntryIfAny(index)) {
    e->Damaged = true;
    e->State = TGlobeObjectStateSet((e->State & ~osNew) | osHidden | osValidMER);
  }
  if (DamageReported)
    return;
  DamageReported = true;
  if (Globe && Globe->OnDamagedFile)
    Globe->OnDamagedFile(Globe, DataFileName().isEmpty() ? Name : DataFileName(), error);
}

// Returns nullptr instead of throwing for damaged or unreadable entries; exceptions other than
// EGlobeException still propagate.
TGlobeObject *TGlobeObjectSource::ObjectIfReadable(int index) {
  if (IsDamaged(index))
    return nullptr;
  try {
    return GetObject(index);
  } catch (const EGlobeException &) {
    return nullptr; // marked damaged by GetObject
  }
}

// A damaged entry throws at once, with no new read. A record is read with Busy set, so AddObject
// refuses during the read; an EGlobeException marks the entry damaged and is rethrown.
TGlobeObject *TGlobeObjectSource::GetObject(int index) {
  TGlobeObjectData *e = GetObjectData(index);
  if (e->Damaged)
    throw EGlobeException(
        QStringLiteral("Object %1 of %2 is damaged").arg(index).arg(DataFileName()));
  auto *o = dynamic_cast<TGlobeObject *>(e);
  if (!o) {
    const TGlobeObjectStateSet s = e->State;
    Busy = true;
    TGlobeObject *read = nullptr;
    try {
      read = ReadObject(index, s & osNew);
    } catch (const EGlobeException &error) {
      Busy = false;
      MarkDamaged(index, QString::fromUtf8(error.what()));
      throw;
    } catch (...) {
      Busy = false;
      throw;
    }
    Busy = false;
    if (read) {
      std::unique_ptr<TGlobeObject> owned(read);
      // An entry that already had a record (not osNew) passes its state, MER, tag and value to the
      // new object; a non-zero recorded presenter ID replaces the object's own in either case.
      if (!(s & osNew)) {
        owned->State = s;
        owned->MER = e->MER;
        owned->Tag = e->Tag;
        owned->Value = e->Value;
      }
      if (e->PresenterID != 0)
        owned->PresenterID = e->PresenterID;
      owned->Source = this;
      owned->Index = index;
      o = owned.get();
      // SetObjectData frees the old record, so e is not used after this point.
      SetObjectData(index, std::move(owned));
      o->Loaded();
      if (Globe->OnObjectCreate)
        Globe->OnObjectCreate(Globe, o);
      // The object is discardable, and its size added to the cache, only when NoCache is off.
      o->State &= TGlobeObjectStateSet(~osDiscardable);
      if (!NoCache) {
        Globe->AddCacheMemory(o->DataSize());
        o->State |= osDiscardable;
      }
    }
  }
  // A reader returning nullptr is treated as damage, like one that throws.
  if (!o) {
    MarkDamaged(index, QStringLiteral("TGlobeReader returned nil object"));
    throw EGlobeException(QStringLiteral("TGlobeReader returned nil object"));
  }
  // LastUse is refreshed on every successful access.
  o->LastUse = Globe->NextTick();
  return o;
}

TGlobeLayer *TGlobeObjectSource::Layers(int index) const {
  return index >= 0 && index < int(LayerList.size()) ? LayerList[size_t(index)] : nullptr;
}

// Takes the union of all entry MERs in 64-bit values, moves left and bottom out by one, clamps
// left and right to ±GU_180DEGREE and the height to INT32_MAX. For example, MERs at left 10 width
// 5 and left 20 width 10 give left 9 and width 21.
GRect TGlobeObjectSource::SourceMER() {
  if (Count() == 0)
    return {0, 0, 1, 1};
  int64_t left = INT64_MAX, bottom = INT64_MAX, right = INT64_MIN, top = INT64_MIN;
  for (int i = 0; i < Count(); ++i) {
    const GRect m = ObjectMER(i);
    left = std::min<int64_t>(left, m.Left);
    bottom = std::min<int64_t>(bottom, m.Top);
    right = std::max<int64_t>(right, int64_t(m.Left) + m.Width);
    top = std::max<int64_t>(top, int64_t(m.Top) + m.Height);
  }
  left = std::max<int64_t>(left - 1, -GU_180DEGREE);
  bottom -= 1;
  right = std::min<int64_t>(right, GU_180DEGREE);
  return {int32_t(left), int32_t(bottom), int32_t(right - left),
          int32_t(std::min<int64_t>(top - bottom, INT32_MAX))};
}

// The base source reads nothing, so GetObject on one of its records marks that entry damaged.
TGlobeObject *TGlobeObjectSource::ReadObject(int, bool) {
  return nullptr;
}

// Layers are sent event 4; the base source always reports success.
bool TGlobeObjectSource::Open() {
  NotifyLayers(4, nullptr);
  return true;
}

bool TGlobeObjectSource::Close() {
  NotifyLayers(4, nullptr);
  return true;
}

// Close returns true on success, so ActiveValue turns false only when closing succeeds; the globe
// gets event 3 after every open or close attempt.
void TGlobeObjectSource::SetActive(bool value) {
  if (value == ActiveValue)
    return;
  if (value)
    ActiveValue = Open();
  else
    ActiveValue = !Close();
  Globe->Notify(3, this);
}

void TGlobeObjectSource::NotifyLayers(int event, TGlobeObject *object) {
  // Walks a copy, so a layer that changes the list during Notify does not disturb the loop.
  for (TGlobeLayer *layer : std::vector<TGlobeLayer *>(LayerList))
    layer->Notify(event, object);
}

void TGlobeObjectSource::AttachLayer(TGlobeLayer *layer) {
  if (std::find(LayerList.begin(), LayerList.end(), layer) == LayerList.end())
    LayerList.push_back(layer);
}

// Deletes the source when no layer remains, so a caller must not use it after the last detach.
void TGlobeObjectSource::DetachLayer(TGlobeLayer *layer) {
  LayerList.erase(std::remove(LayerList.begin(), LayerList.end(), layer), LayerList.end());
  if (LayerList.empty())
    delete this;
}

// A refused object (during a read, or a null one) is freed when the argument goes out of scope.
// osValidMER is cleared, so the MER counts as not yet valid; Loaded runs only once the object is
// stored.
TGlobeObject *TGlobeObjectSource::AddObject(std::unique_ptr<TGlobeObject> object) {
  if (Busy || !object)
    return nullptr;
  TGlobeObject *o = object.get();
  o->Source = this;
  SetCount(Count() + 1);
  o->LastUse = Globe->NextTick();
  o->Index = Count() - 1;
  o->State &= TGlobeObjectStateSet(~osValidMER);
  Entries.back() = std::move(object);
  o->Loaded();
  NotifyLayers(2, o);
  Modified = true;
  return o;
}

// The object must be the one stored at its Index, and the caller gets ownership back. Later
// entries shift down and are renumbered; for example, removing index 2 of 5 makes the old 3 and 4
// into 2 and 3.
std::unique_ptr<TGlobeObject> TGlobeObjectSource::RemoveObject(TGlobeObject *object) {
  if (!object || object->Index < 0 || object->Index >= Count() ||
      Entries[size_t(object->Index)].get() != object)
    return nullptr;
  NotifyLayers(3, object);
  Globe->AddCacheMemory(-object->DataSize());
  object->State = osDeleted;
  const int index = object->Index;
  std::unique_ptr<TGlobeObject> taken(
      static_cast<TGlobeObject *>(Entries[size_t(index)].release()));
  Entries.erase(Entries.begin() + index);
  for (int i = index; i < Count(); ++i)
    if (Entries[size_t(i)])
      Entries[size_t(i)]->Index = i;
  object->Index = -1;
  if (Globe->HasLayerStore())
    Globe->Layers().ForgetObject(object);
  Modified = true;
  return taken;
}

// As in the layer store, to is the final index; afterwards every non-empty slot gets its new
// index.
void TGlobeObjectSource::MoveObject(int from, int to) {
  if (from < 0 || to < 0 || from >= Count() || to >= Count() || from == to)
    return;
  auto entry = std::move(Entries[size_t(from)]);
  Entries.erase(Entries.begin() + from);
  Entries.insert(Entries.begin() + to, std::move(entry));
  for (int i = 0; i < Count(); ++i)
    if (Entries[size_t(i)])
      Entries[size_t(i)]->Index = i;
  NotifyLayers(4, nullptr);
  Modified = true;
}

// Each discardable object becomes a record copy of its data, so the next GetObject reads it again;
// a selected object is deselected first.
void TGlobeObjectSource::ReleaseCachedObjects() {
  for (int i = 0; i < Count(); ++i) {
    auto *o = dynamic_cast<TGlobeObject *>(Entries[size_t(i)].get());
    if (!o || !(o->State & osDiscardable))
      continue;
    if (o->Selected())
      o->SetSelected(false);
    auto copy = std::make_unique<TGlobeObjectData>();
    copy->TGlobeObjectData::CopyFrom(*o);
    copy->Index = i;
    SetObjectData(i, std::move(copy));
  }
}

// Counts only objects that are loaded and discardable.
int64_t TGlobeObjectSource::CachedMemory() const {
  int64_t sum = 0;
  for (const auto &e : Entries)
    if (auto *o = dynamic_cast<const TGlobeObject *>(e.get()); o && (o->State & osDiscardable))
      sum += o->DataSize();
  return sum;
}

// Writes each presenter's class and settings, then per entry the MER, the presenter ID and only
// the osClosed bit of the state. The stream version is fixed while writing and restored
// afterwards. GetObjectData fills any empty slot with a record.
void TGlobeObjectSource::SaveMetaDataBody(TGlobeStreamWriter &w) {
  const uint16_t saved = w.Version;
  w.Version = 0x405;
  w.WriteInteger(Presenters.Count());
  for (int i = 0; i < Presenters.Count(); ++i) {
    w.WriteShortString(Presenters.Presenters(i)->ClassTypeName());
    Presenters.Presenters(i)->WriteToStream(w);
  }
  w.WriteInteger(Count());
  for (int i = 0; i < Count(); ++i) {
    TGlobeObjectData *e = GetObjectData(i);
    w.WriteMER(e->GetMER());
    w.WriteInteger(e->PresenterID);
    w.WriteBoolean(e->State & osClosed);
  }
  w.Version = saved;
}

void TGlobeObjectSource::LoadMetaDataBody(TGlobeStreamReader &r) {
  const uint16_t saved = r.Version;
  r.Version = 0x405;
  const int32_t presenters = r.ReadInteger();
  // RequireBytes is given at least 10 bytes per presenter, and later 21 per entry, before anything
  // is created or allocated for them.
  r.RequireBytes(int64_t(std::max(presenters, 0)) * 10);
  for (int32_t i = 0; i < presenters; ++i) {
    auto p = CreatePresenter(r.ReadShortString(), Globe, 0);
    p->ReadFromStream(r);
    Presenters.Add(p);
  }
  const int32_t n = r.ReadInteger();
  if (n < 0)
    throw EGlobeException(QStringLiteral("Invalid entry count %1").arg(n));
  r.RequireBytes(int64_t(n) * 21);
  SetCount(n);
  for (int32_t i = 0; i < n; ++i) {
    TGlobeObjectData *e = GetObjectData(i);
    e->MER = r.ReadMER();
    e->PresenterID = r.ReadInteger();
    // Loaded records get osValidMER plus osClosed when the flag was saved.
    e->State = TGlobeObjectStateSet(osValidMER | (r.ReadBoolean() ? osClosed : 0));
  }
  r.Version = saved;
}

QString TGlobeObjectSource::MetaDataFileName(const QString &dataFileName) const {
  const QString name = dataFileName.trimmed();
  if (name.isEmpty())
    return QString();
  const QString md = name + QStringLiteral(".md");
  const QString filePart =
      QFileInfo(QString(md).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
  switch (Globe->SaveMetaDataLocation) {
  case smdInDataDirectory:
    // Beside the data file when there is no data directory, not in whatever
    // folder happens to be current.
    if (Globe->DataDirectory().isEmpty())
      return md;
    return Globe->DataDirectory() + filePart;
  case smdWithDataFile:
    return md;
  case smdWithExeFile:
    return ExecutableFolder() + filePart;
  case smdDiscard:
    return QString();
  }
  return QString();
}

void TGlobeFileReader::SetFileName(const QString &name) {
  FileName = Globe->ResolveFileName(name);
}

// Rebuilds the entries from scratch: after the header, each index entry read adds a slot and loads
// its object at once. Progress is reported every 256 entries as the share of the stream read; for
// example, position 5000 of 20000 gives 25. A failed header returns false with no entries.
bool TGlobeFileReader::BuildIndex(TGlobeMemoryStream &stream) {
  Globe->Progress(pmStart, QStringLiteral("Mapping"));
  const int64_t size = stream.GetSize();
  stream.Position = 0;
  SetCount(0);
  const bool result = ReadHeader(stream);
  if (result) {
    while (ReadIndexEntry(stream, Count())) {
      SetCount(Count() + 1);
      GetObject(Count() - 1);
      if (Count() % 256 == 0)
        Globe->Progress(pmPercent,
                        QString::number(MulDiv(stream.Position, 100, std::max<int64_t>(size, 1))));
    }
  }
  Globe->Progress(pmEnd, QStringLiteral("Finished"));
  return result;
}

// Writes only when no file exists yet or the last read found it older than its data; an empty name
// (discarded metadata or no file name) counts as success.
bool TGlobeFileReader::WriteMetaDataFile(const QByteArray &bytes) {
  MetaDataWriteFailure.clear();
  const QString name = MetaDataFileName(FileName);
  if (name.isEmpty())
    return true;
  const QString path = ResolvePath(name);
  if (QFileInfo(path).isFile() && !MetaDataOlder)
    return true;
  if (!WriteFileAtomically(path, bytes)) {
    // The old index stays as it was and still counts as older than its data, so
    // the next opening builds the index again instead of trusting it.
    MetaDataWriteFailure = WriteFailureText(path);
    std::fprintf(stderr, "Veltrano: %s\n", qPrintable(MetaDataWriteFailure));
    return false;
  }
  MetaDataOlder = false;
  return true;
}

// The .md file is read only when it is at least as new as the data file; an older one sets
// MetaDataOlder, so WriteMetaDataFile replaces it. When the read callback throws EGlobeException,
// the file is deleted and marked older, so the index is built and written again.
bool TGlobeFileReader::ReadMetaDataFile(const std::function<void(const QByteArray &)> &read) {
  MetaDataOlder = false;
  const QString name = MetaDataFileName(FileName);
  if (name.isEmpty())
    return false;
  const QString path = ResolvePath(name);
  const QFileInfo md(path), data(FileName);
  if (!md.isFile())
    return false;
  if (md.lastModified() < data.lastModified()) {
    MetaDataOlder = true;
    return false;
  }
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    return false;
  const QByteArray bytes = f.readAll();
  f.close();
  try {
    read(bytes);
    return true;
  } catch (const EGlobeException &) {
    QFile::remove(path);
    MetaDataOlder = true;
    return false;
  }
}

// Only Filename is read; a missing or empty one keeps the current file name.
void TGlobeFileReader::LoadEnvironment(const TGXML_Element *e) {
  if (!e)
    return;
  const QString name = AttributeValue(e, QStringLiteral("Filename"), QString());
  if (!name.isEmpty())
    SetFileName(name);
}

// With a data directory set, the file name is saved relative to it, with backslashes in the
// directory taken as separators.
std::unique_ptr<TGXML_Element> TGlobeFileReader::SaveEnvironment() const {
  auto e = TGlobeObjectSource::SaveEnvironment();
  QString name = FileName;
  if (!Globe->DataDirectory().isEmpty())
    name = QDir(QString(Globe->DataDirectory()).replace(QLatin1Char('\\'), QLatin1Char('/')))
               .relativeFilePath(QFileInfo(FileName).absoluteFilePath());
  e->AddAttribute(QStringLiteral("Filename"), name);
  return e;
}

// Looks the class name up in the registry of source classes.
std::unique_ptr<TGlobeObjectSource> CreateObjectSource(const QString &className,
                                                       TCustomGlobe4 *globe) {
  return CreateGlobeClass<TGlobeObjectSource>(className, TGlobeClassFamily::ObjectSource, globe);
}

namespace {
template <class T> TGlobeRoot *MakeSource(void *owner, int) {
  return new T(static_cast<TCustomGlobe4 *>(owner));
}
} // namespace

void RegisterSourceClasses() {
  RegisterGlobeClass("TGlobeObjectSource", TGlobeClassFamily::ObjectSource,
                     &MakeSource<TGlobeObjectSource>);
}
