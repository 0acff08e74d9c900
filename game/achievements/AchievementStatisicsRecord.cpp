#include "achievements/AchievementStatisicsRecord.h"

#include <cmath>

#include "achievements/AchievementManage.h"
#include "engine/prefs/PlayerPrefs.h"

using Type = AchievementStatisticsType;

namespace {
struct Field {
  int* value;
  const char* key;
  int initial;
};
const Field kFields[] = {
    {&AchievementStatisicsRecord::stayAirTime, "STAYAIRTIME", 0},
    {&AchievementStatisicsRecord::maxSpeed, "MAXSPEED", 0},
    {&AchievementStatisicsRecord::hitFireHydrantNum, "HITFIREHYDRANTNUM", 0},
    {&AchievementStatisicsRecord::hitTelegraphPoleNum, "HITTELEGRAPHPOLENUM", 0},
    {&AchievementStatisicsRecord::powerUpgradeNum, "POWERUPGRADENUM", 0},
    {&AchievementStatisicsRecord::controlUpgradeNum, "CONTROLUPGRADENUM", 0},
    {&AchievementStatisicsRecord::brakeUpgradeNum, "BRAKEUPGRADENUM", 0},
    {&AchievementStatisicsRecord::acquireTreasureBoxNum, "ACQUIRETREASUREBOXNUM", 0},
    {&AchievementStatisicsRecord::achievementGoldNum, "ACHIEVEMENTGOLDNUM", 0},
    {&AchievementStatisicsRecord::closeAssist_120KMP_Time, "CLOSEASSIST_120KMP_TIME", 0},
    {&AchievementStatisicsRecord::completeDestrutionNum, "COMPLETEDESTRUTIONNUM", 0},
    {&AchievementStatisicsRecord::completeSafeDrivingNum, "COMPLETESAFEDRIVINGNUM", 0},
    {&AchievementStatisicsRecord::completeTrialNum, "COMPLETETRIALNUM", 0},
    {&AchievementStatisicsRecord::inTrialUseTrailerNum, "INTRIALUSETRAILERNUM", 0},
    {&AchievementStatisicsRecord::possessCarNumber, "POSSESSCARNUMBER", 1},
    {&AchievementStatisicsRecord::drivingTime, "DRIVINGTIME", 0},
};
}  // namespace

void AchievementStatisicsRecord::Init() {
  for (const Field& f : kFields) *f.value = engine::PlayerPrefs::GetInt(f.key, f.initial);
}

void AchievementStatisicsRecord::Reset() {
  for (const Field& f : kFields) *f.value = f.initial;
}

void AchievementStatisicsRecord::RecordAchievement(AchievementStatisticsType statisticsType, int currentValue) {
  AchievementManage::RecordAchievementStatistics(statisticsType, static_cast<float>(currentValue));
}

void AchievementStatisicsRecord::Store(int& field, const char* key, AchievementStatisticsType type, int value) {
  field = value;
  engine::PlayerPrefs::SetInt(key, field);
  if (!AchievementManage::CheckStatisticsCompleteState(type)) RecordAchievement(type, field);
}

void AchievementStatisicsRecord::Add(int& field, const char* key, AchievementStatisticsType type, int add) {
  if (add <= 0) return;
  Store(field, key, type, field + add);
}

void AchievementStatisicsRecord::Max(int& field, const char* key, AchievementStatisticsType type, int value) {
  if (value <= field) return;
  Store(field, key, type, value);
}

void AchievementStatisicsRecord::SetStayAirTime(float seconds) {
  Max(stayAirTime, "STAYAIRTIME", Type::StayAirTime, static_cast<int>(std::floor(seconds)));
}
void AchievementStatisicsRecord::SetMaxSpeed(float kmh) {
  Max(maxSpeed, "MAXSPEED", Type::MaxSpeed, static_cast<int>(std::floor(kmh)));
}
void AchievementStatisicsRecord::AddHitFireHydrantNum(int add) { Add(hitFireHydrantNum, "HITFIREHYDRANTNUM", Type::HitFireHydrant, add); }
void AchievementStatisicsRecord::AddHitTelegraphPoleNum(int add) {
  Add(hitTelegraphPoleNum, "HITTELEGRAPHPOLENUM", Type::HitTelegraphPole, add);
}
void AchievementStatisicsRecord::AddPowerUpgradeNum(int add) { Add(powerUpgradeNum, "POWERUPGRADENUM", Type::PowerUpgrade, add); }
void AchievementStatisicsRecord::AddControlUpgradeNum(int add) {
  Add(controlUpgradeNum, "CONTROLUPGRADENUM", Type::ControlUpgrade, add);
}
void AchievementStatisicsRecord::AddBrakeUpgradeNum(int add) { Add(brakeUpgradeNum, "BRAKEUPGRADENUM", Type::BrakeUpgrade, add); }
void AchievementStatisicsRecord::AddAcquireTreasureBoxNum(int add) {
  Add(acquireTreasureBoxNum, "ACQUIRETREASUREBOXNUM", Type::AcquireTreasureBox, add);
}
void AchievementStatisicsRecord::SetAchievementGoldNum(int gold) { Max(achievementGoldNum, "ACHIEVEMENTGOLDNUM", Type::GoldNum, gold); }
void AchievementStatisicsRecord::setCloseAssist_120KMP_Time(int seconds) {
  Max(closeAssist_120KMP_Time, "CLOSEASSIST_120KMP_TIME", Type::CloseAssist_120KMP_Time, seconds);
}
void AchievementStatisicsRecord::AddCompleteDestrutionNum() {
  Add(completeDestrutionNum, "COMPLETEDESTRUTIONNUM", Type::CompleteDestrution, 1);
}
void AchievementStatisicsRecord::AddCompleteSafeDrivingNum() {
  Add(completeSafeDrivingNum, "COMPLETESAFEDRIVINGNUM", Type::CompleteSafeDriving, 1);
}
void AchievementStatisicsRecord::AddCompleteTrialNum() { Add(completeTrialNum, "COMPLETETRIALNUM", Type::CompleteTrial, 1); }
void AchievementStatisicsRecord::AddInTrialUseTrailerNum(int add) {
  Add(inTrialUseTrailerNum, "INTRIALUSETRAILERNUM", Type::InTrialUseTrailer, add);
}
void AchievementStatisicsRecord::AddPossessCarNumber(int add) { Add(possessCarNumber, "POSSESSCARNUMBER", Type::PossessCarNumber, add); }
void AchievementStatisicsRecord::AddDrivingTime(int seconds) { Add(drivingTime, "DRIVINGTIME", Type::DrivingTime, seconds); }
