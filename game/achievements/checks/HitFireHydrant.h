/*
 * Subscribes to all crash events through Listen; the handler sorts out the hydrants and ignores
 * the position.
 */
#pragma once
// Fire hydrants knocked over.
#include "achievements/AchievementCheck.h"
#include "world/CrashEvents.h"

class HitFireHydrant : public AchievementCheck {
 public:
  void InitAwake() override { Listen(CrashEvents::OnCrash.Subscribe(this, &HitFireHydrant::OnCrash)); }

 private:
  void OnCrash(CrashType crashType, engine::vec3 position);
};
