/*
 * Subscribes to all crash events through Listen; the handler sorts out the street lights and
 * ignores the position.
 */
#pragma once
// Street lights knocked over.
#include "achievements/AchievementCheck.h"
#include "world/CrashEvents.h"

class HitTelegraphPole : public AchievementCheck {
 public:
  void InitAwake() override { Listen(CrashEvents::OnCrash.Subscribe(this, &HitTelegraphPole::OnCrash)); }

 private:
  void OnCrash(CrashType crashType, engine::vec3 position);
};
