#pragma once
// Every scene carries one: when created it tells GlobalData which scene is loaded.
#include "engine/core/Component.h"
#include "frame/GlobalData.h"

class SceneTypeSetting : public engine::Behaviour {
 public:
  SceneType currentSceneType = SceneType::City;  // set by the scene builder

  SceneTypeSetting() = default;
  explicit SceneTypeSetting(SceneType type) : currentSceneType(type) {}
  void Awake() override { GlobalData::SetSceneType(currentSceneType); }
};
