#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// A small reader of the globe's layer files, written apart from the globe's
// own so that a fault shared by the file generator and the program's reader
// does not pass unnoticed. It reads the whole file in order and reports the
// first place where the bytes do not follow the layout.
struct LyrPoint {
  int32_t Longitude = 0, Latitude = 0;
};

struct LyrPresenter {
  QString Class;
  int32_t Id = 0;
  QString Name;
  uint8_t TitleAlignment = 0;
  uint8_t FontUnit = 0;
  int16_t FontSize = 0;
  QString FontName;
  uint32_t FillColor = 0; // brush colour (polygon) or point brush colour
  uint8_t BrushStyle = 0;
  uint8_t PointType = 0;
  int32_t PointSize = 0;
};

struct LyrObject {
  uint16_t Mask = 0;
  QString Title;
  int16_t PresenterId = 0;
  std::vector<std::vector<LyrPoint>> Chains; // empty for a single-point object
  LyrPoint Centroid;                         // the point of a single-point object
};

struct LyrFile {
  uint16_t Version = 0;
  int32_t Bounds[4] = {0, 0, 0, 0};
  std::vector<LyrPresenter> Presenters;
  std::vector<LyrObject> Objects;
  // Counts of the encodings met, so a test can tell which paths a file exercised.
  int DeltaChains = 0, PlainChains = 0, Escapes = 0, MultiChainObjects = 0;
  QString Error; // empty when the whole file was read and nothing was left over
};

LyrFile ReadLyrFile(const QByteArray &bytes);
