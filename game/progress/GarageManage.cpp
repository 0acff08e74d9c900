#include "progress/GarageManage.h"

#include "data/GarageData.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/GameStartup.h"

namespace {
GameStartupRegistration registration(GameStartupStep::GarageManage, &GarageManage::Init);
constexpr const char* kCurrentGarageKey = "CURRENTGARAGEID";
}  // namespace

std::array<int, GarageManage::GarageCount> GarageManage::gargeManageLuckState{};
int GarageManage::currentGarageID = 1;
const GarageStruct* GarageManage::currentGarage = nullptr;

void GarageManage::Init() {
  for (int id = 1; id <= GarageCount; ++id)
    gargeManageLuckState[id - 1] = engine::PlayerPrefs::GetInt(LockStateKey(id), 0);
  currentGarageID = engine::PlayerPrefs::GetInt(kCurrentGarageKey, 1);
  if (currentGarageID < 1 || currentGarageID > GarageCount) {
    engine::Debug::LogWarning("GarageManage: stored " + std::string(kCurrentGarageKey) + " = " +
                              std::to_string(currentGarageID) + " is no garage, using garage 1");
    currentGarageID = 1;
  }
  currentGarage = GarageData::GetGarageData(currentGarageID);
  if (!currentGarage)
    engine::Debug::LogError("GarageManage: garage " + std::to_string(currentGarageID) +
                            " is not in the garage table, no current garage");
}

void GarageManage::Reset() {
  gargeManageLuckState.fill(0);
  currentGarageID = 1;
  currentGarage = nullptr;
}

void GarageManage::SetCurrentGarage(const GarageStruct* garage) {
  if (!garage) {
    engine::Debug::LogWarning("GarageManage SetCurrentGarage: no garage given, the current garage stays " +
                              std::to_string(currentGarageID));
    return;
  }
  currentGarage = garage;
  currentGarageID = garage->garageID;
  engine::PlayerPrefs::SetInt(kCurrentGarageKey, currentGarageID);
}

SceneType GarageManage::GetCurrentSceneType() { return currentGarage ? currentGarage->sceneType : SceneType::City; }

std::optional<std::string> GarageManage::GetCurrentSceneName() {
  if (!currentGarage) return std::nullopt;
  return currentGarage->senceName;
}

bool GarageManage::GetGarageLockState(int garageID) {
  if (garageID < 1 || garageID > GarageCount) {
    engine::Debug::LogError("Garage Data Error");
    return false;
  }
  return gargeManageLuckState[garageID - 1] != 0;
}

void GarageManage::SetGarageLockState(int garageID, bool state) {
  if (garageID < 1 || garageID > GarageCount) {
    engine::Debug::LogError("Garage Data Error");
    return;
  }
  gargeManageLuckState[garageID - 1] = 1;
  if (state) SaveData();
}

void GarageManage::SaveData() {
  engine::PlayerPrefs::Transaction transaction;
  for (int id = 1; id <= GarageCount; ++id) engine::PlayerPrefs::SetInt(LockStateKey(id), gargeManageLuckState[id - 1]);
}
