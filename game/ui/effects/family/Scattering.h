#pragma once
// Sparkles thrown outwards from a centre (behind a reward): EXRate points a second are taken
// from a pool of maxParticles copies of the lightPoint template, each placed at a random
// angle and distance within a ring, with a random size and alpha, flying outwards at
// startSpeed for startLifeTime seconds before going back to the pool.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

struct ParticleStruct {
  engine::Ref<engine::GameObject> lightPoint;
  float lifeTime = 0.f;  // seconds lived
};

class SpecialEffectScattering : public engine::Behaviour {
 public:
  float startLifeTime = 2.f;      // seconds
  float startSpeed = 4.f;         // units per second, outwards
  float minScale = 0.5f, maxScale = 2.f;
  float minAlpha = 0.2f, maxAlpha = 1.f;
  int maxParticles = 60;
  float EXRate = 10.f;            // points per second
  float shapeInnerRadius = 20.f;  // units
  float shapeOuterRadius = 100.f; // units
  engine::Prefab lightPoint;      // one point (a sprite); its copies are made when created
  std::vector<ParticleStruct> using_LigtPoints;
  std::vector<ParticleStruct> usable_LigtPoints;

  void Awake() override;
  void LateUpdate() override;

 private:
  void Emit();
  float emission_ = 0.f;
};
