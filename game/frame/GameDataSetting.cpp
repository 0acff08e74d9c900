#include "frame/GameDataSetting.h"

#include "frame/GameData.h"

void GameDataSetting::RunOnce() {
  if (ISGameDataSetting) return;
  GameData::Init();
  ISGameDataSetting = true;
}
