/*
 * Builds the camera rig and decides which of its views drives it: the follow camera, the see-scene
 * view or the watch view. CreateRig wires the parts together, and Init then binds a car, whose
 * CarCamera supplies the view type and the follow target. SetCameraType has no effect before that
 * binding. Opening a scene view turns the other two off, and closing one hands control back to the
 * follow camera. Parts are reached through references that are checked on use, so an absent one is
 * skipped.
 */
#include "cameras/CamCarControl.h"

#include "cameras/CamLayerCullDistance.h"
#include "cameras/CamSeeScene.h"
#include "cameras/CamSmoothFollow.h"
#include "cameras/CamThroughWall.h"
#include "cameras/CamWatchScene.h"
#include "cameras/CarCamera.h"
#include "car/CarControl.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/render/Camera.h"
#include "frame/GameControl.h"
#include "frame/NameTables.h"

using engine::GameObject;

void CamCarControl::InitOnAwake() {
  onPause_ = GameControl::OnPauseGame.Subscribe(this, &CamCarControl::OnPauseGame);
  onResume_ = GameControl::OnResumeGame.Subscribe(this, &CamCarControl::OnResumeGame);
}

// Drops both subscriptions so that the static pause and resume events do not call into a destroyed
// instance.
void CamCarControl::OnDestroyInstance() {
  onPause_.Reset();
  onResume_.Reset();
}

// A null car keeps the earlier binding. The car's camera must be stored before SetCameraType,
// which reads it, and the two Close calls at the end leave only the follow camera running.
void CamCarControl::Init(CarControl* carControl) {
  if (!carControl) return;
  car_CarControl = engine::Ref<CarControl>(carControl);
  car_CarCamera = engine::Ref<CarCamera>(carControl->GetComponent<CarCamera>());
  if (CamSmoothFollow* follow = m_camSmoothFollow.get()) follow->Init(carControl);
  SetCameraType();
  CloseSeeScene();
  CloseWatchScene();
}

void CamCarControl::SetCameraType() {
  CamSmoothFollow* follow = m_camSmoothFollow.get();
  CarCamera* car = car_CarCamera.get();
  if (!follow || !car) return;
  follow->carCameraType = static_cast<int>(car->carCameraType);
  const bool inside = car->carCameraType == CarCameraType::LockInside;
  // LockInside swaps the cameras: the inside one is switched as a whole object, while the main one
  // loses only its Camera component and its object stays active.
  if (GameObject* child = follow->childCamera.get()) child->SetActive(inside);
  if (GameObject* main = mainCamera.get()) {
    if (auto* cam = main->GetComponent<engine::Camera>()) cam->SetEnabled(!inside);
  }
  // Clears any offset left on the pivot, so the new view starts centred.
  if (GameObject* p = follow->pivot.get()) p->transform().SetLocalPosition(engine::vec3(0.f));
  switch (car->carCameraType) {
    case CarCameraType::FreeTurn: follow->target = car->cameraLookPosition; break;
    case CarCameraType::LockBack: follow->target = car->cameraLockBack; break;
    case CarCameraType::LockInside: follow->target = car->cameraLockInside; break;
    case CarCameraType::LockSideView: follow->target = car->cameraLockSideView; break;
    case CarCameraType::LockSelfAround: follow->target = car->cameraLockSelfAround; break;
  }
}

// RecoveryOrigin runs only when the follow camera is switched on, not when it is switched off.
void CamCarControl::ShowFollow(bool follow) {
  if (CamSmoothFollow* f = m_camSmoothFollow.get()) {
    f->SetEnabled(follow);
    if (follow) f->RecoveryOrigin();
  }
}

// The other views go off before this one goes on, so that two of them never move the rig together.
void CamCarControl::OpenSeeScene() {
  if (CamWatchScene* w = m_camWatchScene.get()) w->SetEnabled(false);
  ShowFollow(false);
  if (CamSeeScene* s = m_camSeeScene.get()) s->SetEnabled(true);
}

// Leaves the watch view as it is, which is why Init calls both Close methods.
void CamCarControl::CloseSeeScene() {
  if (CamSeeScene* s = m_camSeeScene.get()) s->SetEnabled(false);
  ShowFollow(true);
}

void CamCarControl::OpenWatchScene() {
  if (CamSeeScene* s = m_camSeeScene.get()) s->SetEnabled(false);
  ShowFollow(false);
  if (CamWatchScene* w = m_camWatchScene.get()) w->SetEnabled(true);
}

void CamCarControl::CloseWatchScene() {
  if (CamWatchScene* w = m_camWatchScene.get()) w->SetEnabled(false);
  ShowFollow(true);
}

// Only the FreeTurn view stops during a pause; with the other types the follow camera stays
// enabled.
void CamCarControl::OnPauseGame() {
  CarCamera* car = car_CarCamera.get();
  if (car && car->carCameraType == CarCameraType::FreeTurn) {
    if (CamSmoothFollow* f = m_camSmoothFollow.get()) f->SetEnabled(false);
  }
}

void CamCarControl::OnResumeGame() {
  CarCamera* car = car_CarCamera.get();
  if (car && car->carCameraType == CarCameraType::FreeTurn) {
    // Enabled directly rather than through ShowFollow, so resuming does not run RecoveryOrigin.
    if (CamSmoothFollow* f = m_camSmoothFollow.get()) f->SetEnabled(true);
  }
}

// The cameras sit under the pivot and the behaviours on the root, so moving the pivot shifts both
// views without touching the root's own position.
CamCarControl& CamCarControl::CreateRig() {
  GameObject& rig = GameObject::Create("CameraRig");
  GameObject& pivot = GameObject::Create("Pivot", &rig.transform());
  GameObject& main = GameObject::Create("Main Camera", &pivot.transform());
  main.SetTag(TagManage::MainCamera);
  auto& camera = main.AddComponent<engine::Camera>();
  camera.fieldOfView = 60.f;
  camera.nearClipPlane = 0.3f;
  camera.farClipPlane = 900.f;
  main.AddComponent<CamLayerCullDistance>();
  main.AddComponent<engine::AudioListener>();  // the mix hears from the view shown
  GameObject& inside = GameObject::Create("InsideCamera", &pivot.transform());
  inside.SetTag(TagManage::MainCamera);
  auto& insideCamera = inside.AddComponent<engine::Camera>();
  // The inside view draws surfaces from 5 cm away, where the main camera's near plane would cut
  // off everything closer than 30 cm.
  insideCamera.nearClipPlane = 0.05f;
  insideCamera.farClipPlane = 900.f;
  inside.AddComponent<CamLayerCullDistance>();
  inside.AddComponent<engine::AudioListener>();
  // Starts hidden; SetCameraType shows it when the car's type is LockInside.
  inside.SetActive(false);
  auto& wall = rig.AddComponent<CamThroughWall>();
  // Layer numbers become bits of a mask, so the wall check covers the wall and ground layers
  // together.
  wall.detectLayer = (1 << LayerManage::Wall()) | (1 << LayerManage::Ground());
  auto& follow = rig.AddComponent<CamSmoothFollow>();
  follow.pivot = engine::Ref<GameObject>(&pivot);
  follow.childCamera = engine::Ref<GameObject>(&inside);
  follow.camera = engine::Ref<engine::Camera>(&camera);
  follow.m_camThroughWall = engine::Ref<CamThroughWall>(&wall);
  auto& see = rig.AddComponent<CamSeeScene>();
  // Both scene views start disabled, which leaves the follow camera as the active one until a view
  // is opened.
  see.SetEnabled(false);
  auto& watch = rig.AddComponent<CamWatchScene>();
  watch.SetEnabled(false);
  auto& control = rig.AddComponent<CamCarControl>();
  control.m_camSmoothFollow = engine::Ref<CamSmoothFollow>(&follow);
  control.m_camSeeScene = engine::Ref<CamSeeScene>(&see);
  control.m_camWatchScene = engine::Ref<CamWatchScene>(&watch);
  control.mainCamera = engine::Ref<GameObject>(&main);
  return control;
}
