#include "scenes/TrafficTestCity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "scenes/SceneLayouts.h"
#include "scenes/TrafficTestGrid.h"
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
  TrafficTestGrid::AddStandInPlayer(manager, vec3(20.f, 0.f, 20.f));  // beside the central crossroads
}
