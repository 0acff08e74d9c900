/*
 * Plays a burst in two phases on one clock, time: below 1 the points spread, from 1 to 2 they
 * gather, and from 2 on the effect is idle. Awake makes the points once and each burst reuses
 * them. startUpEffect draws the random offsets and sizes and resets the clock; Update then turns
 * the clock into an eased weight for Spread or Gather.
 */
#include "ui/effects/family/Treasure2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Widget.h"

namespace {
constexpr float kHalfPi = 1.5707963f;

void SetAlpha(engine::GameObject& o, float alpha) {
  if (auto* w = o.GetComponent<engine::Widget>()) w->SetAlpha(alpha);
}
}  // namespace

void SpecialEffectTreasure2D::Awake() {
  if (lightPoint.build) {
    for (int i = 0; i < lightCount; ++i) {
      engine::GameObject* p =
          engine::Instantiate(lightPoint, engine::vec3(0.f), engine::Quaternion::identity, &transform());
      // Leaves only the loop, so the HideAll below still hides the aperture and the points already
      // made.
      if (!p) break;
      p->SetActive(false);
      lightPoints.emplace_back(p);
    }
  }
  HideAll();
}

void SpecialEffectTreasure2D::HideAll() {
  for (const auto& p : lightPoints) {
    if (engine::GameObject* o = p.get()) o->SetActive(false);
  }
  if (engine::GameObject* a = aperture.get()) a->SetActive(false);
}

void SpecialEffectTreasure2D::startUpEffect(const engine::vec3& position) {
  // Update disables the component when a burst ends, so it has to be enabled again for the clock
  // to run.
  SetEnabled(true);
  brithPosition = position + engine::vec3(0.f, 150.f, 0.f);
  if (engine::GameObject* a = aperture.get()) {
    a->transform().SetLocalPosition(brithPosition);
    a->transform().SetLocalScale(engine::vec3(0.f));
    a->SetActive(true);
  }
  offsets.clear();
  scales.clear();
  for (const auto& p : lightPoints) {
    engine::GameObject* o = p.get();
    if (!o) continue;
    o->transform().SetLocalRotation(
        engine::Quaternion::Euler(engine::vec3(0.f, 0.f, engine::Random::Range(0.f, 360.f))));
    SetAlpha(*o, engine::Random::Range(minAlpha, maxAlpha));
    offsets.emplace_back(engine::Random::insideUnitCircle() * circleRange, 0.f);
    scales.push_back(engine::Random::Range(minScale, maxScale));
    o->transform().SetLocalPosition(brithPosition);
    o->transform().SetLocalScale(engine::vec3(0.f));
    o->SetActive(true);
  }
  // Also sends a burst still under way back to its first phase.
  time = 0.f;
}

void SpecialEffectTreasure2D::Spread(float a) {
  for (size_t i = 0; i < lightPoints.size() && i < offsets.size(); ++i) {
    engine::GameObject* o = lightPoints[i].get();
    if (!o) continue;
    // At a = 0.5 a point with scale 2 is shown at 0.8, halfway to its offset.
    o->transform().SetLocalScale(engine::vec3(a * 0.8f * scales[i]));
    o->transform().SetLocalPosition(brithPosition + a * offsets[i]);
  }
  if (engine::GameObject* ap = aperture.get()) {
    ap->transform().SetLocalScale(engine::vec3(a));
    SetAlpha(*ap, 1.f - a);
  }
}

// At a = 0 a point is at its full offset from the birth spot; at a = 1 it is at endPosition with
// scale 0.
void SpecialEffectTreasure2D::Gather(float a) {
  for (size_t i = 0; i < lightPoints.size() && i < offsets.size(); ++i) {
    engine::GameObject* o = lightPoints[i].get();
    if (!o) continue;
    o->transform().SetLocalScale(engine::vec3(scales[i] * (1.f - a)));
    const engine::vec3 spread = brithPosition + offsets[i];
    o->transform().SetLocalPosition(spread + (endPosition - spread) * a);
  }
}

void SpecialEffectTreasure2D::Update() {
  if (time >= 2.f) return;
  const float dt = engine::Time::deltaTime();
  if (time < 1.f) {
    time += timeSpread > 0.f ? dt / timeSpread : 1.f;
    // The sine starts fast and slows down: time 0.5 already gives 0.71.
    Spread(std::clamp(std::sin(std::min(time, 1.f) * kHalfPi), 0.f, 1.f));
    return;
  }
  time += timeAlive > 0.f ? dt / timeAlive : 1.f;
  // One minus the cosine does the reverse: time 1.5 gives only 0.29, so the points leave slowly
  // and arrive fast.
  Gather(std::clamp(1.f - std::cos((std::min(time, 2.f) - 1.f) * kHalfPi), 0.f, 1.f));
  if (time >= 2.f) {
    HideAll();
    SetEnabled(false);
  }
}
