#pragma once
// Real driving time (not slowed by pausing or time scaling): the time from entering a
// driving scene until the return to the menu, a focus loss or quitting. Time spent in a
// driving scene that was left directly for another is not counted.
#include "achievements/AchievementCheck.h"
#include "engine/core/Time.h"

class DrivingTime : public AchievementCheck {
 public:
  void InitAwake() override { startTime = engine::Time::realtimeAsDouble(); }
  void InitCheck() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;
  double startTime = 0.0;  // real seconds since process start

 private:
  void AddSinceStart();
  static bool InMenu();
};
