/*
 * Parses a layer file's bytes into a LyrFile. The file holds a version word, four bound values,
 * groups of presenters named by class, and then runs of geo objects whose point chains are stored
 * plainly or as deltas. A Cursor walks the bytes and throws on any read past the end. ReadLyrFile
 * catches that, or any layout mismatch, and stores the message in Error while keeping whatever was
 * already read. The chain readers also raise the file's encoding counters as they go.
 */
#include "media/LyrFile.h"

#include <cstring>
#include <stdexcept>

namespace {

// Latin-1 is enough for the tests' comparisons; titles are Windows-1252.
class Cursor {
public:
  explicit Cursor(const QByteArray &b) : Bytes(b) {}

  bool AtEnd() const { return Pos >= Bytes.size(); }
  qsizetype Position() const { return Pos; }
  qsizetype Size() const { return Bytes.size(); }

  // Throws before copying if fewer than sizeof(T) bytes remain; for example, Get<int32_t> at
  // position 10 of a 12-byte array throws.
  template <typename T> T Get() {
    if (Pos + qsizetype(sizeof(T)) > Bytes.size())
      throw std::runtime_error("read past the end at byte " + std::to_string(Pos));
    T v;
    std::memcpy(&v, Bytes.constData() + Pos, sizeof(T)); // files and host are little-endian
    Pos += sizeof(T);
    return v;
  }

  QString ShortString() {
    const auto n = Get<uint8_t>();
    // The length byte has already been consumed, so this checks only the n characters that follow
    // it.
    if (Pos + n > Bytes.size())
      throw std::runtime_error("short string past the end at byte " + std::to_string(Pos));
    QString s = QString::fromLatin1(Bytes.constData() + Pos, n);
    Pos += n;
    return s;
  }

  void Back(qsizetype n) { Pos -= n; }

private:
  // Held by reference, so the array must outlive the Cursor.
  const QByteArray &Bytes;
  qsizetype Pos = 0;
};

void ReadFont(Cursor &c, LyrPresenter *p) {
  // Every field is read even when p is null, so the cursor always lands after the font; the point
  // presenter's second font is skipped this way.
  c.Get<uint32_t>(); // colour
  const auto unit = c.Get<uint8_t>();
  const auto size = c.Get<int16_t>();
  c.Get<int16_t>(); // angle
  c.Get<uint8_t>(); // style
  const QString name = c.ShortString();
  if (p) {
    p->FontUnit = unit;
    p->FontSize = size;
    p->FontName = name;
  }
}

void ReadPen(Cursor &c) {
  c.Get<uint32_t>();
  c.Get<uint8_t>();
  c.Get<int32_t>();
  c.Get<uint8_t>();
}

void ReadBrush(Cursor &c, LyrPresenter &p) {
  p.FillColor = c.Get<uint32_t>();
  c.Get<uint32_t>(); // background colour, version 0x405 on
  p.BrushStyle = c.Get<uint8_t>();
}

// Which fields follow the font depends on the class, so an unknown class cannot be skipped and
// throws.
LyrPresenter ReadPresenter(Cursor &c, const QString &cls) {
  LyrPresenter p;
  p.Class = cls;
  p.Id = c.Get<int32_t>();
  c.Get<int32_t>(); // title offset, version 0x400 on
  p.Name = c.ShortString();
  p.TitleAlignment = c.Get<uint8_t>();
  ReadFont(c, &p);
  if (cls == "TPointPresenter") {
    p.PointType = c.Get<uint8_t>();
    c.Get<uint8_t>(); // unit
    p.PointSize = c.Get<int32_t>();
    // A negative size means one more int32 follows; -6 is stored as 6 and the extra four bytes are
    // consumed.
    if (p.PointSize < 0) {
      p.PointSize = -p.PointSize;
      c.Get<int32_t>(); // the largest size in pixels
    }
    c.Get<int16_t>(); // symbol
    c.ShortString();  // image name
    ReadPen(c);
    ReadBrush(c, p);
    ReadFont(c, nullptr);
  } else if (cls == "TPolygonPresenter" || cls == "TPolyPresenter") {
    ReadPen(c);
    ReadBrush(c, p);
  } else if (cls == "TPolylinePresenter") {
    ReadPen(c);
  } else {
    throw std::runtime_error("unknown presenter class " + cls.toStdString());
  }
  return p;
}

LyrPoint ReadPoint(Cursor &c, bool compressed) {
  LyrPoint p;
  if (compressed) {
    // Compressed coordinates are int16 counts of 90000 units, so 60 becomes 5400000.
    p.Longitude = c.Get<int16_t>() * 90000;
    p.Latitude = c.Get<int16_t>() * 90000;
  } else {
    p.Longitude = c.Get<int32_t>();
    p.Latitude = c.Get<int32_t>();
  }
  return p;
}

std::vector<LyrPoint> ReadChain(Cursor &c, uint16_t mask, LyrFile &f) {
  if (mask & 0x0004)
    throw std::runtime_error("points with a height are not expected in the shipped layers");
  const bool compressed = mask & 0x0008;
  // Mask bit 0x0040 selects a 32-bit count; otherwise the count is 16 bits.
  const uint32_t count = (mask & 0x0040) ? uint32_t(c.Get<int32_t>()) : c.Get<uint16_t>();
  // Bounds the reserve below, since a count larger than the file's byte count cannot be satisfied.
  if (count > uint32_t(c.Size()))
    throw std::runtime_error("chain of " + std::to_string(count) +
                             " points is longer than the file");
  std::vector<LyrPoint> chain;
  chain.reserve(count);
  if (!(mask & 0x0010)) {
    ++f.PlainChains;
    for (uint32_t i = 0; i < count; ++i)
      chain.push_back(ReadPoint(c, compressed));
    return chain;
  }
  ++f.DeltaChains;
  const int32_t unit = compressed ? 90000 : 1;
  int64_t lon = 0, lat = 0;
  for (uint32_t i = 0; i < count; ++i) {
    if (i > 0) {
      // The first point is always full; each later point is a delta pair unless the longitude
      // delta equals the escape value, in which case a full point follows. Compressed, a running
      // lon of 10 plus a delta of 3 gives 13, stored as 1170000.
      const int32_t dl = compressed ? int32_t(c.Get<int8_t>()) : int32_t(c.Get<int16_t>());
      const int32_t escape = compressed ? 127 : 32767;
      if (dl != escape) {
        const int32_t dt = compressed ? int32_t(c.Get<int8_t>()) : int32_t(c.Get<int16_t>());
        lon += dl;
        lat += dt;
        chain.push_back({int32_t(lon * unit), int32_t(lat * unit)});
        continue;
      }
      ++f.Escapes;
    }
    const LyrPoint p = ReadPoint(c, compressed);
    // The running sums are kept in delta units, so a full point resets them divided back down.
    lon = p.Longitude / unit;
    lat = p.Latitude / unit;
    chain.push_back(p);
  }
  return chain;
}

LyrObject ReadGeoObject(Cursor &c, LyrFile &f) {
  LyrObject o;
  // The optional fields are chosen by mask bits; those other than the title are read only to skip
  // them.
  o.Mask = c.Get<uint16_t>();
  if (o.Mask & 0x0001)
    o.Title = c.ShortString();
  if (o.Mask & 0x0002)
    c.Get<int32_t>();
  if (o.Mask & 0x0800)
    c.ShortString();
  if (o.Mask & 0x0080) {
    c.Get<int32_t>();
    c.Get<int32_t>();
  }
  o.PresenterId = c.Get<int16_t>();
  // A 0x0020 object is a single point with no chains.
  if (o.Mask & 0x0020) {
    o.Centroid = ReadPoint(c, false);
    return o;
  }
  // The first chain uses the object's mask, and each later chain reads its own.
  const int chains = (o.Mask & 0x0400) ? c.Get<uint16_t>() : 1;
  if (chains > 1)
    ++f.MultiChainObjects;
  uint16_t mask = o.Mask;
  for (int k = 0; k < chains; ++k) {
    if (k > 0)
      mask = c.Get<uint16_t>();
    o.Chains.push_back(ReadChain(c, mask, f));
  }
  return o;
}

} // namespace

LyrFile ReadLyrFile(const QByteArray &bytes) {
  LyrFile f;
  Cursor c(bytes);
  try {
    f.Version = c.Get<uint16_t>();
    if (f.Version != 0x0405)
      throw std::runtime_error("version is not 0x0405");
    for (int32_t &v : f.Bounds)
      v = c.Get<int32_t>();
    // presenter groups, up to a count of 0 or a group that names an object class
    for (;;) {
      const auto n = c.Get<int32_t>();
      if (n <= 0)
        break;
      const QString cls = c.ShortString();
      if (cls == "TGeoDataObject") {
        // Rewinds the 4-byte count, the length byte and the Latin-1 name so the object loop
        // re-reads this run header.
        c.Back(5 + cls.size());
        break;
      }
      for (int32_t i = 0; i < n; ++i)
        f.Presenters.push_back(ReadPresenter(c, cls));
    }
    for (;;) {
      const auto n = c.Get<int32_t>();
      if (n == 0)
        break;
      const QString cls = c.ShortString();
      // A negative count or any class other than TGeoDataObject throws.
      if (n < 0 || cls != "TGeoDataObject")
        throw std::runtime_error("unexpected object run " + cls.toStdString());
      for (int32_t i = 0; i < n; ++i)
        f.Objects.push_back(ReadGeoObject(c, f));
    }
    // Trailing bytes count as an error, not as a success.
    if (!c.AtEnd())
      throw std::runtime_error(std::to_string(c.Size() - c.Position()) +
                               " bytes after the end of the objects");
  } catch (const std::exception &e) {
    f.Error = QString::fromStdString(e.what());
  }
  return f;
}
