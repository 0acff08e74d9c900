#pragma once
// The three driving scenes "City", "Seaport" and "Mountain", registered with the scene
// manager: the generated world, the camera rig, the scene controller GameControl (the pause
// hub) with the drive start DriveSession (which puts the player car in at scene start) and
// the paint setter.
#include <string>
#include <vector>

#include "engine/core/Scene.h"

class DrivingScenes {
 public:
  // Shares of the build time of the stages (about 80, 35 and under 1 ms for the City).
  static constexpr float kWorldWeight = 2.f;
  static constexpr float kTrafficWeight = 1.f;
  static constexpr float kControllersWeight = 0.1f;

  // Builds the named driving scene into the scene being created.
  static void Build(const std::string& sceneName);
  // The same work as stages for an asynchronous load (one stage a frame).
  static std::vector<engine::WeightedStage> Stages(const std::string& sceneName);
  static void RegisterAll();
};
