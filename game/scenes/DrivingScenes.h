#pragma once
// The three driving scenes "City", "Seaport" and "Mountain", registered with the scene
// manager: the generated world, the camera rig, the scene controller GameControl (the pause
// hub) with the drive start DriveSession (which puts the player car in at scene start) and
// the paint setter.
#include <string>

class DrivingScenes {
 public:
  // Builds the named driving scene into the scene being created.
  static void Build(const std::string& sceneName);
  static void RegisterAll();
};
