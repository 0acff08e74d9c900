#pragma once
// The driving camera rig of a scene: binds the rig to the player car and switches between
// the follow camera, the fly-through and the watch view (exactly one runs at a time).
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/Singleton.h"

class CamSmoothFollow;
class CamSeeScene;
class CamWatchScene;
class CarCamera;
class CarControl;
namespace engine {
class GameObject;
}

class CamCarControl : public Singleton<CamCarControl> {
 public:
  engine::Ref<CamSmoothFollow> m_camSmoothFollow;
  engine::Ref<CamSeeScene> m_camSeeScene;
  engine::Ref<CamWatchScene> m_camWatchScene;
  engine::Ref<CarControl> car_CarControl;
  engine::Ref<CarCamera> car_CarCamera;
  // The rig's cameras: the main one and the driver's-view one (shown only inside).
  engine::Ref<engine::GameObject> mainCamera;

  void Init(CarControl* carControl);
  void SetCameraType();
  void OpenSeeScene();
  void CloseSeeScene();
  void OpenWatchScene();
  void CloseWatchScene();
  void OnPauseGame();
  void OnResumeGame();

  // Builds a rig in the scene being created: "CameraRig" with the behaviours above, a
  // "Pivot" for the shake, "Main Camera" and "InsideCamera" under it.
  static CamCarControl& CreateRig();

 protected:
  void InitOnAwake() override;
  void OnDestroyInstance() override;

 private:
  void ShowFollow(bool follow);
  engine::Subscription onPause_, onResume_;
};
