#pragma once
// Dents, sparks and crash reactions of the player car, and the repair that smooths the
// dents out again. On the car root; collisions of the body's colliders reach it there.
//
// A collision whose relative speed is at least minForce dents every dent mesh around the
// contact points (only on devices above quality level 2), and, unless a wheel is one of the
// contact's colliders, plays the sparks at the first contact and raises the crash event
// (the follow camera shakes on it and the car sound plays the clip it names).
#include <vector>

#include "car/CarDentMesh.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class MeshFilter;
class ParticleSystem;
struct Collision;
}  // namespace engine
class CarControl;

class CarDamage : public engine::Behaviour {
 public:
  float minForce = 2.5f;     // m/s: slower collisions are ignored
  float multiplier = 0.1f;   // dent strength: the dent force is relative velocity x multiplier x 0.1
  float deformRadius = 1.f;  // m
  float deformNoise = 0.1f;  // m
  float maxDeform = 0.2f;    // m
  std::vector<engine::Ref<engine::MeshFilter>> DeformMeshes;  // the shell's meshes that dent
  int maxContactSparkleCount = 5;
  std::vector<engine::Ref<engine::ParticleSystem>> contactSparkeList;
  int MemoryQuality = 4;  // 1..4; dents only above 2
  engine::Ref<CarControl> m_carControl;

  // Starts smoothing the dents out: about 20 s to the exact rest shape.
  void UseRepair();
  // The reaction to the car's body starting to touch something.
  void OnCollisionEnter(const engine::Collision& collision) override;

  // The largest vertex displacement over all dent meshes (m) and the dented vertex count.
  float MaxDent() const;
  int DentedVertices() const;
  const std::vector<CarDentMesh>& dentMeshes() const { return m_meshVertices; }

  void Awake() override;
  void Start() override;

 private:
  void TakeMeshes();
  void TakeSparks();
  void Dent(const engine::Collision& collision);
  void PlaySparks(const engine::vec3& point);
  void RaiseCrash(const engine::Collision& collision);
  engine::Coroutine DynamicUseRepair();

  std::vector<CarDentMesh> m_meshVertices;  // per dent mesh, its rest shape and its dents
  bool meshesTaken_ = false;
};
