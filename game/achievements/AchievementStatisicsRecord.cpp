/*
 * Drives all statistics from one table that ties each static field to its saved key and its
 * initial value. The public setters and adders choose a type and pass it to Add or Max, which drop
 * updates that change nothing. Whatever passes goes to Store, which writes the field, saves it and
 * offers it to AchievementManage. Init must load the saved values before the first update, or an
 * update would build on the initial value and overwrite the saved one.
 */
#include "achievements/AchievementStatisicsRecord.h"

#include <cmath>
#include <iterator>

#include "achievements/AchievementManage.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/GameStartup.h"

using Type = AchievementStatisticsType;

namespace {
const GameResetRegistration g_reset(GameStartupStep::AchievementStatisicsRecord, &AchievementStatisicsRecord::Reset);
// The statistics in type order (type 1 first), with their keys and initial values.
struct Field {
  int* value;
  const char* key;
  int initial;
};
// Row order matters because FieldOf finds a row by position. A new type needs its row at the place
// its number gives.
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
// Catches a missing or extra row, but not two rows that are swapped.
static_assert(std::size(kFields) == kStatisticsTypeCount);

// Type 1 maps to index 0. The value isn't checked, so it must lie between 1 and
// kStatisticsTypeCount.
const Field& FieldOf(AchievementStatisticsType type) { return kFields[static_cast<int>(type) - 1]; }
}  // namespace

// A key never saved yields the initial value: 1 for possessCarNumber, 0 for the rest.
void AchievementStatisicsRecord::Init() {
  for (const Field& f : kFields) *f.value = engine::PlayerPrefs::GetInt(f.key, f.initial);
}

void AchievementStatisicsRecord::Reset() {
  for (const Field& f : kFields) *f.value = f.initial;
}

void AchievementStatisicsRecord::RecordAchievement(AchievementStatisticsType statisticsType, int currentValue) {
  AchievementManage::RecordAchievementStatistics(statisticsType, static_cast<float>(currentValue));
}

// The value must be saved before the completion check, because that check may run
// AchievementManage::Init, which reloads every field from PlayerPrefs.
void AchievementStatisicsRecord::Store(AchievementStatisticsType type, int value) {
  const Field& f = FieldOf(type);
  *f.value = value;
  engine::PlayerPrefs::SetInt(f.key, value);
  if (!AchievementManage::CheckStatisticsCompleteState(type)) RecordAchievement(type, value);
}

// Zero and negative amounts are ignored, so a counter can't fall through this path.
void AchievementStatisicsRecord::Add(AchievementStatisticsType type, int add) {
  if (add <= 0) return;
  Store(type, *FieldOf(type).value + add);
}

// An equal value returns early too, which spares a save and a check when a record is merely
// matched.
void AchievementStatisicsRecord::Max(AchievementStatisticsType type, int value) {
  if (value <= *FieldOf(type).value) return;
  Store(type, value);
}

// Rounds down before comparing: with 3 stored, 3.9 s becomes 3 and changes nothing, while 4.0 s is
// saved as 4.
void AchievementStatisicsRecord::SetStayAirTime(float seconds) { Max(Type::StayAirTime, static_cast<int>(std::floor(seconds))); }
void AchievementStatisicsRecord::SetMaxSpeed(float kmh) { Max(Type::MaxSpeed, static_cast<int>(std::floor(kmh))); }
void AchievementStatisicsRecord::AddHitFireHydrantNum(int add) { Add(Type::HitFireHydrant, add); }
void AchievementStatisicsRecord::AddHitTelegraphPoleNum(int add) { Add(Type::HitTelegraphPole, add); }
void AchievementStatisicsRecord::AddPowerUpgradeNum(int add) { Add(Type::PowerUpgrade, add); }
void AchievementStatisicsRecord::AddControlUpgradeNum(int add) { Add(Type::ControlUpgrade, add); }
void AchievementStatisicsRecord::AddBrakeUpgradeNum(int add) { Add(Type::BrakeUpgrade, add); }
void AchievementStatisicsRecord::AddAcquireTreasureBoxNum(int add) { Add(Type::AcquireTreasureBox, add); }
void AchievementStatisicsRecord::SetAchievementGoldNum(int gold) { Max(Type::GoldNum, gold); }
void AchievementStatisicsRecord::setCloseAssist_120KMP_Time(int seconds) { Max(Type::CloseAssist_120KMP_Time, seconds); }
void AchievementStatisicsRecord::AddCompleteDestrutionNum() { Add(Type::CompleteDestrution, 1); }
void AchievementStatisicsRecord::AddCompleteSafeDrivingNum() { Add(Type::CompleteSafeDriving, 1); }
void AchievementStatisicsRecord::AddCompleteTrialNum() { Add(Type::CompleteTrial, 1); }
void AchievementStatisicsRecord::AddInTrialUseTrailerNum(int add) { Add(Type::InTrialUseTrailer, add); }
// Counts on top of the starting car, so the first call with 1 gives 2.
void AchievementStatisicsRecord::AddPossessCarNumber(int add) { Add(Type::PossessCarNumber, add); }
// Adds seconds; GetDrivingTime turns the sum into hours, so 5400 s reads as 1.
void AchievementStatisicsRecord::AddDrivingTime(int seconds) { Add(Type::DrivingTime, seconds); }
