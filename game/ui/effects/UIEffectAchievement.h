#pragma once
// The achievement banner: shows the description of each completed achievement in turn, about
// showTime seconds each, in the order they were completed, then hides.
#include <deque>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Label;
}

class UIEffectAchievement : public UISpecialEffectUser {
 public:
  engine::Ref<engine::Label> lab_AchievementInfo;
  float time = 0.f;
  bool isRunning = false;
  float showTime = 3.f;  // seconds per achievement
  std::deque<int> show_achievementID;

  // Queues an achievement and shows the banner.
  void setShowAchievement(int achievementID);
  void HelpShowFront() override;
  void OnDisable() override { isRunning = false; }

 private:
  engine::Coroutine ShowAll();
};
