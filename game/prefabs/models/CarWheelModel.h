#pragma once
// A road wheel by code: a tyre turned from its section (tread, rounded shoulders,
// sidewalls down to the bead), a dished rim with spokes and a hub, in one submesh coloured
// by vertex. The wheel's axle is x, its centre the origin; it stays within the given
// radius and within width/2 of its centre plane, as the arches assume.
#include <memory>

#include "engine/render/Mesh.h"

struct WheelLook {
  float radius = 0.34f;    // m: the tyre's outer radius (the physics wheel's)
  float width = 0.26f;     // m: tread width
  float rimShare = 0.66f;  // rim radius / tyre radius
  int spokes = 5;          // 3..12
  float rimShade = 0.8f;   // 0..1 brightness of the rim
  int segments = 20;       // round the tyre, >= 8
  bool left = true;        // the rim faces -x (left wheels) or +x
  bool plain = false;      // a few facets and a flat hub cap, for cars seen from afar
};

class CarWheelModel {
 public:
  static std::shared_ptr<engine::Mesh> Build(const WheelLook& look, const std::string& name);
};
