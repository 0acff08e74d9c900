/*
 * Moves a panel's object towards a target and its clip offset the opposite way, then disables
 * itself on arrival.
 */
#include "engine/ui/SpringPanel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Panel.h"

namespace engine {

SpringPanel& SpringPanel::Begin(GameObject& go, const vec3& target, float strength) {
  SpringPanel* s = go.GetComponent<SpringPanel>();
  if (!s) s = &go.AddComponent<SpringPanel>();
  s->target = target;
  s->strength = strength;
  s->SetEnabled(true);
  return *s;
}

void SpringPanel::Update() {
  const vec3 from = transform().localPosition();
  const float dt = Time::unscaledDeltaTime();
  // Equal time closes an equal share whatever the frame rate: at strength 10, 0.1 seconds closes
  // 63%.
  vec3 to = from + (target - from) * (1.f - std::exp(-strength * dt));
  const bool arrived = glm::length(target - to) < 0.01f;
  if (arrived) to = target;
  transform().SetLocalPosition(to);
  if (Panel* p = GetComponent<Panel>()) p->clipOffset -= vec2(to - from);
  if (!arrived) return;
  // Disabled before the event, so a handler may call Begin again.
  SetEnabled(false);
  onFinished.Raise();
}

}  // namespace engine
