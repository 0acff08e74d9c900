/*
 * Swaps a separate car in for the player's car while a mini-game runs and swaps the player's car
 * back afterwards. On awake the object registers itself as the flow's car swap, and entering,
 * retrying and leaving then arrive through the overrides here. Between start and finish playerCar_
 * keeps hold of the parked car and smallGameCar of its replacement; leaving clears both. Each
 * change of car goes through HandCarTo, so that cameras, safety net and hand-over listeners switch
 * together, and the traffic is cleared after it.
 */
#include "session/SmallGameCarHandOver.h"

#include "boxes/TreasureBoxControl.h"
#include "cameras/CamCarControl.h"
#include "cameras/CamSeeScene.h"
#include "cameras/CarCamera.h"
#include "car/CarControl.h"
#include "car/CarSetting.h"
#include "car/PlayerCarHandOver.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "frame/GlobalData.h"
#include "frame/NameTables.h"
#include "minigames/SmallGameCarTrigger.h"
#include "minigames/SmallGameControl.h"
#include "minigames/SmallGameEvents.h"
#include "minigames/SmallGameFlow.h"
#include "minigames/TrialCameraPathPionts.h"
#include "session/DriveSession.h"
#include "traffic/AICarManager.h"

namespace {
// Null when there is no drive session or the session has no car yet; callers have to cope with
// both.
CarControl* PlayerCar() {
  DriveSession* session = DriveSession::Instance();
  return session ? session->currentCarControl.get() : nullptr;
}

void PlaceAt(CarControl& car, engine::GameObject* marker) {
  // Without a CarSetting or a marker the car stays where it is and nothing is logged.
  CarSetting* setting = car.GetComponent<CarSetting>();
  if (!setting || !marker) return;
  setting->SetPosition(&marker->transform(), true);
}

// The preview flight follows the current course's camera path.
std::vector<engine::Ref<engine::GameObject>> CoursePreviewPath() {
  TrialCameraPathPionts* path = SmallGameControl::GetCurrentTrialCameraPathPionts();
  return path ? path->list_Points : std::vector<engine::Ref<engine::GameObject>>{};
}
}  // namespace

void SmallGameCarHandOver::InitOnAwake() {
  SmallGameFlow::SetCarSwap(this);
  CamSeeScene::pathProvider = &CoursePreviewPath;
  onStart_ = SmallGameEvents::OnSmallGameStart.Subscribe(this, &SmallGameCarHandOver::OnSmallGameStart);
}

// The scene goes away: a player's car that waited for a mini-game drives on in whatever
// comes next (it survives scene loads; the mini-game car does not).
void SmallGameCarHandOver::OnDestroyInstance() {
  // Another instance may have registered itself in the meantime, and its registration must stay.
  if (SmallGameFlow::CarSwap() == this) SmallGameFlow::SetCarSwap(nullptr);
  CamSeeScene::pathProvider = nullptr;
  CarControl* waiting = playerCar_.get();
  // FinishSmallGame clears the reference, so a car is found here only when the scene goes away in
  // the middle of a mini-game.
  if (!waiting) return;
  GlobalData::SetGameLevelType(GameLevelType::Normal);
  waiting->gameObject().SetActive(true);
}

// Returns null after logging when the prefab or its CarControl is missing; a copy without a
// CarControl is destroyed, so nothing stays behind in the scene.
CarControl* SmallGameCarHandOver::CreateSmallGameCar() {
  const engine::Prefab* prefab = engine::Resources::LoadPrefab(ResourcesManage::path_PerfabSmallGameCar);
  engine::GameObject* car = prefab ? engine::Instantiate(*prefab) : nullptr;
  CarControl* control = car ? car->GetComponent<CarControl>() : nullptr;
  if (!control) {
    engine::Debug::LogError("SmallGameCarHandOver: no mini-game car at " + ResourcesManage::path_PerfabSmallGameCar);
    if (car) engine::Destroy(car);
    return nullptr;
  }
  // The small-game-trailer command looks for this component on the car.
  car->AddComponent<SmallGameCarTrigger>();
  return control;
}

void SmallGameCarHandOver::PlaceAtStart(CarControl& car) {
  const SmallGameInfoStruct* info = SmallGameControl::GetCurrentSmallGameInfo();
  PlaceAt(car, info ? info->tranSmallCarPosition.get() : nullptr);
}

// The raise also reaches AICarManager, which takes the car as its player car and marks the roads
// to be filled once normal traffic is allowed.
void SmallGameCarHandOver::HandCarTo(CarControl& car) {
  if (CamCarControl* cameras = CamCarControl::Instance()) cameras->Init(&car);
  DriveSession::WatchWithSafetyNet(car);
  PlayerCarHandOver::OnPlayerCarHandOver.Raise(car);
}

// Both failure exits come before the level type, the player's car or the traffic is touched, so a
// false return leaves the drive as it was.
bool SmallGameCarHandOver::StartSmallGame() {
  const SmallGameInfoStruct* info = SmallGameControl::GetCurrentSmallGameInfo();
  if (!info) return false;
  CarControl* car = CreateSmallGameCar();
  if (!car) return false;
  smallGameCar = engine::Ref<CarControl>(car);
  // The cast relies on both enums giving the same number to the same kind of game.
  GlobalData::SetGameLevelType(static_cast<GameLevelType>(info->smallGameType));
  playerCar_ = engine::Ref<CarControl>(PlayerCar());
  if (CarControl* player = playerCar_.get()) player->gameObject().SetActive(false);
  car->gameObject().SetActive(true);
  PlaceAtStart(*car);
  // The car stands with its engine off behind the start screen; OnSmallGameStart enables it when
  // the run begins.
  car->OnCloseEngine();
  HandCarTo(*car);
  SmallGameControl::SmallGameStart();
  if (AICarManager* traffic = AICarManager::Instance()) {
    traffic->recycleAll();
    traffic->setPlayerCar(car);
    // With no finder for the course, SpawnStep births no SafeDriving cars.
    traffic->setAISafeDriving(SmallGameControl::GetCurrentAISafeDriving());
  }
  if (CamCarControl* cameras = CamCarControl::Instance()) cameras->OpenSeeScene();
  if (TreasureBoxControl* boxes = TreasureBoxControl::Instance()) boxes->HideTreasureBoxs();
  return true;
}

// Keeps the same car, so no hand-over is needed and the traffic still has the right player car and
// finder; only the cars on the road are cleared.
void SmallGameCarHandOver::RestartSmallGame() {
  if (CarControl* car = smallGameCar.get()) {
    PlaceAtStart(*car);
    car->OnCloseEngine();
  }
  SmallGameControl::SmallGameRestart();
  if (AICarManager* traffic = AICarManager::Instance()) traffic->recycleAll();
}

void SmallGameCarHandOver::FinishSmallGame() {
  GlobalData::SetGameLevelType(GameLevelType::Normal);
  if (CarControl* car = smallGameCar.get()) {
    car->gameObject().SetActive(false);  // gone for everyone now, destroyed at the frame end
    engine::Destroy(&car->gameObject());
  }
  smallGameCar.reset();
  // Falls back on the session's car when none was parked at the start.
  CarControl* player = playerCar_ ? playerCar_.get() : PlayerCar();
  playerCar_.reset();
  const SmallGameInfoStruct* info = SmallGameControl::GetCurrentSmallGameInfo();
  if (player) {
    player->gameObject().SetActive(true);
    PlaceAt(*player, info ? info->tranCurrentCarPosition.get() : nullptr);
    // The level type is Normal again by now, so the road fill this marks can run at the next spawn
    // step. That step comes after recycleAll below, which therefore removes only the course's
    // cars.
    HandCarTo(*player);
  }
  if (AICarManager* traffic = AICarManager::Instance()) {
    traffic->recycleAll();
    traffic->setAISafeDriving(nullptr);
    if (player) traffic->setPlayerCar(player);
  }
  SmallGameControl::SmallGameFinish();
  if (TreasureBoxControl* boxes = TreasureBoxControl::Instance()) boxes->ShowTreasureBoxs();
}

void SmallGameCarHandOver::EndPreview() {
  if (CamCarControl* cameras = CamCarControl::Instance()) cameras->CloseSeeScene();
}

// A run starts: the mini-game car's engine runs again and its camera takes the type's view.
void SmallGameCarHandOver::OnSmallGameStart(SmallGameType type, int) {
  CarControl* car = smallGameCar.get();
  if (!car) return;
  car->SetEnabled(true);
  if (CarCamera* camera = car->GetComponent<CarCamera>()) camera->OnSmallGameStart(static_cast<int>(type));
}
