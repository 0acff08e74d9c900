/*
 * Recycles a set of objects between two lists instead of creating and destroying them. Awake fills
 * the usable list, Emit moves one point to the list in use, and LateUpdate moves it back when its
 * life is over. The pool therefore limits how many points show at once, and nothing is emitted
 * while it is empty.
 */
#include "ui/effects/family/Scattering.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Widget.h"

void SpecialEffectScattering::Awake() {
  if (!lightPoint.build) return;
  for (int i = 0; i < maxParticles; ++i) {
    engine::GameObject* point =
        engine::Instantiate(lightPoint, engine::vec3(0.f), engine::Quaternion::identity, &transform());
    if (!point) return;
    point->SetActive(false);
    usable_LigtPoints.push_back({point, 0.f});
  }
}

// The usable list must not be empty; LateUpdate checks this before calling.
void SpecialEffectScattering::Emit() {
  ParticleStruct p = usable_LigtPoints.back();
  usable_LigtPoints.pop_back();
  engine::GameObject* point = p.lightPoint.get();
  if (!point) return;
  engine::Transform& t = point->transform();
  t.SetLocalScale(engine::vec3(engine::Random::Range(minScale, maxScale)));
  t.SetLocalRotation(engine::Quaternion::Euler(engine::vec3(0.f, 0.f, engine::Random::Range(0.f, 360.f))));
  const float distance = engine::Random::Range(shapeInnerRadius, shapeOuterRadius);
  // Turning (distance, 0, 0) by the point's rotation makes its own x axis face outwards: 90
  // degrees and distance 50 give (0, 50). LateUpdate relies on that rotation as the flight
  // direction.
  t.SetLocalPosition(t.localRotation() * engine::vec3(distance, 0.f, 0.f));
  if (auto* w = point->GetComponent<engine::Widget>()) w->SetAlpha(engine::Random::Range(minAlpha, maxAlpha));
  point->SetActive(true);
  p.lifeTime = 0.f;
  using_LigtPoints.push_back(p);
}

void SpecialEffectScattering::LateUpdate() {
  const float dt = engine::Time::deltaTime();
  emission_ += dt * EXRate;
  if (emission_ > 1.f) {
    emission_ = 0.f;
    if (!usable_LigtPoints.empty()) Emit();
  }
  for (size_t i = 0; i < using_LigtPoints.size();) {
    ParticleStruct& p = using_LigtPoints[i];
    engine::GameObject* point = p.lightPoint.get();
    p.lifeTime += dt;
    if (!point || p.lifeTime >= startLifeTime) {
      if (point) {
        point->SetActive(false);
        // Copied before the erase, because p refers into the list being erased from.
        usable_LigtPoints.push_back(p);
      }
      // The next point slides into slot i, so i is not advanced.
      using_LigtPoints.erase(using_LigtPoints.begin() + static_cast<long>(i));
      continue;
    }
    engine::Transform& t = point->transform();
    t.SetLocalPosition(t.localPosition() + t.localRotation() * engine::vec3(startSpeed * dt, 0.f, 0.f));
    ++i;
  }
}
