#pragma once
// Longest time airborne and upright, counted only while the game runs (a pause stops it).
#include "achievements/AchievementCheck.h"

class StayAirTime : public AchievementCheck {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  float airTime = 0.f;  // seconds of the current flight
  bool running = true;

 private:
  void OnPause() { running = false; }
  void OnResume() { running = true; }
  engine::Subscription onPause_, onResume_;
};
