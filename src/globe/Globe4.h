#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

// The globe control of the Sundial and Location pages. This holds what the main
// window's start-up gives a globe: its environment file, its layers (each the map
// file it was opened from, or none for an empty layer), its point presenters and
// its projection settings. Drawing the layers is the globe library's.
class TGlobe4 : public QWidget {
public:
  explicit TGlobe4(QWidget *parent = nullptr);

  struct TLayer {
    QString FileName; // as given; empty for a layer made without a file
    bool Animated = false;
  };

  struct TProjection {
    QString ProjectionClass = QStringLiteral("TSphericalPrj");
    double Altitude = 0;
    double ScaleFactor = 0;
    double CentreLongitude = 0; // degrees, east positive
    double CentreLatitude = 0;  // degrees, north positive
  };

  // Empties the environment file name and the layer store.
  void Clear();
  // Appends a layer and returns its index in the layer store.
  int AddLayer(const TLayer &layer);
  void AddPresenter(int presenterId) { PresenterIds.push_back(presenterId); }

  QString EnvironmentFile;
  std::vector<TLayer> Layers;
  std::vector<int> PresenterIds;
  TProjection Projection;

protected:
  void paintEvent(QPaintEvent *event) override;
};
