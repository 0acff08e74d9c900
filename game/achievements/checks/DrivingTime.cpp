/*
 * Adds real time to the driving record in pieces: InitCheck banks one when it runs in the menu, a
 * focus loss or a quit banks one elsewhere, and startTime marks where the next begins.
 */
#include "achievements/checks/DrivingTime.h"

#include "achievements/AchievementStatisicsRecord.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "frame/NameTables.h"

bool DrivingTime::InMenu() { return engine::SceneManager::GetActiveScene().name() == SceneLoadingManage::Main; }

void DrivingTime::AddSinceStart() {
  // The cast drops the fraction: 59.9 seconds add 59.
  AchievementStatisicsRecord::AddDrivingTime(static_cast<int>(engine::Time::realtimeAsDouble() - startTime));
}

void DrivingTime::InitCheck() {
  if (InMenu()) AddSinceStart();
  startTime = engine::Time::realtimeAsDouble();
}

void DrivingTime::OnApplicationFocus(bool focus) {
  if (InMenu()) return;
  if (!focus) AddSinceStart();
  // On regaining focus this drops the seconds spent away.
  startTime = engine::Time::realtimeAsDouble();
}

void DrivingTime::OnApplicationQuit() {
  if (!InMenu()) AddSinceStart();
}
