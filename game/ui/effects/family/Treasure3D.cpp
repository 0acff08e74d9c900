/*
 * Flies existing objects along quadratic curves on one shared clock that counts flights, not
 * seconds. Both start methods end in startUpEffectLocal, which fixes a start and a control point
 * per object, under the same index as in systemReturns, and resets the clock. LateUpdate places
 * the objects from these until EndTime, then hides them.
 */
#include "ui/effects/family/Treasure3D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/UIRoot.h"

void SpecialEffectTreasure3D::Awake() {
  for (const auto& s : systemReturns) {
    if (engine::GameObject* o = s.get()) o->SetActive(false);
  }
}

engine::vec3 SpecialEffectTreasure3D::ControlPoint(const engine::vec3& start, const engine::vec3& end,
                                                   float distanceRatio, float heightRatio) {
  const engine::vec3 way = end - start;
  const float d = glm::length(way);
  // With no distance there is no direction to divide out, so the start serves as control point.
  if (d <= 0.f) return start;
  const engine::vec3 dir = way / d;
  // The side leans between the way and straight up: a flight along +x gives about (0.71, 0.71, 0).
  // The tiny z keeps normalize from getting a zero vector when the way points straight down.
  const engine::vec3 side = glm::normalize(dir + engine::vec3(0.f, 1.f, 0.f) + engine::vec3(0.f, 0.f, 1e-6f));
  return start + dir * d * distanceRatio + side * d * heightRatio;
}

engine::vec3 SpecialEffectTreasure3D::Bezier(const engine::vec3& a, const engine::vec3& c, const engine::vec3& b,
                                             float u) {
  return (1.f - u) * (1.f - u) * a + 2.f * u * (1.f - u) * c + u * u * b;
}

void SpecialEffectTreasure3D::startUpEffect(const engine::vec2& screenPosition) {
  const engine::UIRoot* root = engine::UIRoot::Of(*this);
  const engine::vec2 ui = root ? root->ScreenToUi(screenPosition) : screenPosition;
  const engine::Transform* rootTransform = root ? &root->transform() : nullptr;
  const engine::vec3 world =
      rootTransform ? rootTransform->TransformPoint(engine::vec3(ui, 0.f)) : engine::vec3(ui, 0.f);
  startUpEffectLocal(transform().InverseTransformPoint(world));
}

void SpecialEffectTreasure3D::startUpEffectLocal(const engine::vec3& position) {
  brithPosition = position;
  // Read again at each start, so a target that has moved is followed; with no target, endPosition
  // stays as set.
  if (const engine::Transform* end = tran_EndPosition.get())
    endPosition = transform().InverseTransformPoint(end->position());
  // EndTime is computed from this count: 4 objects finish at 1.6.
  systemReturnLength = static_cast<int>(systemReturns.size());
  returnBrithPositions.clear();
  returnCenter.clear();
  for (const auto& s : systemReturns) {
    const engine::vec2 disc = engine::Random::insideUnitCircle() * brithRange;
    const engine::vec3 start = brithPosition + engine::vec3(disc, 0.f);
    const float r1 = engine::Random::value(), r2 = engine::Random::value();
    returnBrithPositions.push_back(start);
    // The bend lies 0 to 0.6 along the way and up to one whole distance to either side.
    returnCenter.push_back(ControlPoint(start, endPosition, 0.6f * r1, (r2 - 0.5f) * 2.f));
    if (engine::GameObject* o = s.get()) {
      o->transform().SetLocalPosition(start);
      o->SetActive(true);
    }
  }
  time = 0.f;
}

void SpecialEffectTreasure3D::LateUpdate() {
  if (time >= EndTime()) return;
  time += returnTime > 0.f ? engine::Time::deltaTime() / returnTime : EndTime();
  const bool done = time >= EndTime();
  for (size_t i = 0; i < systemReturns.size() && i < returnCenter.size(); ++i) {
    engine::GameObject* o = systemReturns[i].get();
    if (!o) continue;
    if (done) {
      o->SetActive(false);
      continue;
    }
    // Object 2 starts 0.3 late, so at time 1 its u is 0.7. The clamp holds it at its start before
    // its turn and at the end after landing.
    const float u = std::clamp(time - kStagger * static_cast<float>(i), 0.f, 1.f);
    o->transform().SetLocalPosition(Bezier(returnBrithPositions[i], returnCenter[i], endPosition, u));
  }
}
