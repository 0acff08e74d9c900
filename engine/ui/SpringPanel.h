#pragma once
// Eases a panel's object to a target position (a scroll view's spring back, a list
// scrolled to its selected item), moving the panel's clip offset the other way so the
// window stays put while the content slides. Each frame it closes the fraction
// 1 - exp(-strength x frame time) of the gap; within 0.01 units it arrives, snaps and
// raises onFinished.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Mathf.h"

namespace engine {

class SpringPanel final : public Behaviour {
 public:
  vec3 target{0.f};
  float strength = 10.f;  // per second
  Event<> onFinished;

  // Starts (or redirects) the spring on the object, which must carry a Panel.
  static SpringPanel& Begin(GameObject& panelObject, const vec3& target, float strength);
  bool moving() const { return enabled(); }
  void Update() override;
};

}  // namespace engine
