/*
 * Each frame turns the car's speed into a wheel angle and the controller's steerAngle into a yaw.
 * Awake has to run first, as it takes the references and the starting position. Hidden cars skip
 * the rotation writes but keep the angle and last position current.
 */
#include "traffic/CarAIVisualShow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "traffic/CarAIController.h"

using namespace engine;

void CarAIVisualShow::Awake() {
  m_rigidbody = GetComponent<Rigidbody>();
  m_carAIController = GetComponent<CarAIController>();
  navMeshAgent = GetComponent<NavMeshAgent>();
  lastPosition_ = transform().position();
}

void CarAIVisualShow::Update() {
  float dt = Time::deltaTime();
  if (dt <= 0.f) return;
  float speed = 0.f;
  NavMeshAgent* agent = navMeshAgent.get();
  if (agent && agent->enabled() && agent->updatePosition) {
    speed = glm::length(agent->velocity());
  } else {
    // A kinematic body reports no velocity: take the motion of the frame.
    speed = glm::length(transform().position() - lastPosition_) / dt;
  }
  // Stored on agent frames too; otherwise the first measured frame would count the whole way
  // driven since as one jump.
  lastPosition_ = transform().position();
  float radius = std::max(m_wheelRadius[0], 0.05f);
  // Angle is distance over radius: 7 m/s for 0.02 s on a 0.35 m wheel gives 0.4 rad, about 22.9
  // degrees.
  spin_ = std::fmod(spin_ + speed / radius * dt * Mathf::Rad2Deg, 360.f);
  // Nobody sees the wheels of a car no camera sees; its spin angle still runs on.
  if (m_carAIController && !m_carAIController->isVisible) return;
  quat spin = glm::angleAxis(spin_ * Mathf::Deg2Rad, Vector3::right);
  for (const auto* wheel : {&mesh_wheelFL, &mesh_wheelFR, &mesh_wheelBL, &mesh_wheelBR}) {
    if (Transform* t = wheel->get()) t->SetLocalRotation(spin);
  }
  float steer = m_carAIController ? m_carAIController->steerAngle : 0.f;
  quat yaw = glm::angleAxis(steer * Mathf::Deg2Rad, Vector3::up);
  if (Transform* head = carHead.get()) {
    head->SetLocalRotation(yaw);
    return;
  }
  if (Transform* fl = parent_mesh_wheelFL.get()) fl->SetLocalRotation(yaw);
  if (Transform* fr = parent_mesh_wheelFR.get()) fr->SetLocalRotation(yaw);
}
