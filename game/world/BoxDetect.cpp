/*
 * A standing box passes the car's touch to its BoxGroup, which calls Fall on the boxes of the
 * stack, this one included, and later Stand. PropBody does the physical change both ways, and
 * isOriginal makes a repeated Fall or Stand do nothing.
 */
#include "world/BoxDetect.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "frame/NameTables.h"
#include "world/BoxGroup.h"
#include "world/PropBody.h"

namespace {
std::vector<engine::Ref<engine::Collider>> VolumesOf(engine::GameObject& box) {
  std::vector<engine::Ref<engine::Collider>> out;
  for (engine::Collider* c : box.GetComponents<engine::Collider>()) out.emplace_back(c);
  return out;
}
}  // namespace

float BoxDetect::MassFor(const std::string& name, float fallback) {
  // The whole name must match: "Box1X1 (1)" would keep the fallback.
  if (name == "Box1X1") return 200.f;
  if (name == "Box1X2") return 400.f;
  if (name == "Box2X2") return 1600.f;
  if (name == "YT01" || name == "YT02" || name == "YT03") return 300.f;
  return fallback;
}

void BoxDetect::OnTriggerEnter(engine::Collider& other) {
  if (!isOriginal || other.gameObject().layer() != LayerManage::PlayerCar()) return;
  BoxGroup* group = thisParent.get();
  if (!group) return;
  // The touched collider may sit on a part of the car, so the object carrying the body is
  // preferred.
  engine::Rigidbody* carBody = other.attachedRigidbody();
  group->DetectTriggerEnter(*this, carBody ? carBody->gameObject() : other.gameObject());
}

void BoxDetect::Fall(const engine::GameObject* car) {
  if (!isOriginal) return;
  isOriginal = false;
  m_rigidbody = engine::Ref<engine::Rigidbody>(PropBody::KnockOver(gameObject(), VolumesOf(gameObject()), rigidbodyMass, car));
}

void BoxDetect::Stand() {
  if (isOriginal) return;
  // Needs the origin recorded by BoxGroup::GetBoxDetect; the defaults are all zero.
  PropBody::StandUp(gameObject(), VolumesOf(gameObject()), m_rigidbody, originPosition, originEulerAngles);
  isOriginal = true;
}
