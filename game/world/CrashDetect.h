#pragma once
// One crashable prop (cone, barrier, bin, fire hydrant, street light): it stands as a
// trigger without a body until the player's car drives into it, then falls as a physical
// body. 20 s later, once the car is at least safeDistance away (tested again every 10 s),
// it stands where it stood. Fire hydrants and street lights raise the class-wide crash
// event (and a hydrant sprays and splashes the screen) in scenes with a hydrant spray pool.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "world/CrashType.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

class CrashDetect : public engine::Behaviour {
 public:
  static constexpr float kRecoverySeconds = 20.f;  // first restore attempt after a hit
  static constexpr float kRetrySeconds = 10.f;     // later attempts while the car is near

  engine::vec3 originPosition{0.f};
  engine::vec3 originEulerAngles{0.f};  // degrees
  bool isOriginal = true;
  float safeDistance = 50.f;  // m
  CrashType crashType = CrashType::Common;
  float rigidbodyMass = 20.f;  // kg
  engine::Ref<engine::GameObject> tranCollision;  // the car that hit it
  engine::Ref<engine::Rigidbody> m_rigidbody;
  std::vector<engine::Ref<engine::Collider>> myColliders;

  // Records where the prop stands and its volumes (the scene builder calls it once placed).
  void Assignmen();
  void OnTriggerEnter(engine::Collider& other) override;
  // Knocks the prop over as hit by car (the trigger rule without the layer test).
  void Hit(engine::GameObject& car);
  void recoveryOriginal();
};
