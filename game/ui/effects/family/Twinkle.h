#pragma once
// Blinks a sprite between two sprite names every `interval` seconds (a lamp that flashes).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Sprite;
}

class SpecialEffectTwinkle : public engine::Behaviour {
 public:
  engine::Ref<engine::Sprite> sprite;  // the sprite on the same object unless set
  std::string normalSpriteName;
  std::string twinkleSpriteName;
  float interval = 0.3f;  // seconds
  float hastime = 0.f;    // seconds since the last switch

  void Update() override;
};
