#pragma once
// The start of a drive in a driving scene: reuses the player car that drove in from another
// scene, or creates the chosen car at the current garage's origin; then hands it to the
// cameras, the achievement sampler, the HUD and the traffic (PlayerCarHandOver), and
// activates it. Lives on the scene's "GameControl" object beside the pause hub.
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "frame/Singleton.h"

class CarControl;

class DriveSession : public Singleton<DriveSession> {
 public:
  // The player's own car in this scene.
  engine::Ref<CarControl> currentCarControl;

  void Start() override;
  // Creates car carID (1..8) at a position and Euler angles (degrees, z-x-y); null (logged)
  // when the car model is missing.
  static CarControl* SpawnPlayerCar(int carID, const engine::vec3& position, const engine::vec3& eulerAngles);
  // Hands the car to the scene's safety net (when the scene has one), which puts it back on
  // the road through CarSetting::SetPosition when it leaves the scene.
  static void WatchWithSafetyNet(CarControl& car);
};
