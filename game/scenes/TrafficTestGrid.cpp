#include "scenes/TrafficTestGrid.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "frame/NameTables.h"
#include "scenes/TrafficNetwork.h"
#include "traffic/AICarManager.h"

using namespace engine;

namespace {
const char* const kPlayerName = "TestPlayerCar";

struct Registration {
  Registration() { SceneManager::RegisterScene(TrafficTestGrid::kSceneName, &TrafficTestGrid::Build); }
};
Registration registration;
}  // namespace

RoadGraph TrafficTestGrid::Graph() {
  RoadGraph graph;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) graph.AddNode(vec3((c - 1) * kSpacing, 0.f, (r - 1) * kSpacing));
  }
  // Must match the order in which the nodes were added, row by row: column 1, row 1 is node 4, the
  // centre at the origin.
  auto id = [](int c, int r) { return r * 3 + c; };
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      // Linking only to the next column and the next row adds each road once, 12 in all.
      if (c < 2) graph.AddEdge(id(c, r), id(c + 1, r), r == 1 ? 2 : 1, 3.5f, 4.f);
      if (r < 2) graph.AddEdge(id(c, r), id(c, r + 1), 1, 3.5f, 4.f);
    }
  }
  graph.Finalize();
  return graph;
}

void TrafficTestGrid::Build() {
  AICarManager& manager = TrafficNetwork::BuildSceneTraffic(Graph());

  AddStandInPlayer(manager, vec3(18.f, 0.f, 18.f));  // in the block north-east of the centre
}

GameObject& TrafficTestGrid::AddStandInPlayer(AICarManager& manager, const vec3& at) {
  GameObject& player = GameObject::Create(kPlayerName);
  player.SetLayer(LayerManage::PlayerCar());
  player.transform().SetPosition(at);
  player.AddComponent<BoxCollider>().SetSize(vec3(1.9f, 1.4f, 4.5f));
  auto& body = player.AddComponent<Rigidbody>();
  // Kinematic and without gravity, the box stays where it is put, even when traffic hits it.
  body.SetIsKinematic(true);
  body.SetUseGravity(false);
  manager.setPlayerCar(&player.transform());
  return player;
}

GameObject* TrafficTestGrid::Player() { return GameObject::Find(kPlayerName); }
