/*
 * Keeps two saved 0/1 flags per achievement, completed and collected, in vectors that Init refills
 * from PlayerPrefs. Detect feats find their flag through mapDetect; a statistic is tested against
 * the target of each open row of its type. Both paths set the flag, save it and then announce a
 * completion through ShowAchievement, and GetAchievementReward later turns completed into
 * collected. The table must be loaded before Init and its rows must lie in id order from 1 without
 * gaps, because ids and list positions are converted by adding or subtracting one.
 */
#include "achievements/AchievementManage.h"

#include <cmath>
#include <string>

#include "achievements/AchievementStatisicsRecord.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/GameStartup.h"
#include "frame/GlobalData.h"
#include "progress/GiftPayout.h"

using Type = AchievementStatisticsType;
using Record = AchievementStatisicsRecord;

namespace {
GameStartupRegistration registration(GameStartupStep::AchievementManage, &AchievementManage::Init,
                                     &AchievementManage::Reset);

// Saved keys carry the id, not the index: the flag at index 0 is stored under
// ACHIEVEMENTCOMPLETESTATE1.
std::string CompleteKey(int id) { return "ACHIEVEMENTCOMPLETESTATE" + std::to_string(id); }
std::string GetKey(int id) { return "ACHIEVEMENTGETSTATE" + std::to_string(id); }

bool AtLeast(float target, float current) { return current >= target; }
// Drops the fraction on both sides, so a target of 2.5 is met by 2, which AtLeast would refuse.
bool WholeAtLeast(float target, float current) { return std::floor(current) >= std::floor(target); }
// The target is in hours, the statistic in seconds.
bool HoursAtLeast(float target, float current) { return current >= target * 3600.f; }

// A missing key reads as 0. Any other odd value, such as 7, becomes 1, so a damaged collected flag
// cannot lead to a second payout.
int SavedFlag(const std::string& key) {
  const int value = engine::PlayerPrefs::GetInt(key, 0);
  if (value == 0 || value == 1) return value;
  engine::Debug::LogWarning("AchievementManage: saved " + key + " = " + std::to_string(value) + " is not 0 or 1; read as 1");
  return 1;
}
}  // namespace

// Sizes both vectors from the table and rebuilds the maps from scratch, so it can run again after
// the table changes. It ends by reloading every statistic from its saved value, which drops
// anything not yet written to PlayerPrefs.
void AchievementManage::Init() {
  const std::vector<AchievementStruct>& list = AchievementData::GetAchievementData();
  AchievementCount = static_cast<int>(list.size());
  AchievementCompleteState.assign(AchievementCount, 0);
  AchievementGetState.assign(AchievementCount, 0);
  mapDetect.clear();
  for (int i = 0; i < AchievementCount; ++i) {
    AchievementCompleteState[i] = SavedFlag(CompleteKey(i + 1));
    AchievementGetState[i] = SavedFlag(GetKey(i + 1));
    // If two rows share a detect type, the later one wins and the earlier can't be reached by that
    // type.
    if (list[i].achievementType == AchievementType::Detect) mapDetect[list[i].detectType] = i;
  }
  FillStatisticsMaps();
  AchievementStatisicsRecord::Init();
}

// The queries are stored as function pointers and read the statistic when called, so the maps
// needn't be refilled when a value changes.
void AchievementManage::FillStatisticsMaps() {
  const std::pair<Type, int (*)()> status[] = {
      {Type::StayAirTime, &Record::GetStayAirTime},
      {Type::MaxSpeed, &Record::GetMaxSpeed},
      {Type::HitFireHydrant, &Record::GetHitFireHydrantNum},
      {Type::HitTelegraphPole, &Record::GetHitTelegraphPoleNum},
      {Type::PowerUpgrade, &Record::GetPowerUpgradeNum},
      {Type::ControlUpgrade, &Record::GetControlUpgradeNum},
      {Type::BrakeUpgrade, &Record::GetBrakeUpgradeNum},
      {Type::AcquireTreasureBox, &Record::GetAcquireTreasureBoxNum},
      {Type::GoldNum, &Record::GetAchievementGoldNum},
      {Type::CloseAssist_120KMP_Time, &Record::GetCloseAssist_120KMP_Time},
      {Type::CompleteDestrution, &Record::GetCompleteDestrutionNum},
      {Type::CompleteSafeDriving, &Record::GetCompleteSafeDrivingNum},
      {Type::CompleteTrial, &Record::GetCompleteTrialNum},
      {Type::InTrialUseTrailer, &Record::GetInTrialUseTrailerNum},
      {Type::PossessCarNumber, &Record::GetPossessCarNumber},
      {Type::DrivingTime, &Record::GetDrivingTime},
  };
  mapStatistics.clear();
  mapStatisticsStatus.clear();
  for (const auto& [type, query] : status) {
    mapStatisticsStatus[type] = query;
    mapStatistics[type] = &AtLeast;
  }
  // These overrides must follow the loop, which gives every type AtLeast first.
  for (Type t : {Type::CompleteDestrution, Type::CompleteSafeDriving, Type::CompleteTrial}) mapStatistics[t] = &WholeAtLeast;
  // Driving time is judged in seconds but shown in whole hours: a target of 2 needs 7200 s, and at
  // 7199 s the test fails while the screen shows 1.
  mapStatistics[Type::DrivingTime] = &HoursAtLeast;
}

// Table size, AchievementCount and the completed flags must agree. Before Init the count is 50 and
// the vector empty, so this fails until the registry is loaded.
bool AchievementManage::StateConsistent() {
  const int size = static_cast<int>(AchievementData::GetAchievementData().size());
  if (size == AchievementCount && AchievementCount == static_cast<int>(AchievementCompleteState.size())) return true;
  engine::Debug::LogError("AchievementData.Data_Achievements " + std::to_string(size) + "   AchievementCompleteState.Length  " +
                          std::to_string(AchievementCompleteState.size()));
  return false;
}

// A type without a row, or one asked before Init, reads as not completed.
bool AchievementManage::CheckDetectCompleteState(AchievementDetectType detectType) {
  auto it = mapDetect.find(detectType);
  if (it == mapDetect.end() || it->second >= static_cast<int>(AchievementCompleteState.size())) return false;
  return AchievementCompleteState[it->second] == 1;
}

// Store asks this after each saved update and skips the registry once nothing of the type is open.
bool AchievementManage::CheckStatisticsCompleteState(AchievementStatisticsType statisticsType) {
  if (!StateConsistent()) {
    // Asked before start-up loaded the registry (or the table changed under it): load
    // what is missing rather than judge against the wrong list.
    if (AchievementData::GetAchievementData().empty()) AchievementData::Init();
    // Init also reloads the statistics, so a caller must have saved its new value before asking.
    Init();
  }
  const std::vector<AchievementStruct>& list = AchievementData::GetAchievementData();
  for (int i = 0; i < AchievementCount; ++i) {
    if (list[i].achievementType == AchievementType::Statistics && list[i].statisticsType == statisticsType &&
        AchievementCompleteState[i] != 1) {
      return false;
    }
  }
  return true;
}

// Limits the pop-up to the three driving scenes. A completion elsewhere is already saved by then
// and just raises no event.
void AchievementManage::ShowAchievement(int achievementID) {
  const SceneType scene = GlobalData::SceneType();
  if (scene == SceneType::City || scene == SceneType::Seaport || scene == SceneType::Mountain) {
    OnShowAchievement.Raise(achievementID);
  }
}

// Doesn't look at the current flag: a repeated call would save and announce the feat again, so
// callers must ask whether it is still open.
void AchievementManage::RecordAchievementDetect(AchievementDetectType detectType) {
  auto it = mapDetect.find(detectType);
  if (it == mapDetect.end() || it->second >= static_cast<int>(AchievementCompleteState.size())) {
    engine::Debug::LogWarning("AchievementManage: no achievement for detect type " +
                              std::string(EnumName(detectType)) + "; nothing recorded");
    return;
  }
  AchievementCompleteState[it->second] = 1;
  engine::PlayerPrefs::SetInt(CompleteKey(it->second + 1), 1);
  ShowAchievement(it->second + 1);
}

// Judges every open row of the type, so one value can complete several. With targets 50 and 100, a
// value of 60 completes the first and leaves the second at 0. A type without a test is ignored.
void AchievementManage::RecordAchievementStatistics(AchievementStatisticsType statisticsType, float currentValue) {
  auto test = mapStatistics.find(statisticsType);
  if (test == mapStatistics.end()) return;
  const std::vector<AchievementStruct>& list = AchievementData::GetAchievementData();
  // The smallest of the three sizes keeps the loop in bounds even if the table and the flags
  // disagree.
  const int count = std::min<int>(AchievementCount, std::min(list.size(), AchievementCompleteState.size()));
  for (int i = 0; i < count; ++i) {
    const AchievementStruct& a = list[i];
    // Skipping completed rows means a later, lower value can't reopen them and their pop-up isn't
    // raised twice.
    if (a.achievementType != AchievementType::Statistics || a.statisticsType != statisticsType ||
        AchievementCompleteState[i] == 1) {
      continue;
    }
    const bool completed = test->second(a.targetValue, currentValue);
    AchievementCompleteState[i] = completed ? 1 : 0;
    engine::PlayerPrefs::SetInt(CompleteKey(i + 1), AchievementCompleteState[i]);
    if (completed) ShowAchievement(a.achievementID);
  }
}

// Pays a reward once. The range check comes first because the later checks index with the id;
// after it, a collected or unfinished achievement is refused with a warning.
void AchievementManage::GetAchievementReward(int achievementID) {
  if (achievementID < 1 || achievementID > AchievementCount ||
      achievementID > static_cast<int>(AchievementGetState.size())) {
    engine::Debug::LogError("GetAchievementReward error");
    return;
  }
  if (AchievementGetState[achievementID - 1] == 1) {
    engine::Debug::LogWarning("AchievementManage: reward of achievement " + std::to_string(achievementID) +
                              " was already collected; nothing paid");
    return;
  }
  if (AchievementCompleteState[achievementID - 1] != 1) {
    engine::Debug::LogWarning("AchievementManage: achievement " + std::to_string(achievementID) +
                              " is not completed yet; no reward paid");
    return;
  }
  const AchievementStruct& a = AchievementData::GetAchievementData()[achievementID - 1];
  // The collected mark and the payout are saved together: a crash can neither pay twice
  // nor lose the reward.
  engine::PlayerPrefs::Transaction transaction;
  AchievementGetState[achievementID - 1] = 1;
  engine::PlayerPrefs::SetInt(GetKey(achievementID), 1);
  const GiftPayout payout{a.giftType, a.moneyType,           a.moneyNum,       a.carType,
                          a.carTypePoints, a.technologyPointType, a.technologyPoints};
  if (!payout.Pay()) engine::Debug::LogError("GetAchievementReward error");
}

// Gives 0 for an unknown id, for a detect feat and for a type without a query.
int AchievementManage::GetAchievementStatus(int achievementID) {
  const AchievementStruct* a = AchievementData::GetAchievementStruct(achievementID);
  if (!a || a->achievementType != AchievementType::Statistics) return 0;
  auto it = mapStatisticsStatus.find(a->statisticsType);
  return it == mapStatisticsStatus.end() ? 0 : it->second();
}

// Collected is tested before completed, since a collected achievement normally has both flags set
// and would otherwise show as Unreceived. An id out of range shows as HangInTheAir.
AchievementState AchievementManage::GetAchievementState(int achievementID) {
  const int i = achievementID - 1;
  if (i >= 0 && i < static_cast<int>(AchievementGetState.size()) && AchievementGetState[i] == 1) return AchievementState::Received;
  if (i >= 0 && i < static_cast<int>(AchievementCompleteState.size()) && AchievementCompleteState[i] == 1) {
    return AchievementState::Unreceived;
  }
  return AchievementState::HangInTheAir;
}

// True while some reward waits to be collected; false when nothing is loaded.
bool AchievementManage::CheckNewAchievementCompleteState() {
  for (size_t i = 0; i < AchievementCompleteState.size() && i < AchievementGetState.size(); ++i) {
    if (AchievementCompleteState[i] == 1 && AchievementGetState[i] != 1) return true;
  }
  return false;
}

// Clears memory and listeners but leaves the saved flags. A count of 50 beside empty vectors fails
// StateConsistent, so the next statistics check loads everything again.
void AchievementManage::Reset() {
  AchievementCount = 50;
  AchievementCompleteState.clear();
  AchievementGetState.clear();
  mapDetect.clear();
  mapStatistics.clear();
  mapStatisticsStatus.clear();
  OnShowAchievement.Clear();
}
