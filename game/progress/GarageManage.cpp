/*
 * Keeps the chosen garage and the six unlock flags in static fields and mirrors them to
 * PlayerPrefs. Init loads them at the GarageManage startup step, and until then CurrentGarage
 * returns null and the queries built on it use their fallbacks. A choice passes through
 * UseGarageForThisRun, which validates it and changes memory, while SetCurrentGarage adds the
 * save. Only the id is held, so scene type and name come from a fresh table lookup.
 */
#include "progress/GarageManage.h"

#include "data/DataReader.h"
#include "data/GarageData.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/GameStartup.h"

namespace {
// Hands Init and Reset to the startup sequence during static initialization; nothing else here
// calls them.
GameStartupRegistration registration(GameStartupStep::GarageManage, &GarageManage::Init, &GarageManage::Reset);
constexpr const char* kCurrentGarageKey = "CURRENTGARAGEID";

engine::Json GarageJson() {
  engine::Json garage = engine::Json::object();
  garage["currentGarageID"] = GarageManage::currentGarageID;
  const GarageStruct* current = GarageManage::CurrentGarage();
  // A null scene tells the script that no garage record was found, while currentGarageID still
  // shows the id that was tried.
  garage["scene"] = current ? engine::Json(current->senceName) : engine::Json(nullptr);
  engine::Json unlocked = engine::Json::array();
  for (int flag : GarageManage::gargeManageLuckState) unlocked.push_back(flag);
  garage["unlocked"] = std::move(unlocked);
  return garage;
}

// "pick-garage N" chooses garage N as the map-choice screen does; "print garage" shows it.
bool RegisterGarageScript() {
  engine::ScriptRunner::RegisterValue("garage", &GarageJson);
  engine::ScriptRunner::RegisterCommand("pick-garage", "pick-garage N",
                                        [](const engine::ScriptRunner::Args& a, engine::ScriptRunner&, std::string& e) {
                                          int id = 0;
                                          // The argument count is tested first, so a[0] is never
                                          // read from an empty list.
                                          if (a.size() != 1 || !DataReader::ParseInt(a[0], id))
                                            return e = "usage: pick-garage N", false;
                                          const GarageStruct* garage = GarageData::GetGarageData(id);
                                          if (!garage) return e = "no garage " + a[0], false;
                                          GarageManage::SetCurrentGarage(garage);
                                          return true;
                                        });
  return true;
}
// The constant exists for its initializer, which registers the value and the command before main
// starts.
const bool garageScript = RegisterGarageScript();
}  // namespace

std::array<int, GarageManage::GarageCount> GarageManage::gargeManageLuckState{};
int GarageManage::currentGarageID = 1;
bool GarageManage::hasCurrentGarage = false;

void GarageManage::Init() {
  for (int id = 1; id <= GarageCount; ++id)
    gargeManageLuckState[id - 1] = engine::PlayerPrefs::GetInt(LockStateKey(id), 0);
  currentGarageID = engine::PlayerPrefs::GetInt(kCurrentGarageKey, 1);
  // An id outside 1..6 falls back to garage 1: a stored 0 or 7 becomes 1. The correction stays in
  // memory, and the stored value changes only at the next SetCurrentGarage.
  if (currentGarageID < 1 || currentGarageID > GarageCount) {
    engine::Debug::LogWarning("GarageManage: stored " + std::string(kCurrentGarageKey) + " = " +
                              std::to_string(currentGarageID) + " is no garage, using garage 1");
    currentGarageID = 1;
  }
  // Must be set before the check below, because CurrentGarage returns null while the flag is
  // false.
  hasCurrentGarage = true;
  if (!CurrentGarage())
    engine::Debug::LogError("GarageManage: garage " + std::to_string(currentGarageID) +
                            " is not in the garage table, no current garage");
}

// Clears memory only; the saved flags and garage id stay and come back with the next Init.
void GarageManage::Reset() {
  gargeManageLuckState.fill(0);
  currentGarageID = 1;
  hasCurrentGarage = false;
}

const GarageStruct* GarageManage::CurrentGarage() {
  return hasCurrentGarage ? GarageData::GetGarageData(currentGarageID) : nullptr;
}

void GarageManage::SetCurrentGarage(const GarageStruct* garage) {
  // Saves only after the garage was accepted, so a refused one leaves the stored id alone.
  if (UseGarageForThisRun(garage)) engine::PlayerPrefs::SetInt(kCurrentGarageKey, currentGarageID);
}

bool GarageManage::UseGarageForThisRun(const GarageStruct* garage) {
  if (!garage) {
    engine::Debug::LogWarning("GarageManage SetCurrentGarage: no garage given, the current garage stays " +
                              std::to_string(currentGarageID));
    return false;
  }
  // The same range as in Init, so an id saved from here is accepted at the next start.
  if (garage->garageID < 1 || garage->garageID > GarageCount) {
    engine::Debug::LogWarning("GarageManage SetCurrentGarage: garage id " + std::to_string(garage->garageID) +
                              " is no garage, the current garage stays " + std::to_string(currentGarageID));
    return false;
  }
  hasCurrentGarage = true;
  currentGarageID = garage->garageID;
  return true;
}

SceneType GarageManage::GetCurrentSceneType() {
  const GarageStruct* garage = CurrentGarage();
  // Callers get City when there is no current garage, so they need no null check.
  return garage ? garage->sceneType : SceneType::City;
}

std::optional<std::string> GarageManage::GetCurrentSceneName() {
  const GarageStruct* garage = CurrentGarage();
  if (!garage) return std::nullopt;
  return garage->senceName;
}

// An id outside 1..6 is logged and reported as locked, which also keeps the array index within
// 0..5.
bool GarageManage::GetGarageLockState(int garageID) {
  if (garageID < 1 || garageID > GarageCount) {
    engine::Debug::LogError("GarageManage: Garage Data Error, no garage " + std::to_string(garageID));
    return false;
  }
  return gargeManageLuckState[garageID - 1] != 0;
}

void GarageManage::SetGarageLockState(int garageID, bool state) {
  if (garageID < 1 || garageID > GarageCount) {
    engine::Debug::LogError("GarageManage: Garage Data Error, no garage " + std::to_string(garageID));
    return;
  }
  // The flag is raised whatever state says. One raised with state false is still written by a
  // later SaveData, which stores the whole array.
  gargeManageLuckState[garageID - 1] = 1;
  if (state) SaveData();
}

void GarageManage::SaveData() {
  // Groups the six writes into one saved change.
  engine::PlayerPrefs::Transaction transaction;
  for (int id = 1; id <= GarageCount; ++id) engine::PlayerPrefs::SetInt(LockStateKey(id), gargeManageLuckState[id - 1]);
}
