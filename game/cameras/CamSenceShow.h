#pragma once
// Slides its object from one position to another over durationTime seconds, after every
// per-frame update (a light sweeping the stage, a prop rolling in).
#include "engine/core/Component.h"
#include "engine/math/Mathf.h"

class CamSenceShow : public engine::Behaviour {
 public:
  float durationTime = 1.f;  // seconds
  engine::vec3 fromPosition{0.f};
  engine::vec3 toPosition{0.f};
  float time = 0.f;  // 0..1 progress

  void LateUpdate() override;
};
