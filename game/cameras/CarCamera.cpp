/*
 * Keeps one car's camera mode and shows or hides its markers and body models to match. The mode
 * changes made here go through setCameraType, which ends by telling the CamCarControl rig. Update
 * reads the C key and the look input, and oldCameraType remembers where to return when the orbit
 * ends.
 */
#include "cameras/CarCamera.h"

#include "cameras/CamCarControl.h"
#include "cameras/CarCameraAround.h"
#include "cameras/CarCameraLookInput.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace {
void Show(engine::Ref<engine::GameObject>& object, bool visible) {
  if (engine::GameObject* go = object.get()) go->SetActive(visible);
}
}  // namespace

CarCameraAround* CarCamera::Around() const {
  engine::GameObject* go = cameraLockSelfAround.get();
  return go ? go->GetComponent<CarCameraAround>() : nullptr;
}

void CarCamera::switchCameraType() {
  switch (carCameraType) {
    case CarCameraType::FreeTurn: setCameraType(CarCameraType::LockBack); break;
    case CarCameraType::LockBack: setCameraType(CarCameraType::LockInside); break;
    case CarCameraType::LockInside: setCameraType(CarCameraType::LockSideView); break;
    default: setCameraType(CarCameraType::FreeTurn); break;
  }
}

// The early return keeps a second call from storing LockSelfAround as the mode to go back to.
void CarCamera::OpenLockSelf() {
  if (carCameraType == CarCameraType::LockSelfAround) return;
  oldCameraType = carCameraType;
  setCameraType(CarCameraType::LockSelfAround);
}

void CarCamera::CloseLockSelf() {
  if (carCameraType != CarCameraType::LockSelfAround) return;
  setCameraType(oldCameraType);
}

void CarCamera::setCameraType(CarCameraType type) {
  carCameraType = type;
  // The outside view is set up first, so each branch below only changes what differs from it.
  Show(cameraLockInside, false);
  Show(interiorModel, false);
  Show(exteriorModel, true);
  Show(cameraLockSelfAround, false);
  if (type == CarCameraType::LockSelfAround) {
    // A stick source that is already bound is kept.
    if (CarCameraAround* around = Around(); around && !around->joyStick) {
      around->joyStick = CarCameraLookInput::Stick;
    }
    Show(cameraLockSelfAround, true);
  } else if (type == CarCameraType::LockInside) {
    Show(cameraLockInside, true);
    Show(interiorModel, true);
    Show(exteriorModel, false);
  }
  if (CamCarControl* rig = CamCarControl::Instance()) rig->SetCameraType();
}

// Leaves carCameraType alone, so OnResumeGame can apply the same mode again.
void CarCamera::OnPauseGame() {
  if (engine::GameObject* inside = cameraLockInside.get(); inside && inside->activeSelf()) inside->SetActive(false);
}

void CarCamera::OnResumeGame() { setCameraType(carCameraType); }

void CarCamera::OnSmallGameStart(int smallGameType) {
  if (!gameObject().activeInHierarchy()) return;
  setCameraType(smallGameType == 3 ? CarCameraType::LockInside : CarCameraType::FreeTurn);
}

void CarCamera::OnEnable() { setCameraType(CarCameraType::FreeTurn); }

void CarCamera::Start() {
  if (CarCameraAround* around = Around()) around->target = cameraLookPosition;
  Show(cameraLockSelfAround, false);
}

void CarCamera::Update() { ReadDesktopControls(); }

// Key C switches the mode; the look control held orbits the car.
void CarCamera::ReadDesktopControls() {
  // With the look control held, C goes from the orbit to FreeTurn and OpenLockSelf follows in the
  // same frame, so letting go afterwards ends in FreeTurn.
  if (engine::Input::GetKeyDown(engine::KeyCode::C)) switchCameraType();
  const bool looking = CarCameraLookInput::Update();
  if (looking && carCameraType != CarCameraType::LockSelfAround) OpenLockSelf();
  // Acts on the release itself, so an orbit opened by another caller of OpenLockSelf is not closed
  // just because the desktop control is idle.
  if (!looking && carCameraType == CarCameraType::LockSelfAround && CarCameraLookInput::ReleasedThisFrame()) {
    CloseLockSelf();
  }
}
