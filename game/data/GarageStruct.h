#pragma once
// One garage: the driving scene a drive starts in and where the player car is put.
#include <string>

#include "data/GameEnums.h"
#include "engine/math/Mathf.h"

struct GarageStruct {
  int garageID = 1;                // 1..6
  std::string senceName = "City";  // "City", "Seaport" or "Mountain"
  SceneType sceneType = SceneType::City;
  engine::vec3 originPosition{0.f};     // metres, world space
  engine::vec3 originEulerAngles{0.f};  // degrees
};
