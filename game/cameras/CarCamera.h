#pragma once
// The camera mode of one car and the marker objects the cameras use on it. Switching cycles
// FreeTurn -> LockBack -> LockInside -> LockSideView -> FreeTurn (the HUD's camera button or
// key C); holding the look control (the HUD's look joystick, the right mouse button or the
// gamepad's right stick) orbits the car and lets go back to the previous mode.
#include "cameras/CarCameraType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class CarCameraAround;
class CarCameraLookInput;

class CarCamera : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> cameraLookPosition;
  engine::Ref<engine::GameObject> cameraLockBack;
  engine::Ref<engine::GameObject> cameraLockInside;
  engine::Ref<engine::GameObject> cameraLockSideView;
  engine::Ref<engine::GameObject> cameraLockSelfAround;  // carries the CarCameraAround
  CarCameraType carCameraType = CarCameraType::FreeTurn;
  CarCameraType oldCameraType = CarCameraType::FreeTurn;
  // The car's body models: the cabin seen from the driver's seat and the outside shell.
  engine::Ref<engine::GameObject> interiorModel;
  engine::Ref<engine::GameObject> exteriorModel;
  float distanceTarget = 10.f;  // metres, handed to the follow camera
  float heightTarget = 5.f;     // metres
  float targetHeightRatio = 0.5f;

  void switchCameraType();
  void OpenLockSelf();
  void CloseLockSelf();
  void setCameraType(CarCameraType type);
  void OnPauseGame();
  void OnResumeGame();
  // A mini-game starts (SmallGameType: 3 = SafeDriving looks from inside).
  void OnSmallGameStart(int smallGameType);

  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void ReadDesktopControls();
  CarCameraAround* Around() const;
};
