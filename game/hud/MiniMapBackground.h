#pragma once
// The black disc behind the circular small map: a fan of IntSements triangles of radius
// MapSize / 2 round the widget's centre, so the map's edge shows dark where the picture ends.
#include "engine/ui/Widget.h"

class MiniMapBackground : public engine::Widget {
 public:
  float MapSize = 120.f;  // units, the disc's diameter
  int IntSements = 60;    // triangles of the fan

  MiniMapBackground() { SetSize(engine::vec2(MapSize)); }

 protected:
  void OnFill(engine::WidgetGeometry& geometry, float pixelsPerUnit) override;
};
