/*
 * Registers a reset that repeats the three initial values given in the header; change both
 * together.
 */
#include "frame/GlobalData.h"

#include "frame/GameStartup.h"

namespace {
const GameResetRegistration g_reset(GameStartupStep::GlobalData, &GlobalData::Reset);
}  // namespace

void GlobalData::Reset() {
  gameLevelType = GameLevelType::Normal;
  sceneType = ::SceneType::City;
  currentSceneAIType = SceneAIType::TrafficMode;
}
