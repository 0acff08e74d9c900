#pragma once
// The tip banner with three fixed texts: Play shows it for showTime seconds; a new Play
// while it shows changes the text and starts the time again.
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Label;
}

enum class TipType { Version = 1, TreasureBox = 2, Tutorial = 3 };

class UIEffectTip : public UISpecialEffectUser {
 public:
  engine::Ref<engine::Label> lab_Info;
  float showTime = 3.f;  // seconds
  static inline const std::string tipVersion = "Coming Next Version...";
  static inline const std::string tipTreasureBox = "You have 5 bonus boxes already...";
  static inline const std::string tipTutorial = "Please complete the novice guidance first...";
  bool isRunning = false;
  float time = 0.f;

  void Play(TipType tipType);
  void OnDisable() override { isRunning = false; }

 private:
  engine::Coroutine ShowFor();
};
