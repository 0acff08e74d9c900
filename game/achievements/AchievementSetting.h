#pragma once
// Placed in the menu scene and every driving scene: at the end of the scene's first frame
// the achievement checks bind to the new scene.
#include "engine/core/Component.h"

class AchievementSetting : public engine::Behaviour {
 public:
  void Start() override;

 private:
  engine::Coroutine BindChecks();
};
