#pragma once

// Layers draw the objects of one source: what is visible, tiny or in zoom
// range, which presenter draws it, titles, and giving way to the user on long
// passes. The layer store stacks them, finds the object under a point, keeps the
// selection and holds the globe's global presenters.

#include "globe/objects/ObjectSource.h"

class TGlobeLayerStore;

class TGlobeLayer : public TGlobeENVPersistent {
public:
  // The layer adds itself to its globe's layer store.
  explicit TGlobeLayer(TCustomGlobe4 *globe);
  ~TGlobeLayer() override;
  QString ClassTypeName() const override { return QStringLiteral("TGlobeLayer"); }
  void LoadEnvironment(const TGXML_Element *element) override;
  std::unique_ptr<TGXML_Element> SaveEnvironment() const override;

  void Reset();
  void Render();
  void DrawTitle(TGlobeObject *object, TGlobePresenter *presenter);
  void Notify(int event, TGlobeObject *object);
  bool IsVisibleAtZoom() const;
  TGlobeObject *ObjectAtGlobePoint(const GlobePoint &point);
  TGlobeObject *ObjectAtScreenPoint(int x, int y);
  TGlobeObject *FindObjectByTitle(const QString &title, TGlobeObject *after = nullptr);
  TGlobeObject *FindObjectByID(int32_t id);
  int SelectedCount();
  TGlobePresenter *FindPresenter(int32_t id) const;
  GRect GetBounds();
  // The state used for drawing one entry (see the drawing pass).
  TGlobeObjectStateSet ObjectStateAt(int index);

  void SetEnabled(bool v) { SetFlag(Enabled, v); }
  void SetVisible(bool v) { SetFlag(Visible, v); }
  void SetAnimated(bool v) { SetFlag(Animated, v); }
  void SetShowTitles(bool v) { SetFlag(ShowTitles, v); }
  void SetNoInterrupt(bool v) { SetFlag(NoInterrupt, v); }
  void SetZoomMin(int32_t v) {
    if (v != ZoomMin) {
      ZoomMin = v;
      Modified = true;
    }
  }
  void SetZoomMax(int32_t v) {
    if (v != ZoomMax) {
      ZoomMax = v;
      Modified = true;
    }
  }
  void SetZoomUnits(TGlobeUnitTypes unit);
  QString Name() const;
  void SetName(const QString &name);
  int Index() const;
  void SetIndex(int index);
  // Takes a source made with new (or nullptr); the source frees itself when its
  // last layer leaves it.
  void SetSource(TGlobeObjectSource *source);
  TGlobeObjectSource *Source();
  TGlobeObjectSource *SourceIfAny() const { return ObjectSource; }
  // The source is being destroyed: the layer only lets go of it.
  void ForgetSource(TGlobeObjectSource *source) {
    if (ObjectSource == source)
      ObjectSource = nullptr;
  }
  void CopyFrom(const TGlobeLayer &source);

  TCustomGlobe4 *Globe;
  TGlobeLayerStore *LayerStore = nullptr;
  TGlobePresenterStore Presenters;
  bool Animated = false, Enabled = true, ShowTitles = true, Visible = true, NoInterrupt = false;
  int32_t ZoomMin = 0, ZoomMax = 0;
  TGlobeUnitTypes ZoomUnits = NauticalMile;
  bool Modified = false;
  int32_t LayerColorAdjustPercent = 0;
  TColor LayerColorAdjustTarget = 0x808080;

private:
  void SetFlag(bool &flag, bool value);
  QString StoredName;
  TGlobeObjectSource *ObjectSource = nullptr;
};

class TGlobeLayerStore : public TGlobeENVPersistent {
public:
  explicit TGlobeLayerStore(TCustomGlobe4 *globe);
  // The global point presenter -1 and poly presenter -2.
  void AddDefaultPresenters();
  ~TGlobeLayerStore() override;
  QString ClassTypeName() const override { return QStringLiteral("TGlobeLayerStore"); }
  void LoadEnvironment(const TGXML_Element *element) override;
  std::unique_ptr<TGXML_Element> SaveEnvironment() const override;

  // Raises "TGlobe4.GetLayer: Bad layer index %d".
  TGlobeLayer *Layers(int i) const;
  int Count() const { return int(List.size()); }
  GRect GetBounds();
  void SetCount(int n);
  int SelectedCount();
  TGlobeObject *Selected(int n);
  void SelectObject(TGlobeObject *object);
  void AddLayer(TGlobeLayer *layer);
  void RemoveLayer(TGlobeLayer *layer);
  void DeleteLayer(TGlobeLayer *layer);
  void MoveLayer(int from, int to);
  void Clear() { SetCount(0); }
  int IndexOf(const TGlobeLayer *layer) const;
  int IndexOfName(const QString &name) const;
  TGlobeLayer *LayerByName(const QString &name) const;
  TGlobeObject *ObjectAtGlobePoint(const GlobePoint &point);
  TGlobeObject *ObjectAtScreenPoint(int x, int y);
  TGlobeObject *FindObjectByTitle(const QString &title, TGlobeObject *after = nullptr);
  TGlobeObject *FindObjectByID(int32_t id);
  void RenderLayers(bool animated);
  // Forgets an object the selection remembers (it is being freed).
  void ForgetObject(const TGlobeObject *object) {
    if (LastSelected == object)
      LastSelected = nullptr;
  }

  TCustomGlobe4 *Globe;
  TGlobePresenterStore GlobalPresenters;

private:
  std::vector<TGlobeLayer *> List; // owned; index 0 is the bottom layer
  const TGlobeObject *LastSelected = nullptr;
};

void RegisterLayerClasses();
