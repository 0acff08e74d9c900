/*
 * Turns a drive chosen outside the menus into the game state that a driving scene starts from.
 * Prepare checks the choice, writes the car, garage, traffic mode and tutorial state into globals,
 * and returns the scene name; Load calls it and then loads that scene. An empty name means
 * refusal, with the reason in error.
 */
#include "session/DriveStart.h"

#include "data/GarageData.h"
#include "engine/core/Scene.h"
#include "frame/GameData.h"
#include "frame/GlobalData.h"
#include "progress/GarageManage.h"
#include "tutorial/TutorialManage.h"

namespace {
// The first garage of the scene, or null.
const GarageStruct* FirstGarageOf(const std::string& scene) {
  // Ids are tried in ascending order, so the lowest matching garage id wins.
  for (int id = 1; id <= GarageData::GarageCount; ++id) {
    const GarageStruct* g = GarageData::GetGarageData(id);
    if (g && g->senceName == scene) return g;
  }
  return nullptr;
}
}  // namespace

bool DriveStart::IsDrivingScene(const std::string& name) {
  return name == "City" || name == "Seaport" || name == "Mountain";
}

std::string DriveStart::Prepare(const Choice& choice, std::string& error) {
  // The three checks come before the first write, so a refused choice leaves the game state
  // untouched.
  if (choice.carID && (*choice.carID < 1 || *choice.carID > GameData::MAX_CAR_COUNT)) {
    error = "the car wants 1.." + std::to_string(GameData::MAX_CAR_COUNT);
    return {};
  }
  const GarageStruct* garage = nullptr;
  if (choice.garageID && !(garage = GarageData::GetGarageData(*choice.garageID))) {
    error = "the garage wants 1..6 (a garage of the garage table)";
    return {};
  }
  if (choice.scene && !IsDrivingScene(*choice.scene)) {
    error = "the scene wants City, Seaport or Mountain, not '" + *choice.scene + "'";
    return {};
  }
  // A choice made here is for this drive only: the saved car and garage stay as they are.
  if (choice.carID) GameData::playerCarID = *choice.carID;
  if (garage) GarageManage::UseGarageForThisRun(garage);
  // Read after the garage is applied, so a garage given without a scene decides the scene.
  std::string scene = GarageManage::GetCurrentSceneName().value_or("City");
  // With a City garage and the scene Seaport, the names differ and Seaport's first garage replaces
  // the chosen one. When they match, the chosen garage stays.
  if (choice.scene && *choice.scene != scene) {  // start at the scene's first garage
    if (const GarageStruct* first = FirstGarageOf(*choice.scene)) GarageManage::UseGarageForThisRun(first);
    scene = *choice.scene;
  }
  GlobalData::SetCurrentSceneAIType(choice.traffic ? SceneAIType::TrafficMode : SceneAIType::FreeMode);
  TutorialManage::tutorialOperationState = 1;
  return scene;
}

bool DriveStart::Load(const Choice& choice, std::string& error) {
  const std::string scene = Prepare(choice, error);
  if (scene.empty()) return false;
  if (!engine::SceneManager::LoadSceneNow(scene)) {
    error = "no scene named " + scene;
    return false;
  }
  return true;
}
