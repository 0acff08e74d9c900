#pragma once
// Wheel spin and steering of a traffic car's model. The front-left wheel turns with the
// car's speed (agent velocity while the agent drives, else the body's motion) and the
// other three copy it; the front wheels' parents (or the carHead) take the visual steering
// angle as their local yaw.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class Transform;
class Rigidbody;
class NavMeshAgent;
}  // namespace engine
class CarAIController;

class CarAIVisualShow : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> mesh_wheelFL, mesh_wheelFR, mesh_wheelBL, mesh_wheelBR;
  engine::Ref<engine::Transform> parent_mesh_wheelFL, parent_mesh_wheelFR, parent_mesh_wheelBL, parent_mesh_wheelBR;
  engine::Ref<engine::Transform> carHead;  // optional: steers instead of the front wheels
  engine::Ref<engine::Rigidbody> m_rigidbody;
  engine::Ref<CarAIController> m_carAIController;
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  std::array<float, 4> m_wheelRadius{0.35f, 0.35f, 0.35f, 0.35f};  // m: FL, FR, BL, BR

  void Awake() override;
  void Update() override;

 private:
  float spin_ = 0.f;
  engine::vec3 lastPosition_{0.f};
};
