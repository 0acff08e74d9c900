/*
 * Switches one light between closed and open: the state is set first, then the lamps, then the
 * height of its own transform. Listeners run last, so one that reads the light finds it already
 * open.
 */
#include "traffic/TrafficLight.h"

#include "engine/core/GameObject.h"

using namespace engine;

namespace {
void Show(const Ref<GameObject>& lamp, bool on) {
  if (GameObject* g = lamp.get()) g->SetActive(on);
}
}  // namespace

// Only x and z come from the anchor; without one the light keeps its own.
void TrafficLight::MoveTo(float height) {
  const GameObject* anchor = thisCollider.get();
  vec3 base = anchor ? anchor->transform().position() : transform().position();
  targetPosition = vec3(base.x, height, base.z);
  transform().SetPosition(targetPosition);
}

void TrafficLight::CloseRoad() {
  roadCurrentState = RoadCurrentState::OFF;
  Show(lightRed, true);
  Show(lightGreen, false);
  MoveTo(0.f);
}

void TrafficLight::OpenRoad() {
  roadCurrentState = RoadCurrentState::ON;
  Show(lightRed, false);
  Show(lightGreen, true);
  MoveTo(kOpenHeight);
  if (OnOpenRoad.Empty()) return;
  // Take the list first: a woken car may register again for the next opening.
  VoidEvent listeners = OnOpenRoad;
  OnOpenRoad.Clear();
  listeners.Raise();
}
