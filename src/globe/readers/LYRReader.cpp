/*
 * Reads the globe's binary layer files. The file is mapped read-only and the presenter groups in
 * its header go into Presenters. Then the class and byte position of each object are recorded in
 * Index, so that ReadObject can seek straight to one object and build it. After a fresh build, the
 * index and class names are saved to a metadata file and read back on later openings, which then
 * skip the scan and read only the version word. Open must come before ReadObject, and Close drops
 * the stream and the index. TGlobeLYRReader wraps this by owning the mapping that the stream reads
 * from.
 */
#include "globe/readers/LYRReader.h"

#include "globe/control/GlobeControl.h"
#include "platform/BulkWriter.h"
#include "platform/PathResolver.h"

#include <QFileInfo>

// Each failure raises before Stream is set, so a constructed object holds a mapping of the whole
// file; a zero-length file is refused because it cannot be mapped.
TMemoryMapStream::TMemoryMapStream(const QString &fileName) : File(fileName) {
  if (!File.open(QIODevice::ReadOnly))
    throw EGlobeException(QStringLiteral("Unable to open file %1").arg(fileName));
  if (File.size() <= 0)
    throw EGlobeException(QStringLiteral("Unable to create file mapping"));
  Mapped = File.map(0, File.size());
  if (!Mapped)
    throw EGlobeException(QStringLiteral("Unable to map view of file"));
  Stream = TGlobeMemoryStream(Mapped, File.size());
}

TMemoryMapStream::~TMemoryMapStream() {
  if (Mapped)
    File.unmap(Mapped);
}

TGlobeLYRStreamReader::~TGlobeLYRStreamReader() {
  // Close here while this class's members still exist.
  if (Active())
    SetActive(false);
}

// The reader is dropped first because it was built over the old stream; Open builds a new one over
// whatever stream is set now.
void TGlobeLYRStreamReader::SetStream(TGlobeMemoryStream *stream) {
  Reader.reset();
  Data = stream;
}

// Returns false only when no stream is set. When LoadMetaData accepts the metadata file, only the
// version word at offset 0 is read. Otherwise BuildIndex scans the stream with RunLeft at zero so
// object runs start afresh, and the result is saved unless the globe discards metadata.
bool TGlobeLYRStreamReader::Open() {
  if (!Data)
    return false;
  Index.clear();
  ClassList.clear();
  IndexLoaded = false;
  LoadMetaData();
  Reader = std::make_unique<TGlobeStreamReader>(*Data);
  if (IndexLoaded) {
    Data->Position = 0;
    Version = Reader->ReadWord();
    Reader->Version = Version;
  } else {
    RunLeft = 0;
    BuildIndex(*Data);
    if (Globe->SaveMetaDataLocation != smdDiscard)
      SaveMetaData();
  }
  TGlobeObjectSource::Open();
  return true;
}

// The count, index and presenters are cleared before the stream is let go, so no entry outlives
// the data it points into.
bool TGlobeLYRStreamReader::Close() {
  SetCount(0);
  Index.clear();
  ClassList.clear();
  Presenters.Clear();
  SetStream(nullptr);
  return TGlobeObjectSource::Close();
}

bool TGlobeLYRStreamReader::ReadHeader(TGlobeMemoryStream &stream) {
  TGlobeStreamReader &r = *Reader;
  Version = r.ReadWord();
  // Files below version 0x300 are refused, e.g. 0x2FF gives "Invalid File Version 2FF".
  if (Version < 0x300)
    throw EGlobeException(QStringLiteral("Invalid File Version %1 in %2")
                              .arg(QString::number(Version, 16).toUpper(), FileName));
  r.Version = Version;
  Index.clear();
  r.ReadRect();
  // Presenter groups follow the bounding rectangle, each a count and a class name. The first group
  // named after an object class ends the header, and the position goes back to its count so the
  // index scan reads it as the first object run; a count of zero or less also ends the header.
  while (stream.Position < stream.GetSize()) {
    const int64_t groupStart = stream.Position;
    const int32_t n = r.ReadInteger();
    if (n <= 0)
      break;
    const QString name = r.ReadShortString();
    if (IsGlobeClass(name, TGlobeClassFamily::Object)) {
      stream.Position = groupStart;
      break;
    }
    FindGlobeClass(name, TGlobeClassFamily::Presenter);
    // A presenter record takes at least 20 bytes: the count is checked first.
    r.RequireBytes(int64_t(n) * 20);
    for (int32_t i = 0; i < n; ++i) {
      auto p = CreatePresenter(name, Globe, 0);
      p->ReadFromStream(r);
      Presenters.Add(p);
    }
  }
  return true;
}

bool TGlobeLYRStreamReader::ReadIndexEntry(TGlobeMemoryStream &stream, int index) {
  TGlobeStreamReader &r = *Reader;
  // Objects come in runs: a count and a class name, then that many objects. A run header is read
  // only when the last run is used up; e.g. a run of 3 reads its header on the first call and sets
  // RunLeft to 3, each call records one object and takes one off, and the next two calls read no
  // header.
  if (RunLeft <= 0) {
    if (stream.Left() < 4)
      return false;
    const int32_t n = r.ReadInteger();
    // Fewer than 4 bytes left or a non-positive count ends the scan.
    if (n <= 0)
      return false;
    const QString name = r.ReadShortString();
    FindGlobeClass(name, TGlobeClassFamily::Object);
    // An object record takes at least 4 bytes.
    r.RequireBytes(int64_t(n) * 4);
    // Each distinct class name is kept once; entries store its place in ClassList.
    int classIndex = int(ClassList.indexOf(name));
    if (classIndex < 0) {
      ClassList.append(name);
      classIndex = int(ClassList.size()) - 1;
    }
    RunLeft = n;
    RunClass = classIndex;
  }
  // The index grows to fit whatever index the caller passes; the entry holds the current stream
  // position as the object's start.
  if (int(Index.size()) <= index)
    Index.resize(size_t(index) + 1);
  Index[size_t(index)] = {RunClass, int32_t(stream.Position)};
  --RunLeft;
  return true;
}

TGlobeObject *TGlobeLYRStreamReader::ReadObject(int index, bool) {
  if (!Data || !Reader || index < 0 || index >= int(Index.size()))
    return nullptr;
  const TIndexEntry &entry = Index[size_t(index)];
  // A class index outside ClassList raises rather than returning null.
  if (entry.ClassIndex < 0 || entry.ClassIndex >= ClassList.size())
    throw EGlobeException(QStringLiteral("Bad class index %1").arg(entry.ClassIndex));
  // The object is read through the shared Reader from its recorded position, so every read moves
  // the one stream's position; the caller owns the returned object.
  Data->Position = entry.Position;
  auto object =
      CreateGlobeClass<TGlobeObject>(ClassList[entry.ClassIndex], TGlobeClassFamily::Object, this);
  object->ReadFromStream(*Reader);
  return object.release();
}

// Layout: the word 259, the body from SaveMetaDataBody, the class count and names, then the entry
// count and, per entry, one byte of class index and a 32-bit position, 5 bytes each as
// ReadMetaDataBytes requires.
QByteArray TGlobeLYRStreamReader::MetaDataBytes() {
  TGlobeStreamWriter w;
  w.WriteWord(259);
  SaveMetaDataBody(w);
  w.WriteInteger(int32_t(ClassList.size()));
  for (const QString &name : ClassList)
    w.WriteShortString(name);
  w.WriteInteger(int32_t(Index.size()));
  for (const TIndexEntry &e : Index) {
    w.WriteByte(uint8_t(e.ClassIndex));
    w.WriteInteger(e.Position);
  }
  return w.Bytes;
}

void TGlobeLYRStreamReader::SaveMetaData() {
  if (NoCache)
    return;
  const QString name = MetaDataFileName(FileName);
  if (name.isEmpty())
    return;
  // The index is made again from the layer file whenever this file is missing or
  // does not read whole, so it is not synced: nine of them on a first start cost
  // more waiting for the disk than the rest of the start's single saves.
  WriteRebuildableFile(ResolvePath(name), MetaDataBytes());
}

void TGlobeLYRStreamReader::ReadMetaDataBytes(const QByteArray &bytes) {
  TGlobeMemoryStream stream(bytes);
  TGlobeStreamReader r(stream);
  // Everything is read into locals and committed to ClassList and Index only after every check
  // passes; on any failure count, presenters, index and class list are cleared and the exception
  // passes on.
  try {
    if (r.ReadWord() != 259)
      throw EGlobeException(QStringLiteral("Not a layer metadata file"));
    LoadMetaDataBody(r);
    const int32_t classes = r.ReadInteger();
    // At least one byte per class name must remain before the names are read.
    r.RequireBytes(int64_t(std::max(classes, 0)));
    QStringList names;
    for (int32_t i = 0; i < classes; ++i) {
      names.append(r.ReadShortString());
      FindGlobeClass(names.back(), TGlobeClassFamily::Object);
    }
    const int32_t m = r.ReadInteger();
    // The entry count must equal the object count set while the body was read.
    if (m < 0 || m != Count())
      throw EGlobeException(
          QStringLiteral("Index size %1 does not match %2 entries").arg(m).arg(Count()));
    r.RequireBytes(int64_t(m) * 5);
    std::vector<TIndexEntry> index(static_cast<size_t>(m));
    // The objects lie one after another in the layer file, so their positions
    // rise; a file cut or left with zeros by a crash breaks that, or ends early
    // or late, and is refused (the index is then made again).
    int32_t previous = 1;
    for (int32_t i = 0; i < m; ++i) {
      index[size_t(i)].ClassIndex = r.ReadByte();
      index[size_t(i)].Position = r.ReadInteger();
      if (index[size_t(i)].ClassIndex >= classes || index[size_t(i)].Position <= previous ||
          (Data && index[size_t(i)].Position >= Data->GetSize()))
        throw EGlobeException(QStringLiteral("Bad index entry %1").arg(i));
      previous = index[size_t(i)].Position;
    }
    // Trailing bytes also make the file refused.
    if (stream.Left() != 0)
      throw EGlobeException(QStringLiteral("%1 bytes after the index").arg(stream.Left()));
    ClassList = names;
    Index = std::move(index);
  } catch (...) {
    SetCount(0);
    Presenters.Clear();
    Index.clear();
    ClassList.clear();
    throw;
  }
}

void TGlobeLYRStreamReader::LoadMetaData() {
  if (NoCache)
    return;
  const QString name = MetaDataFileName(FileName);
  if (name.isEmpty())
    return;
  const QString path = ResolvePath(name);
  const QFileInfo md(path), data(FileName);
  // A missing metadata file is ignored, and so is one older than an existing layer file.
  if (!md.isFile() || (data.exists() && md.lastModified() < data.lastModified()))
    return;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    return;
  const QByteArray bytes = f.readAll();
  f.close();
  // Only EGlobeException is caught; IndexLoaded then stays false and Open builds the index again.
  try {
    ReadMetaDataBytes(bytes);
    IndexLoaded = true;
  } catch (const EGlobeException &) {
    // A metadata file that does not read completely is deleted and rebuilt.
    QFile::remove(path);
  }
}

TGlobeLYRReader::~TGlobeLYRReader() {
  if (Active())
    SetActive(false);
}

// Returns false without raising for an empty name or a path that is not a file; mapping failures
// raise.
bool TGlobeLYRReader::Open() {
  if (FileName.isEmpty() || !QFileInfo(FileName).isFile())
    return false;
  Name = QFileInfo(FileName).fileName();
  Map = std::make_unique<TMemoryMapStream>(FileName);
  SetStream(&Map->Stream);
  // On a failed open the base Close runs first, dropping the reader and the stream pointer into
  // the mapping, and only then is the mapping freed.
  try {
    return TGlobeLYRStreamReader::Open();
  } catch (...) {
    TGlobeLYRStreamReader::Close();
    Map.reset();
    throw;
  }
}

// Same order as the failure path: the base close lets go of the stream before the mapping it lies
// in is released.
bool TGlobeLYRReader::Close() {
  const bool result = TGlobeLYRStreamReader::Close();
  Map.reset();
  return result;
}

namespace {
// The owner is taken as the globe; the int argument is not used.
template <class T> TGlobeRoot *MakeReader(void *owner, int) {
  return new T(static_cast<TCustomGlobe4 *>(owner));
}
} // namespace

void RegisterReaderClasses() {
  RegisterGlobeClass("TGlobeLYRStreamReader", TGlobeClassFamily::ObjectSource,
                     &MakeReader<TGlobeLYRStreamReader>);
  RegisterGlobeClass("TGlobeLYRReader", TGlobeClassFamily::ObjectSource,
                     &MakeReader<TGlobeLYRReader>);
}
