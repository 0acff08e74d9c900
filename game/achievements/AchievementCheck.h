#pragma once
// Base of every achievement check: a behaviour on a child of the AchievementControl
// object (so it survives scene loads). InitAwake runs once when the check is created,
// InitCheck at every scene start (to bind to the new scene's car and screens).
#include "data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AchievementControl;

class AchievementCheck : public engine::Behaviour {
 public:
  engine::Ref<AchievementControl> thisControl;

  void Awake() override;
  void OnDestroy() override;
  virtual void InitAwake() {}
  virtual void InitCheck() {}

 protected:
  // A detect check's event happened: record it and take the check away.
  void RecordAndLeave(AchievementDetectType detectType);
  // Drops every listener this check registered (run when it is destroyed).
  virtual void RemoveListeners() {}
};
