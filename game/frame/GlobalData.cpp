#include "frame/GlobalData.h"

void GlobalData::Reset() {
  gameLevelType = GameLevelType::Normal;
  sceneType = ::SceneType::City;
  currentSceneAIType = SceneAIType::TrafficMode;
}
