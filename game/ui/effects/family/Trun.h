#pragma once
// Turns an object about its z axis without end (rays behind a reward, a loading wheel).
#include "engine/core/Component.h"

enum class TrunDirection { AntiClockwise = -1, Clockwise = 1 };

class SpecialEffectTrun : public engine::Behaviour {
 public:
  float trunSpeed = 5.f;  // degrees per second
  TrunDirection trunDirection = TrunDirection::Clockwise;

  void Update() override;
};
