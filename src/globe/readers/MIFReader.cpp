/*
 * Reads MapInfo interchange files: a .MIF text file holding a header and graphic objects, and an
 * optional .MID file beside it with one attribute line per object, whose text becomes the object's
 * title. TGlobeTextReader maps a file and hands out Cp1252 lines. ReadHeader parses the header up
 * to Data, ReadIndexEntry records where each drawn object's graphic line and attribute line start,
 * and ReadObject seeks both files back there to build a TGeoDataObject. Pen, Brush and the two
 * fonts are shared members carried from one object to the next, and presenters of the same look
 * are reused. Index and header values go to a metadata file, and the reader's settings go to the
 * environment XML.
 */
#include "globe/readers/MIFReader.h"

#include "globe/control/GlobeControl.h"
#include "globe/control/LayerFiles.h"
#include "globe/readers/GlobeXML.h"
#include "platform/Cp1252.h"
#include "platform/PathResolver.h"

#include <QFileInfo>

#include <climits>
#include <cmath>

// Text files.

TGlobeTextReader::TGlobeTextReader(const QString &fileName) {
  const QFileInfo info(fileName);
  if (!info.isFile())
    throw EGlobeException(QStringLiteral("Unable to open file %1").arg(fileName));
  // Positions are 32-bit file offsets.
  if (info.size() > INT32_MAX)
    throw EGlobeException(QStringLiteral("File too large: %1").arg(fileName));
  // An empty file has no lines; it cannot be mapped, and needs not be.
  if (info.size() > 0)
    Map = std::make_unique<TMemoryMapStream>(fileName);
  // The mapping is made in full above; SetBufferSize only records BlockSize and rewinds to the
  // start.
  SetBufferSize(4096);
}

TGlobeTextReader::~TGlobeTextReader() = default;

// An empty file reads from the Empty stream, so every reader below sees size zero and Eof.
TGlobeMemoryStream &TGlobeTextReader::DataStream() {
  return Map ? Map->Stream : Empty;
}

// A change of size rewinds to offset 0, even mid-file; the same size changes nothing, and sizes
// below 1 become 1.
void TGlobeTextReader::SetBufferSize(int32_t size) {
  if (size == BlockSize)
    return;
  BlockSize = std::max(size, 1);
  Seek(0);
}

// Positions outside the data are clamped, e.g. -5 becomes 0 and one past the end becomes the size;
// Eof is set exactly when the clamped position reaches the size.
void TGlobeTextReader::Seek(int32_t position) {
  const int64_t size = DataStream().GetSize();
  Position = std::clamp<int64_t>(position, 0, size);
  Eof = Position >= size;
}

// Lines end at CR, LF or CR LF, the end not included. For "ab\r\ncd" the first call returns ab and
// moves to offset 4, and the second returns cd and sets Eof because no line end followed. After a
// final line end Position equals the size but Eof is still false; the next call returns an empty
// line and sets it.
QString TGlobeTextReader::ReadLine() {
  LineStart = Position;
  TGlobeMemoryStream &data = DataStream();
  const int64_t size = data.GetSize();
  const uint8_t *bytes = data.Memory();
  int64_t end = Position;
  while (end < size && bytes[end] != '\r' && bytes[end] != '\n')
    ++end;
  const QString line = Cp1252Decode(
      QByteArray::fromRawData(reinterpret_cast<const char *>(bytes) + Position, end - Position));
  if (end >= size) {
    Position = int32_t(size);
    Eof = true;
    return line;
  }
  if (bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n')
    ++end;
  Position = int32_t(end + 1);
  return line;
}

// Helpers.

TColor MapInfoColor(int64_t value) {
  // The number is written as hex padded to six digits and its first and last digit pairs are
  // swapped: 0xFF0000 gives "FF0000", rebuilt as "0000FF", i.e. 0x0000FF, while 255 pads to
  // "0000FF" and comes out as 0xFF0000.
  QString hex = QString::number(uint32_t(value), 16).toUpper();
  while (hex.size() < 6)
    hex.prepend(QLatin1Char('0'));
  return TColor((hex.mid(4, 2) + hex.mid(2, 2) + hex.mid(0, 2)).toUInt(nullptr, 16));
}

// Patterns 1, 3 to 9, 10 to 13, 14 to 16, 20 to 25 and 71 to 77 map to the styles below; every
// other value, 2 included, is drawn solid.
TPenStyle MapInfoPenStyle(int pattern) {
  if (pattern == 1)
    return psClear;
  if (pattern >= 3 && pattern <= 9)
    return psDash;
  if (pattern >= 10 && pattern <= 13)
    return psDot;
  if (pattern >= 14 && pattern <= 16)
    return psDashDot;
  if (pattern >= 20 && pattern <= 25)
    return psDashDotDot;
  if (pattern >= 71 && pattern <= 77)
    return psInsideFrame;
  return psSolid;
}

TGlobeBrushStyle MapInfoBrushStyle(int pattern) {
  static const uint8_t table[69] = {
      0,  1,  0,  2,  3,  5,  4,  6,  7,  8,  39, 33, 36, 40, 8,  42, 2,  10, 11, 12, 13, 3,  15,
      16, 17, 18, 4,  20, 21, 22, 23, 5,  25, 26, 27, 28, 6,  30, 31, 32, 33, 34, 35, 36, 37, 38,
      39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 53, 52, 51, 57};
  // Patterns 0 to 68 are looked up in the table; anything else is solid.
  return pattern >= 0 && pattern < 69 ? TGlobeBrushStyle(table[pattern]) : bsSolid;
}

// Only one trailing empty piece is dropped: "a,b," gives a and b, "a,," gives a and one empty
// piece, and an empty text stays one empty piece.
QStringList SplitAtSeparator(const QString &text, QChar separator) {
  QStringList pieces = text.split(separator);
  if (pieces.size() > 1 && pieces.last().isEmpty())
    pieces.removeLast();
  return pieces;
}

namespace {
// Surrounding spaces are allowed; any other text that does not parse raises.
int32_t ToInteger(const QString &text) {
  bool ok = false;
  const int32_t v = text.trimmed().toInt(&ok);
  if (!ok)
    throw EGlobeException(QStringLiteral("'%1' is not a valid integer value").arg(text));
  return v;
}

// Keywords compare without case, so POINT, Point and point are alike.
bool Is(const QString &word, const char *keyword) {
  return word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

// The values of a clause between its parentheses.
QStringList ClauseValues(const QString &token) {
  // The first and last characters are dropped, e.g. "(1,2,0)" gives 1, 2 and 0; a token shorter
  // than two characters gives one empty value.
  return SplitAtSeparator(token.size() >= 2 ? token.mid(1, token.size() - 2) : QString(),
                          QLatin1Char(','));
}

bool IsDrawnKind(const QString &word) {
  return Is(word, "point") || Is(word, "region") || Is(word, "line") || Is(word, "pline") ||
         Is(word, "text");
}

// Object kinds that are not drawn but still own an attribute line.
bool IsOtherKind(const QString &word) {
  return Is(word, "arc") || Is(word, "rect") || Is(word, "roundrect") || Is(word, "ellipse") ||
         Is(word, "multipoint") || Is(word, "none");
}
} // namespace

// MapInfo files.

TGlobeMIFReader::~TGlobeMIFReader() {
  if (Active())
    SetActive(false);
}

// Words are split on spaces and tabs only, so "Pen (1,2,0)" has the two tokens Pen and (1,2,0); an
// n past the last word gives an empty string.
QString TGlobeMIFReader::Token(int n) const {
  const qsizetype size = CurrentLine.size();
  qsizetype at = 0;
  for (int word = 0;; ++word) {
    while (at < size &&
           (CurrentLine[at] == QLatin1Char(' ') || CurrentLine[at] == QLatin1Char('\t')))
      ++at;
    if (at >= size)
      return QString();
    const qsizetype start = at;
    while (at < size && CurrentLine[at] != QLatin1Char(' ') && CurrentLine[at] != QLatin1Char('\t'))
      ++at;
    if (word == n)
      return CurrentLine.mid(start, at - start);
  }
}

// Empty lines are skipped; the result is false, with CurrentLine empty, once the file is exhausted
// or there is no MIF reader.
bool TGlobeMIFReader::NextLine() {
  CurrentLine.clear();
  while (MIF) {
    CurrentLine = MIF->ReadLine();
    if (!CurrentLine.isEmpty())
      return true;
    if (MIF->Eof)
      break;
  }
  return false;
}

// Empty attribute lines are returned too, since each line belongs to one object.
bool TGlobeMIFReader::NextRecord() {
  if (!MID || MID->Eof)
    return false;
  CurrentRecord = MID->ReadLine();
  return true;
}

GlobePoint TGlobeMIFReader::TokenPoint(int a, int b) const {
  return DegreesToGlobePoint(StrToExtended(Token(a)), StrToExtended(Token(b)));
}

bool TGlobeMIFReader::ReadHeader(TGlobeMemoryStream &) {
  MIDDelimiter = QStringLiteral("\t");
  MIF->SetBufferSize(16384);
  MIF->Seek(0);
  MIDColumnNames.clear();
  bool columns = false;
  while (NextLine() && !Is(Token(0), "Data")) {
    const QString word = Token(0);
    if (Is(word, "Version"))
      FileVersion = ToInteger(Token(1));
    else if (Is(word, "Delimiter")) {
      // Takes the one character inside the quotes, e.g. "," gives a comma; a token shorter than
      // two characters keeps the tab.
      const QString quoted = Token(1);
      if (quoted.size() >= 2)
        MIDDelimiter = quoted.mid(1, 1);
    } else if (Is(word, "CoordSys"))
      MIFCoordSys = CurrentLine;
    // Lines after Columns are kept as name=type from their first two tokens; the Columns line
    // itself is not, because the flag is set after this step.
    if (columns)
      MIDColumnNames.append(word + QLatin1Char('=') + Token(1));
    if (Is(word, "Columns"))
      columns = true;
  }
  // Only a coordinate system beginning CoordSys Earth Projection 1, is accepted, the comma being
  // part of the third token. CurrentLine now holds that line, which ReadIndexEntry skips as an
  // unknown word.
  CurrentLine = MIFCoordSys;
  if (!Is(Token(1), "Earth") || !Is(Token(2), "Projection") || Token(3) != QStringLiteral("1,"))
    throw EGlobeException(QStringLiteral("MIF Import only supports Lat/Long tables."));
  Index.clear();
  CollectionMembers = 0;
  HeaderRead = true;
  return true;
}

bool TGlobeMIFReader::ReadIndexEntry(TGlobeMemoryStream &, int index) {
  // Scans forward to the next drawn object; the line it stops on stays in CurrentLine.
  for (;;) {
    if (MIF->Eof)
      return false;
    const QString word = Token(0);
    if (IsDrawnKind(word))
      break;
    // Every object owns an attribute line, also those not drawn, so that the
    // titles after them stay paired with their objects.
    if (Is(word, "collection")) {
      // The members of a collection share the collection's single attribute line: its position is
      // kept, the line consumed, and the member count taken from the collection line, where a
      // count that does not parse gives 0.
      CollectionRecord = MID ? MID->Position : 0;
      NextRecord();
      CollectionMembers = std::max(0, Token(1).toInt());
    } else if (IsOtherKind(word)) {
      if (CollectionMembers > 0)
        --CollectionMembers;
      else
        NextRecord();
    }
    NextLine();
  }
  // The index grows in steps of 64, so it may hold up to 64 unused entries past the last object,
  // which ReadMetaDataBytes allows for.
  if (index >= int(Index.size()))
    Index.resize(size_t(index) + 64);
  // E.g. Collection 2 followed by a region and a pline gives both the collection's attribute
  // position, the count going 2, 1, 0; a drawn object outside a collection takes the next
  // attribute line.
  if (CollectionMembers > 0) {
    --CollectionMembers;
    Index[size_t(index)] = {CollectionRecord, MIF->LineStart};
  } else {
    Index[size_t(index)] = {MID ? MID->Position : 0, MIF->LineStart};
    NextRecord();
  }
  return true;
}

void TGlobeMIFReader::ReadPenClause() {
  const QStringList v = ClauseValues(Token(1));
  // A clause with too few values keeps the values it lacks.
  int32_t width = Pen->PenWidth;
  TPenStyle style = Pen->PenStyle;
  TColor colour = Pen->PenColor;
  // A width that does not parse becomes 1, e.g. Pen (x,2,0) gives width 1; a malformed style or
  // colour raises instead.
  if (v.size() > 0) {
    bool ok = false;
    width = v[0].trimmed().toInt(&ok);
    if (!ok)
      width = 1;
  }
  if (v.size() > 1)
    style = MapInfoPenStyle(ToInteger(v[1]));
  if (v.size() > 2)
    colour = MapInfoColor(ToInteger(v[2]));
  // The pen stays set for later objects whose clauses leave it out.
  Pen->Define(colour, style, width, Pixel);
  NextLine();
}

void TGlobeMIFReader::ReadBrushClause() {
  // The values are pattern, foreground and background colour; any left out keep what the previous
  // object left in the brush.
  const QStringList v = ClauseValues(Token(1));
  if (v.size() > 0)
    Brush->SetBrushStyle(MapInfoBrushStyle(ToInteger(v[0])));
  if (v.size() > 1)
    Brush->SetBrushColor(MapInfoColor(ToInteger(v[1])));
  if (v.size() > 2)
    Brush->SetBrushBkColor(MapInfoColor(ToInteger(v[2])));
  NextLine();
}

void TGlobeMIFReader::ReadFontClause() {
  const QString line = CurrentLine.trimmed();
  // Strips the six characters "Font (" and the closing parenthesis: Font ("Arial",0,9,255) gives
  // the name without quotes, a style that is not read, size 9 and colour 255 through MapInfoColor.
  const QStringList v =
      SplitAtSeparator(line.mid(6, std::max<qsizetype>(0, line.size() - 7)), QLatin1Char(','));
  if (v.size() > 0)
    TitleFont->SetFontName(QString(v[0]).remove(QLatin1Char('"')));
  TitleFont->SetFontStyle(0);
  if (v.size() > 2)
    TitleFont->SetFontSize(ToInteger(v[2]));
  if (v.size() > 3)
    TitleFont->SetFontColor(MapInfoColor(ToInteger(v[3])));
  TitleFont->SetFontAngle(0);
  // Angle, Spacing, justify and Label lines after the font are consumed, and the first other line
  // is left in CurrentLine; Angle 45.6 rounds to 46 and is stored as 460.
  while (NextLine()) {
    const QString word = Token(0);
    if (Is(word, "Angle"))
      // Whole degrees in tenths; an absurd angle is held to what the font field keeps.
      TitleFont->SetFontAngle(
          std::clamp(GRound(StrToExtended(Token(1))), -INT32_MAX / 10, INT32_MAX / 10) * 10);
    else if (!Is(word, "Spacing") && !Is(word, "justify") && !Is(word, "Label"))
      break;
  }
}

int32_t TGlobeMIFReader::PolyPresenter(bool polygon) {
  // The first area (or line) presenter of the same look; a line presenter is
  // never taken for an area, nor the other way round.
  for (int i = 0; i < Presenters.Count(); ++i) {
    const TGlobePresenter *p = Presenters.Presenters(i);
    const auto *poly =
        polygon ? static_cast<const TPolyPresenter *>(dynamic_cast<const TPolygonPresenter *>(p))
                : static_cast<const TPolyPresenter *>(dynamic_cast<const TPolylinePresenter *>(p));
    // Pen and brush must both match; otherwise a new presenter copies the current look, and the id
    // from Presenters.Add is returned.
    if (poly && poly->PolyPen.Equals(*Pen) && poly->PolyBrush.Equals(*Brush))
      return poly->PresenterID;
  }
  std::unique_ptr<TGlobePresenter> p;
  if (polygon)
    p = std::make_unique<TPolygonPresenter>(Globe, 0);
  else
    p = std::make_unique<TPolylinePresenter>(Globe, 0);
  auto *poly = static_cast<TPolyPresenter *>(p.get());
  poly->PolyPen.CopyFrom(*Pen);
  poly->PolyBrush.CopyFrom(*Brush);
  return Presenters.Add(p);
}

int32_t TGlobeMIFReader::PointPresenter(bool withTitleFont) {
  // A result of 0 means nothing matched. The title font takes part in the match only for texts,
  // though a new presenter always copies it.
  const int32_t id = TPointPresenter::FindMatching(
      Presenters, Pen.get(), Brush.get(), PointFont.get(),
      withTitleFont ? TitleFont.get() : nullptr, ppCircle, Pixel, 6, QString());
  if (id != 0)
    return id;
  auto point = std::make_unique<TPointPresenter>(Globe, 0);
  point->PointPen.CopyFrom(*Pen);
  point->PointBrush.CopyFrom(*Brush);
  point->PointFont.CopyFrom(*PointFont);
  point->TitleFont.CopyFrom(*TitleFont);
  std::unique_ptr<TGlobePresenter> p(std::move(point));
  return Presenters.Add(p);
}

TGlobeObject *TGlobeMIFReader::ReadObject(int index, bool isNew) {
  if (!MIF || index < 0 || index >= int(Index.size()))
    return nullptr;
  const TEntry entry = Index[size_t(index)];
  // Indexing goes on from where this read leaves the graphic file, but the
  // attribute file stays where indexing left it: a text takes no attribute
  // line here, and must not hand its own to the next object.
  struct TRestore {
    TGlobeTextReader *Reader;
    int32_t Position;
    bool Eof;
    ~TRestore() {
      if (Reader) {
        Reader->Seek(Position);
        Reader->Eof = Eof;
      }
    }
  } restore{MID.get(), MID ? MID->Position : 0, MID ? MID->Eof : true};
  MIF->Seek(entry.MIFPosition);
  if (MID)
    MID->Seek(entry.MIDPosition);
  NextLine();
  const QString kind = Token(0).toLower();
  // Kinds that are not drawn give null.
  if (!IsDrawnKind(kind))
    return nullptr;
  auto object = std::make_unique<TGeoDataObject>(this);
  // Each point is one line whose first two tokens are the coordinates; readSections reads, for
  // each section, a line with its point count and then its points.
  auto readChain = [&](int chainIndex, int32_t count) {
    TPointStore *chain = object->Chains.Chain(chainIndex);
    for (int32_t k = 0; k < count; ++k) {
      NextLine();
      chain->AddPoint(TokenPoint(0, 1));
    }
  };
  auto readSections = [&](int32_t sections) {
    for (int32_t s = 0; s < sections; ++s) {
      NextLine();
      readChain(s, ToInteger(Token(0)));
    }
  };
  // An object with no attribute line left, or no attribute file at all, takes the fallback title.
  auto takeTitle = [&](const char *fallback) {
    if (NextRecord())
      object->Title = CurrentRecord;
    else
      object->Title = QString::fromLatin1(fallback);
  };
  if (kind == QLatin1String("point")) {
    object->SetCentroid(TokenPoint(1, 2));
    takeTitle("");
    if (isNew) {
      NextLine(); // the symbol clause is not read
      object->PresenterID = PointPresenter(false);
    }
  } else if (kind == QLatin1String("line")) {
    TPointStore *chain = object->Chains.Chain(0);
    chain->AddPoint(TokenPoint(1, 2));
    chain->AddPoint(TokenPoint(3, 4));
    takeTitle("New Polyline");
    // Clause lines are read only for a new object; otherwise the object is returned without a
    // presenter id from this read.
    if (isNew) {
      NextLine();
      if (Is(Token(0), "Pen"))
        ReadPenClause();
      object->PresenterID = PolyPresenter(false);
    }
  } else if (kind == QLatin1String("region")) {
    readSections(ToInteger(Token(1)));
    object->State |= osClosed;
    takeTitle("New Polygon");
    if (isNew) {
      NextLine();
      // Pen, Brush and Center lines may come in any order; the first other line ends them.
      for (;;) {
        if (Is(Token(0), "Pen"))
          ReadPenClause();
        else if (Is(Token(0), "Brush"))
          ReadBrushClause();
        else if (Is(Token(0), "Center"))
          NextLine();
        else
          break;
      }
      object->PresenterID = PolyPresenter(true);
    }
  } else if (kind == QLatin1String("pline")) {
    const QString second = Token(1);
    // Version 1 writes Pline n. Version 300 has three forms: a bare Pline with the count on the
    // next line, Pline Multiple k with k sections, or Pline n. Any other version gives the section
    // count as the second token.
    if (FileVersion == 1) {
      readChain(0, ToInteger(second));
    } else if (FileVersion == 300) {
      if (second.isEmpty()) {
        NextLine();
        readChain(0, ToInteger(Token(0)));
      } else if (Is(second, "Multiple")) {
        readSections(ToInteger(Token(2)));
      } else {
        readChain(0, ToInteger(second));
      }
    } else {
      readSections(ToInteger(second));
    }
    takeTitle("New Polyline");
    if (isNew) {
      NextLine();
      for (;;) {
        if (Is(Token(0), "Pen"))
          ReadPenClause();
        else if (Is(Token(0), "Smooth"))
          NextLine();
        else
          break;
      }
      // The brush is reset so that a polyline's presenter does not match on a brush left by an
      // earlier region.
      Brush->Define(0, bsSolid);
      object->PresenterID = PolyPresenter(false);
    }
  } else { // text
    // The text's string is on the next line, with quotes removed and each \n written as a space;
    // the line after it holds two corners of its box.
    NextLine();
    object->Title = CurrentLine.trimmed()
                        .remove(QLatin1Char('"'))
                        .replace(QStringLiteral("\\n"), QStringLiteral(" "));
    NextLine();
    const GlobePoint first = TokenPoint(0, 1), second = TokenPoint(2, 3);
    object->SetCentroid(first);
    if (isNew) {
      NextLine();
      if (Is(Token(0), "Font"))
        ReadFontClause();
      TitleFont->SetFontUnit(Meter);
      // The title height is the gap between the corners' Latitude values, negated, with the unit
      // set to Meter; e.g. corners at 100 and 40 give -60.
      TitleFont->SetFontSize(
          -int32_t(std::llabs(int64_t(first.Latitude) - int64_t(second.Latitude))));
      // Pen, brush and point font get fixed values, so texts differ only in their title font when
      // presenters are matched.
      Pen->Define(0, psSolid, 1, Pixel);
      Brush->Define(0, bsSolid);
      PointFont->Define(QStringLiteral("Arial"), 0, 0, 0, Pixel, 9);
      object->PresenterID = PointPresenter(true);
    }
  }
  return object.release();
}

// Returns false for an empty name or a missing file. The metadata file is tried before the MIF
// file is opened. The attribute file has the same folder and base name with .MID, and when it is
// absent, titles fall back.
bool TGlobeMIFReader::Open() {
  if (FileName.isEmpty() || !QFileInfo(FileName).isFile())
    return false;
  Pen = std::make_unique<TGlobePen>();
  Brush = std::make_unique<TGlobeBrush>();
  PointFont = std::make_unique<TGlobeFont>();
  TitleFont = std::make_unique<TGlobeFont>();
  Name = QFileInfo(FileName).fileName();
  IndexLoaded = HeaderRead = IndexComplete = false;
  Index.clear();
  try {
    LoadMetaData();
    MIF = std::make_unique<TGlobeTextReader>(FileName);
    const QString attributes =
        ResolvePath(QFileInfo(FileName).path() + QLatin1Char('/') +
                    QFileInfo(FileName).completeBaseName() + QStringLiteral(".MID"));
    if (QFileInfo(attributes).isFile())
      MID = std::make_unique<TGlobeTextReader>(attributes);
    // IndexComplete is set only when metadata is saved, so Close writes it again; the failure path
    // clears it first so a partial index is not written.
    if (!IndexLoaded) {
      BuildIndex(MIF->DataStream());
      if (Globe->SaveMetaDataLocation != smdDiscard) {
        IndexComplete = true;
        SaveMetaData();
      }
    } else {
      IndexComplete = true;
    }
  } catch (...) {
    IndexComplete = false;
    Close();
    throw;
  }
  TGlobeObjectSource::Open();
  return true;
}

bool TGlobeMIFReader::Close() {
  if (IndexComplete && Globe->SaveMetaDataLocation != smdDiscard)
    SaveMetaData();
  IndexComplete = false;
  SetCount(0);
  Index.clear();
  MIDColumnNames.clear();
  MIF.reset();
  MID.reset();
  Pen.reset();
  Brush.reset();
  PointFont.reset();
  TitleFont.reset();
  Presenters.Clear();
  return TGlobeObjectSource::Close();
}

// Layout: 259 as a small int, the body, version, title column, delimiter, at most 255 characters
// of the coordinate system line, the column names, and the index with its padding, 8 bytes per
// entry.
QByteArray TGlobeMIFReader::MetaDataBytes() {
  TGlobeStreamWriter w;
  w.WriteSmallInt(259);
  SaveMetaDataBody(w);
  w.WriteInteger(FileVersion);
  w.WriteInteger(TitleColumn);
  w.WriteShortString(MIDDelimiter);
  w.WriteShortString(MIFCoordSys.left(255));
  w.WriteInteger(int32_t(MIDColumnNames.size()));
  for (const QString &c : MIDColumnNames)
    w.WriteShortString(c);
  w.WriteInteger(int32_t(Index.size()));
  for (const TEntry &e : Index) {
    w.WriteInteger(e.MIFPosition);
    w.WriteInteger(e.MIDPosition);
  }
  return w.Bytes;
}

void TGlobeMIFReader::SaveMetaData() {
  WriteMetaDataFile(MetaDataBytes());
}

void TGlobeMIFReader::ReadMetaDataBytes(const QByteArray &bytes) {
  TGlobeMemoryStream stream(bytes);
  TGlobeStreamReader r(stream);
  try {
    // Values are read into locals and assigned only after the whole file has read; on failure
    // count, presenters and index are cleared and the exception passes on.
    if (r.ReadSmallInt() != 259)
      throw EGlobeException(QStringLiteral("Not a MapInfo metadata file"));
    LoadMetaDataBody(r);
    const int32_t version = r.ReadInteger();
    const int32_t column = r.ReadInteger();
    const QString delimiter = r.ReadShortString();
    const QString coordSys = r.ReadShortString();
    const int32_t columns = r.ReadInteger();
    if (columns < 0)
      throw EGlobeException(QStringLiteral("Damaged column list"));
    // At least one byte per column name must remain.
    r.RequireBytes(columns);
    QStringList names;
    for (int32_t c = 0; c < columns; ++c)
      names.append(r.ReadShortString());
    const int32_t n = r.ReadInteger();
    // The index may run up to one growth step past the objects.
    if (n < Count() || n > Count() + 64)
      throw EGlobeException(
          QStringLiteral("Index size %1 does not match %2 entries").arg(n).arg(Count()));
    r.RequireBytes(int64_t(n) * 8);
    std::vector<TEntry> index(static_cast<size_t>(n));
    for (TEntry &e : index) {
      e.MIFPosition = r.ReadInteger();
      e.MIDPosition = r.ReadInteger();
    }
    FileVersion = version;
    TitleColumn = column;
    MIDDelimiter = delimiter;
    MIFCoordSys = coordSys;
    MIDColumnNames = names;
    Index = std::move(index);
  } catch (...) {
    SetCount(0);
    Presenters.Clear();
    Index.clear();
    throw;
  }
}

void TGlobeMIFReader::LoadMetaData() {
  IndexLoaded = ReadMetaDataFile([this](const QByteArray &bytes) { ReadMetaDataBytes(bytes); });
}

// A null element changes nothing; missing attributes keep the current values, and a malformed
// TitleColumn raises.
void TGlobeMIFReader::LoadEnvironment(const TGXML_Element *e) {
  if (!e)
    return;
  MIFCoordSys = AttributeValue(e, QStringLiteral("MIFCoordSys"), MIFCoordSys);
  MIDDelimiter = AttributeValue(e, QStringLiteral("MIDDelimiter"), MIDDelimiter);
  TitleColumn = AttributeInt(e, QStringLiteral("TitleColumn"), TitleColumn);
  TGlobeFileReader::LoadEnvironment(e);
}

// The three settings are added to the element the base class builds.
std::unique_ptr<TGXML_Element> TGlobeMIFReader::SaveEnvironment() const {
  auto e = TGlobeFileReader::SaveEnvironment();
  e->AddAttribute(QStringLiteral("MIFCoordSys"), MIFCoordSys);
  e->AddAttribute(QStringLiteral("MIDDelimiter"), MIDDelimiter);
  e->AddIntAttribute(QStringLiteral("TitleColumn"), TitleColumn);
  return e;
}

namespace {
TGlobeRoot *MakeMapInfoReader(void *owner, int) {
  return new TGlobeMIFReader(static_cast<TCustomGlobe4 *>(owner));
}
} // namespace

// Also ties the .MIF extension to this reader by its class name.
void RegisterMapInfoClasses() {
  RegisterGlobeClass("TGlobeMIFReader", TGlobeClassFamily::ObjectSource, &MakeMapInfoReader);
  RegisterLayerFileReader(QStringLiteral(".MIF"), QStringLiteral("TGlobeMIFReader"));
}
