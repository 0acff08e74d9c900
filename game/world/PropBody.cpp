/*
 * Switches a prop between two physical states by flipping its volumes' trigger flags and adding or
 * destroying its rigid body. KnockOver returns the new body for the caller to keep, since StandUp
 * needs it to undo the change.
 */
#include "world/PropBody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

using engine::vec3;

engine::Rigidbody* PropBody::KnockOver(engine::GameObject& prop, const std::vector<engine::Ref<engine::Collider>>& volumes,
                                       float mass, const engine::GameObject* car) {
  for (const auto& v : volumes) {
    if (engine::Collider* c = v.get()) c->SetIsTrigger(false);
  }
  auto& body = prop.AddComponent<engine::Rigidbody>();
  body.SetMass(mass);
  if (const auto* carBody = car ? car->GetComponent<engine::Rigidbody>() : nullptr) {
    const vec3 v = carBody->velocity();
    // A car at 20 m/s along z throws the prop at 23 m/s along z and 5 m/s upwards.
    body.SetVelocity(v * 1.15f + vec3(0.f, 0.25f * engine::Vector3::Magnitude(v), 0.f));
    // The axis is horizontal and square to the motion, so the prop tumbles; 20 m/s along z gives a
    // spin of 8 about x.
    body.SetAngularVelocity(engine::Vector3::Cross(vec3(0.f, 1.f, 0.f), v) * 0.4f);
  }
  return &body;
}

void PropBody::StandUp(engine::GameObject& prop, const std::vector<engine::Ref<engine::Collider>>& volumes,
                       engine::Ref<engine::Rigidbody>& body, const vec3& originPosition, const vec3& originEulerAngles) {
  if (engine::Rigidbody* b = body.get()) engine::Destroy(b);
  body = {};
  for (const auto& v : volumes) {
    if (engine::Collider* c = v.get()) c->SetIsTrigger(true);
  }
  prop.transform().SetPosition(originPosition);
  prop.transform().SetEulerAngles(originEulerAngles);
}

bool PropBody::CarWithin(const engine::GameObject* car, const vec3& point, float distance) {
  return car && engine::Vector3::Distance(car->transform().position(), point) < distance;
}
