#pragma once
// The owner of the achievement checks. One per process: Instance() finds it or creates
// an object "AchievementControl" that survives scene loads. When created it makes a
// check for every statistic or feat that still has an open achievement.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AchievementCheck;

class AchievementControl : public engine::Behaviour {
 public:
  static AchievementControl* Instance();

  std::vector<engine::Ref<AchievementCheck>> list_AchievementChecks;

  void Awake() override;
  void OnDestroy() override;
  // Every live check binds to the scene that just started.
  void InitCheck();
  // Removes the check from the list and, if it was there, destroys its object.
  void recycle(AchievementCheck& achievementCheck);

 private:
  void CreateChecks();
  template <class T>
  void CreateCheck(const char* name);
  static inline engine::Ref<AchievementControl> instance_;
  bool registered_ = false;
};
