/*
 * Puts the player's car into a driving scene and connects it to the rest of the game. Start reuses
 * a CarControl it finds, or has SpawnPlayerCar create one at the current garage, and then hands
 * that single car in turn to the cameras, the achievement sampler, the safety net and the
 * hand-over listeners. Activation comes last, so these are connected before the car is switched
 * on.
 */
#include "session/DriveSession.h"

#include "achievements/AchievementCarSampler.h"
#include "cameras/CamCarControl.h"
#include "car/CarControl.h"
#include "car/CarSetting.h"
#include "car/PlayerCarHandOver.h"
#include "data/GarageStruct.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "frame/GameData.h"
#include "frame/NameTables.h"
#include "progress/GarageManage.h"
#include "world/SceneSafetyNet.h"

CarControl* DriveSession::SpawnPlayerCar(int carID, const engine::vec3& position, const engine::vec3& eulerAngles) {
  // Ids are 1-based while the path list is 0-based: id 3 reads entry 2. An id outside the list
  // falls back to car 1, so a bad id cannot index past the end.
  if (carID < 1 || carID > static_cast<int>(ResourcesManage::path_PerfabCars.size())) {
    engine::Debug::LogError("DriveSession: no car model for car id " + std::to_string(carID) + "; using car 1");
    carID = 1;
  }
  const engine::Prefab* prefab = engine::Resources::LoadPrefab(ResourcesManage::path_PerfabCars[carID - 1]);
  if (!prefab) return nullptr;
  engine::GameObject* car = engine::Instantiate(*prefab, position, engine::Quaternion::Euler(eulerAngles));
  CarControl* control = car ? car->GetComponent<CarControl>() : nullptr;
  if (!control) {
    engine::Debug::LogError("DriveSession: car model " + ResourcesManage::path_PerfabCars[carID - 1] +
                            " has no CarControl");
    return nullptr;
  }
  if (CarSetting* setting = car->GetComponent<CarSetting>()) setting->SetPosition(position, eulerAngles, false);
  // The transform is set here as well, so a car without a CarSetting still stands at the requested
  // place.
  car->transform().SetPositionAndRotation(position, engine::Quaternion::Euler(eulerAngles));
  // The car outlives its scene, which is why Start looks for an existing car before it creates
  // one.
  engine::DontDestroyOnLoad(*car);
  return control;
}

void DriveSession::WatchWithSafetyNet(CarControl& car) {
  SceneSafetyNet* net = SceneSafetyNet::Instance();
  engine::Rigidbody* body = car.body();
  if (!net || !body) return;
  // The callback holds a Ref, not a raw pointer, and checks it at each call, because the net may
  // keep the callback longer than the car exists.
  engine::Ref<CarSetting> setting(car.GetComponent<CarSetting>());
  net->Watch(*body, [setting](const engine::vec3& position, const engine::vec3& euler) {
    if (CarSetting* s = setting.get()) s->SetPosition(position, euler, true);
  });
}

void DriveSession::Start() {
  CarControl* car = engine::FindObjectOfType<CarControl>(true);
  if (!car) {
    const GarageStruct* garage = GarageManage::CurrentGarage();
    const engine::vec3 position = garage ? garage->originPosition : engine::vec3(0.f, 0.6f, 0.f);
    const engine::vec3 euler = garage ? garage->originEulerAngles : engine::vec3(0.f);
    if (!garage) engine::Debug::LogWarning("DriveSession: no current garage; the car starts at the scene origin");
    car = SpawnPlayerCar(GameData::playerCarID, position, euler);
  }
  if (!car) return;
  currentCarControl = engine::Ref<CarControl>(car);
  if (CamCarControl* cameras = CamCarControl::Instance()) cameras->Init(car);
  AchievementCarSampler::Bind(*car);
  WatchWithSafetyNet(*car);
  PlayerCarHandOver::OnPlayerCarHandOver.Raise(*car);
  car->gameObject().SetActive(true);
}
