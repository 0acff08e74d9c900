/*
 * Turns a collision of the car into dents, sparks and a crash event, and later smooths the dents
 * out. Awake settles the quality level that decides about denting, and Start gives the mesh
 * filters dentable copies of their meshes, which denting, repair and the dent measurements then
 * share. OnCollisionEnter filters each hit and passes it on, with the dents coming first because
 * they have looser conditions than the sparks and the event. Repair runs as a coroutine, one step
 * a frame.
 */
#include "car/CarDamage.h"

#include <algorithm>

#include "car/CarControl.h"
#include "car/CarCrashEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "frame/QuailtyManage.h"

using engine::vec3;

namespace {
// A null collider fails the cast too and so counts as no wheel.
bool IsWheel(const engine::Collider* c) { return dynamic_cast<const engine::WheelCollider*>(c) != nullptr; }

bool TouchesAWheel(const engine::Collision& collision) {
  for (const engine::ContactPoint& p : collision.contacts) {
    if (IsWheel(p.thisCollider) || IsWheel(p.otherCollider)) return true;
  }
  return IsWheel(collision.collider);
}
}  // namespace

void CarDamage::Awake() {
  m_carControl = engine::Ref<CarControl>(GetComponent<CarControl>());
  // The lower of the two memory ratings decides. A result of None becomes 4, which leaves denting
  // on.
  const Quality q = std::min(QuailtyManage::GetCMemoryQuality(), QuailtyManage::GetGMemoryQuality());
  MemoryQuality = q == Quality::None ? 4 : static_cast<int>(q);
}

void CarDamage::Start() {
  TakeMeshes();
  TakeSparks();
  meshesTaken_ = true;
}

// Each dent mesh gets a copy of its own: the model's mesh is shared by every car of the model.
void CarDamage::TakeMeshes() {
  m_meshVertices.clear();
  for (auto& ref : DeformMeshes) {
    engine::MeshFilter* filter = ref.get();
    if (!filter || !filter->sharedMesh()) continue;
    // The filter is switched to the copy at once, so edits to the copy's vertices show on this car
    // alone.
    m_meshVertices.emplace_back(*filter->sharedMesh());
    filter->SetSharedMesh(m_meshVertices.back().mesh());
  }
}

void CarDamage::TakeSparks() {
  // A negative limit counts as zero. Emitters beyond the limit are dropped from the end of the
  // list and never play.
  if (contactSparkeList.size() > static_cast<size_t>(std::max(0, maxContactSparkleCount))) {
    contactSparkeList.resize(static_cast<size_t>(std::max(0, maxContactSparkleCount)));
  }
  for (auto& ref : contactSparkeList) {
    if (engine::ParticleSystem* p = ref.get()) p->Stop(true);
  }
}

void CarDamage::OnCollisionEnter(const engine::Collision& collision) {
  // The empty check also protects the calls below, which read the first contact without testing
  // for one.
  if (collision.contacts.empty() || engine::Vector3::Magnitude(collision.relativeVelocity) < minForce) return;
  if (MemoryQuality > 2) Dent(collision);
  // This test comes after the dents, so a hit that involves a wheel can still dent the body at its
  // other contacts.
  if (TouchesAWheel(collision)) return;
  PlaySparks(collision.contacts.front().point);
  RaiseCrash(collision);
}

void CarDamage::Dent(const engine::Collision& collision) {
  // A collision may come before Start has run, when there are no copies to dent yet.
  if (!meshesTaken_) Start();
  const vec3 localVelocity = transform().InverseTransformDirection(collision.relativeVelocity);
  // With the default multiplier, a hit at 10 m/s gives 10 x 0.1 x 0.1 = 0.1 m of push at the
  // contact point.
  const vec3 force = localVelocity * multiplier * 0.1f;
  const CarDentSettings settings{deformRadius, deformNoise, maxDeform};
  for (size_t m = 0; m < m_meshVertices.size() && m < DeformMeshes.size(); ++m) {
    engine::MeshFilter* filter = DeformMeshes[m].get();
    if (!filter) continue;
    const engine::Transform& meshFrame = filter->transform();
    std::vector<vec3> points;
    for (const engine::ContactPoint& p : collision.contacts) {
      // If only wheels touched, the list stays empty and Deform returns without changing the mesh.
      if (IsWheel(p.thisCollider) || IsWheel(p.otherCollider)) continue;
      points.push_back(meshFrame.InverseTransformPoint(p.point));
    }
    // The force in the car's frame turned into the mesh's (the body model is not scaled).
    const vec3 meshForce = meshFrame.InverseTransformDirection(transform().TransformDirection(force));
    m_meshVertices[m].Deform(points, meshForce, settings);
  }
}

void CarDamage::PlaySparks(const vec3& point) {
  for (auto& ref : contactSparkeList) {
    engine::ParticleSystem* p = ref.get();
    if (!p) continue;
    if (p->isPlaying()) p->Stop();
    p->transform().SetPosition(point);
    p->Play();
  }
}

void CarDamage::RaiseCrash(const engine::Collision& collision) {
  CarCrash crash;
  crash.car = engine::Ref<engine::GameObject>(&gameObject());
  crash.point = collision.contacts.front().point;
  crash.normal = collision.contacts.front().normal;
  crash.relativeVelocity = collision.relativeVelocity;
  crash.clip = CarCrash::ClipFor(collision.gameObject ? collision.gameObject->layer() : -1);
  CarCrash::LoudnessFor(engine::Vector3::Magnitude(collision.relativeVelocity), crash.volume, crash.pitch);
  CarCrashEvents::OnCarCrash.Raise(crash);
}

void CarDamage::UseRepair() {
  if (!isActiveAndEnabled()) return;  // a car not yet (or no longer) in play has no dents to smooth
  StartCoroutine(DynamicUseRepair());
}

engine::Coroutine CarDamage::DynamicUseRepair() {
  float t = 0.f;
  while (t < 1.f) {
    // The share t reaches 1 after 20 s, but each frame takes it from the distance still left, so
    // the steps compound. At 60 frames a second t is only 0.05 after one second, yet about a fifth
    // of the dent remains. The last step may overshoot 1; Repair clamps it and restores the rest
    // shape.
    t += engine::Time::deltaTime() * 0.05f;
    for (CarDentMesh& mesh : m_meshVertices) mesh.Repair(t);
    co_await engine::NextFrame{};
  }
}

float CarDamage::MaxDent() const {
  float most = 0.f;
  for (const CarDentMesh& m : m_meshVertices) most = std::max(most, m.MaxDent());
  return most;
}

int CarDamage::DentedVertices() const {
  int count = 0;
  for (const CarDentMesh& m : m_meshVertices) count += m.DentedVertices();
  return count;
}
