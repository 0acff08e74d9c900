#pragma once
// Fades a widget in (or out) once: StartAlphaChange switches its object on and moves the
// alpha from fromAlpha towards toAlpha at `speed` alpha per second; when the run is over the
// object is switched off again if IsHideAfter is set (a "+1" that appears and goes).
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Widget;
}

class SpecialEffectAlpha : public engine::Behaviour {
 public:
  float fromAlpha = 0.2f;
  float toAlpha = 1.f;
  float speed = 10.f;  // alpha per second; the run lasts 1 / speed seconds at least
  bool IsHideAfter = false;
  float time = std::numeric_limits<float>::max();  // of the run; the largest float when idle
  engine::Ref<engine::Widget> widget;

  void StartAlphaChange();
  bool isRunning() const { return time < 1.f; }
  void Update() override;
};
