#include "scenes/DrivingScenes.h"

#include "achievements/AchievementSetting.h"
#include "boxes/TreasureBoxControl.h"
#include "cameras/CamCarControl.h"
#include "prefabs/cars/CarColorSetting.h"
#include "data/GameEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "frame/GameControl.h"
#include "frame/GameDataSetting.h"
#include "frame/NameTables.h"
#include "frame/QuailtySet.h"
#include "frame/SceneTypeSetting.h"
#include "platform/FlurryControl.h"
#include "scenes/SafetyNetLayout.h"
#include "scenes/SceneBuilder.h"
#include "scenes/SceneGenerator.h"
#include "scenes/SceneLayouts.h"
#include "scenes/TrafficNetwork.h"
#include "session/DriveSession.h"

void DrivingScenes::Build(const std::string& sceneName) {
  SceneBuilder::EnsurePhysics();
  LayerManage::DefineLayers();
  const SceneLayout layout = SceneLayouts::ByName(sceneName);
  engine::GameObject& settings = engine::GameObject::Create("SceneSettings");
  settings.AddComponent<GameDataSetting>();
  settings.AddComponent<SceneTypeSetting>(static_cast<SceneType>(layout.sceneType));
  settings.AddComponent<QuailtySet>();
  // The analytics follow every run, whichever scene comes first.
  FlurryControl::Ensure();
  const auto built = SceneGenerator::Build(layout);
  // Lane paths, crossings, lights, the road navigation mesh and the traffic pool.
  TrafficNetwork::BuildSceneTraffic(built->graph);
  // Puts a car that leaves the scene back on the nearest road.
  SafetyNetLayout::Build(*built);
  // Today's treasure boxes at the scene's box points, and the achievement checks bound to
  // this scene once its first frame is done.
  engine::GameObject::Create("TreasureBoxControl").AddComponent<TreasureBoxControl>();
  engine::GameObject::Create("AchievementSetting").AddComponent<AchievementSetting>();
  CamCarControl::CreateRig();
  engine::GameObject& control = engine::GameObject::Create("GameControl");
  control.AddComponent<CarColorSetting>();
  control.AddComponent<GameControl>();
  control.AddComponent<DriveSession>();
}

void DrivingScenes::RegisterAll() {
  for (const char* name : {"City", "Seaport", "Mountain"}) {
    engine::SceneManager::RegisterScene(name, [scene = std::string(name)] { Build(scene); });
  }
}

namespace {
struct Registration {
  Registration() { DrivingScenes::RegisterAll(); }
} registration;
}  // namespace
