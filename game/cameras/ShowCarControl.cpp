/*
 * Holds one show model for the selected car. A model of the same car is simply made active again,
 * while one of another car is destroyed before the new one is loaded. Hiding only deactivates the
 * model, so it can be shown again without loading.
 */
#include "cameras/ShowCarControl.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/resources/Resources.h"
#include "frame/GameData.h"
#include "frame/NameTables.h"

using namespace engine;

void ShowCarControl::ShowCurrentPlayerCar() {
  const int carID = GameData::playerCarID;
  if (GameObject* shown = currentShowCar.get()) {
    if (lastCarID == carID) {
      shown->SetActive(true);
      return;
    }
    Destroy(shown);
    // Cleared before the steps below, since several of them can return without a new model.
    currentShowCar.reset();
    currentCom.reset();
  }
  if (carID < 1 || carID > kCarCount) {
    Debug::LogError("ShowCarControl: no show model for car " + std::to_string(carID));
    return;
  }
  // Set before loading, yet a failed load is tried again on the next call, because currentShowCar
  // is still empty then.
  lastCarID = carID;
  const Prefab* prefab = Resources::LoadPrefab(ResourcesManage::path_PerfabShowCars[carID - 1]);
  if (!prefab) return;
  GameObject* made = Instantiate(*prefab, vec3(0.f), Quaternion::identity, stage.get());
  if (!made) return;
  GameObject& model = *made;
  ++loadedModels;
  model.transform().SetLocalPosition(m_showCarPositions[carID - 1]);
  model.transform().SetLocalRotation(Quaternion::identity);
  currentShowCar = Ref<GameObject>(&model);
  FindCom(model);
}

void ShowCarControl::FindCom(GameObject& model) {
  Transform* com = model.transform().Find("Com");
  if (!com) {
    Debug::LogError("ShowCarControl: show model " + model.name() + " has no Com, looking at its origin");
    com = &model.transform();
  }
  currentCom = Ref<Transform>(com);
}

void ShowCarControl::HideCurrentPlayerCar() {
  if (GameObject* shown = currentShowCar.get()) shown->SetActive(false);
}
