#include "scenes/TrafficTestCity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "frame/NameTables.h"
#include "scenes/SceneLayouts.h"
#include "scenes/TrafficNetwork.h"
#include "traffic/AICarManager.h"

using namespace engine;

namespace {
struct Registration {
  Registration() { SceneManager::RegisterScene(TrafficTestCity::kSceneName, &TrafficTestCity::Build); }
};
Registration registration;
}  // namespace

void TrafficTestCity::Build() {
  AICarManager& manager = TrafficNetwork::BuildSceneTraffic(SceneLayouts::BuildGraph(SceneLayouts::City()));
  GameObject& player = GameObject::Create("TestPlayerCar");
  player.SetLayer(LayerManage::PlayerCar());
  player.transform().SetPosition(vec3(20.f, 0.f, 20.f));  // in the block beside the central crossroads
  player.AddComponent<BoxCollider>().SetSize(vec3(1.9f, 1.4f, 4.5f));
  auto& body = player.AddComponent<Rigidbody>();
  body.SetIsKinematic(true);
  body.SetUseGravity(false);
  manager.setPlayerCar(&player.transform());
}
