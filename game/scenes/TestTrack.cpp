/*
 * Lays out a flat driving range from ground, wall and ramp pieces and registers it as a loadable
 * scene. Build runs when the scene manager loads the registered name and leaves only a spawn
 * marker; a car comes from a separate SpawnCar call.
 */
#include "scenes/TestTrack.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "prefabs/cars/CarPrefabFactory.h"
#include "scenes/SceneBuilder.h"

using engine::vec2;
using engine::vec3;

void TestTrack::Build() {
  SceneBuilder::EnsurePhysics();
  SceneBuilder::Ground(vec3(0.f, 0.f, 1400.f), vec2(300.f, 3000.f), "Asphalt");
  SceneBuilder::Slope(kSlopeFoot, 12.f, kSlopeLength, kSlopeGrade, 0.f, 40.f, "Slope");
  SceneBuilder::Ramp(kRampFoot, 6.f, kRampLength, kRampHeight, 0.f, "Ramp");
  engine::PhysicMaterial ice;
  ice.dynamicFriction = kPatchFriction;
  ice.staticFriction = kPatchFriction;
  SceneBuilder::SurfacePatch(kPatchCenter, vec2(20.f, 120.f), ice, "Ice");
  SceneBuilder::Wall(vec3(-150.f, 0.f, 1400.f), vec3(1.f, 2.f, 3000.f), 0.f, "WallLeft");
  SceneBuilder::Wall(vec3(150.f, 0.f, 1400.f), vec3(1.f, 2.f, 3000.f), 0.f, "WallRight");
  SceneBuilder::Wall(vec3(0.f, 0.f, -100.f), vec3(300.f, 2.f, 1.f), 0.f, "WallBack");
  SceneBuilder::Wall(vec3(0.f, 0.f, -60.f), vec3(20.f, 1.5f, 1.f), 0.f, "CrashWall");
  SceneBuilder::Marker("SpawnPoint", kSpawn, 0.f);
}

// The caller must handle a null result: a missing prefab is logged and nothing is instantiated.
engine::GameObject* TestTrack::SpawnCar(int modelId, const vec3& position, float yaw) {
  const engine::Prefab* prefab = engine::Resources::LoadPrefab(CarPrefabFactory::PrefabPath(modelId));
  if (!prefab) {
    engine::Debug::LogError("TestTrack: no car prefab for model " + std::to_string(modelId) + "; no car spawned");
    return nullptr;
  }
  return engine::Instantiate(*prefab, position, engine::Quaternion::Euler(0.f, yaw, 0.f));
}

namespace {
// Runs during static initialization. It needs just the constexpr name and the address of Build, so
// it does not matter whether the vec3 members are initialized yet.
struct Registration {
  Registration() { engine::SceneManager::RegisterScene(TestTrack::kSceneName, &TestTrack::Build); }
};
const Registration kRegistration;
}  // namespace
