#pragma once
// One box of a stack (BoxGroup): a trigger without a body while it stands; touching it
// with the player's car brings the whole stack down.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine
class BoxGroup;

class BoxDetect : public engine::Behaviour {
 public:
  engine::Ref<BoxGroup> thisParent;
  float rigidbodyMass = 40.f;  // kg (the stack sets it by the box's name)
  engine::vec3 originPosition{0.f};
  engine::vec3 originEulerAngles{0.f};  // degrees
  engine::Ref<engine::Rigidbody> m_rigidbody;
  bool isOriginal = true;

  // The mass of a box by its object name ("Box2X2" 1600 kg ...); other names keep fallback.
  static float MassFor(const std::string& name, float fallback);

  void OnTriggerEnter(engine::Collider& other) override;
  void Fall(const engine::GameObject* car);
  void Stand();
};
