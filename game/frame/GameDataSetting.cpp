/*
 * Runs GameData::Init behind a flag that is set only after Init returns and cleared by the
 * registered reset.
 */
#include "frame/GameDataSetting.h"

#include "frame/GameData.h"
#include "frame/GameStartup.h"

namespace {
const GameResetRegistration g_reset(GameStartupStep::GameDataSetting, &GameDataSetting::Reset);
}  // namespace

void GameDataSetting::RunOnce() {
  if (ISGameDataSetting) return;
  GameData::Init();
  ISGameDataSetting = true;
}
