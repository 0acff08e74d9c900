#pragma once
// Base of every achievement check: a behaviour on a child of the AchievementControl
// object (so it survives scene loads). InitAwake runs once when the check is created,
// InitCheck at every scene start (to bind to the new scene's car and screens).
#include <vector>

#include "data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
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
  // Keeps a subscription of this check until RemoveListeners (or the check's end).
  void Listen(engine::Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }
  // Ends every subscription this check holds (run when it is destroyed).
  void RemoveListeners() { subscriptions_.clear(); }

 private:
  std::vector<engine::Subscription> subscriptions_;
};
