#pragma once
// Replaces the object's mesh with one flat quad "MiniMap" of length x width units, centred
// on the object, facing -z, with the whole texture on it (the map picture under the car's
// marker). Done once, when the object is created.
#include "engine/core/Component.h"

class LogoMain : public engine::Behaviour {
 public:
  float length = 100.f;  // units along x
  float width = 100.f;   // units along y

  void Awake() override;
};
