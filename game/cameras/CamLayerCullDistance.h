#pragma once
// Per-layer drawing distances of the main camera, shortened on weaker devices.
#include <array>

#include "engine/core/Component.h"

class CamLayerCullDistance : public engine::Behaviour {
 public:
  float commonDistance = 500.f;        // metres
  std::array<float, 32> distances{};   // metres per layer; 0 draws to the far plane

  CamLayerCullDistance();
  // Every layer at commonDistance.
  void Reset();
  // The distances scaled for a graphics quality level (1 worst .. 4 high).
  static std::array<float, 32> ForQuality(const std::array<float, 32>& distances, int qualityLevel);

  void Start() override;
};
