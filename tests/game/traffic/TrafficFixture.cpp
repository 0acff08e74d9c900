/*
 * Builds the world that traffic tests run in. A test either loads the whole grid scene or puts one
 * together from a bare manager, a flat navigation mesh and lane paths, then has the manager put a
 * pooled car on a path. The navigation mesh is shared by the whole process, so it is cleared both
 * before and after each test.
 */
#include "TrafficFixture.h"

#include "engine/app/App.h"
#include "engine/app/DeviceInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/PhysicsSystem.h"
#include "frame/GameControl.h"
#include "frame/GlobalData.h"
#include "frame/QuailtyManage.h"
#include "scenes/TrafficTestGrid.h"
#include "traffic/AICarManager.h"
#include "traffic/AIPathPoints.h"
#include "traffic/CarAIController.h"
#include "traffic/FSMState.h"
#include "tutorial/TutorialManage.h"

using namespace engine;

void TrafficFixture::SetUp() {
  vtest::GameTest::SetUp();
  // The cap on cars follows the memory level, so a fixed size keeps the results independent of the
  // machine. A test may override it again before loading: 1500 gives a cap of 9.
  DeviceInfo::OverrideSystemMemory(4096);
  // With 0 here the manager starts no trips at all.
  TutorialManage::tutorialOperationState = 1;
  NavMesh::Clear();
  App::AddSystem(std::make_shared<PhysicsSystem>());
}

void TrafficFixture::TearDown() {
  vtest::GameTest::TearDown();
  NavMesh::Clear();
}

AICarManager& TrafficFixture::LoadGrid() {
  EXPECT_TRUE(SceneManager::LoadSceneNow(TrafficTestGrid::kSceneName));
  AICarManager* manager = AICarManager::Instance();
  EXPECT_NE(manager, nullptr);
  return *manager;
}

AICarManager& TrafficFixture::BareManager() {
  // The template lists are filled while the batch is open, so the manager has them when it comes
  // to life. They pair up by position: one car of index 1 and one of index 2.
  World::BeginBatch();
  auto& manager = GameObject::Create("AICarManager").AddComponent<AICarManager>();
  manager.templateCarAIsCount = {1, 1};
  manager.templateCarAIsIndex = {1, 2};
  World::EndBatch();
  return manager;
}

CarAIController& TrafficFixture::StartCar(AICarManager& manager, AIPathPoints& path, int index) {
  size_t before = manager.using_CarAIs.size();
  manager.throwAICar(&path, index);
  // Needs an idle car in the pool. Unless exactly one car joined the road, back() would not be the
  // car just started.
  EXPECT_EQ(manager.using_CarAIs.size(), before + 1);
  return *manager.using_CarAIs.back().get();
}

void TrafficFixture::StraightRoad(float x0, float x1) {
  NavMeshGeometry road;
  road.AddQuad({x0, 0, -4}, {x0, 0, 4}, {x1, 0, 4}, {x1, 0, -4});
  auto& surface = GameObject::Create("Road").AddComponent<NavMeshSurface>();
  EXPECT_TRUE(surface.Build(road).ok);
}

AIPathPoints& TrafficFixture::Path(const std::string& name, vec3 start, vec3 step, int points, CarLaneType type,
                                   Transform* parent) {
  auto& path = GameObject::Create(name, parent).AddComponent<AIPathPoints>();
  path.pathName = name;
  path.carLaneType = type;
  // The start counts as the first point: 40 points from x = 0 with a step of 10 end at x = 390,
  // not 400.
  for (int i = 0; i < points; ++i) path.AppendPoint(start + step * static_cast<float>(i));
  // Runs last because the directions follow from the points, which must all be in place.
  path.correctDir();
  return path;
}
