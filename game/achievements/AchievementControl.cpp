/*
 * Keeps one control object across scene loads, with a child object for each check that still has
 * something to achieve. Awake claims the instance and builds the checks from the completion states
 * AchievementManage reports; InitCheck then passes scene starts on to those still listed. A check
 * leaves through recycle.
 */
#include "achievements/AchievementControl.h"

#include <algorithm>

#include "achievements/AchievementChecks.h"
#include "achievements/AchievementManage.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

using Stat = AchievementStatisticsType;
using Detect = AchievementDetectType;

AchievementControl* AchievementControl::Instance() {
  if (AchievementControl* live = instance_.get()) return live;
  engine::GameObject& object = engine::GameObject::Create("AchievementControl");
  engine::DontDestroyOnLoad(object);
  return &object.AddComponent<AchievementControl>();
}

void AchievementControl::Awake() {
  // A second control destroys its own object and returns before registered_ is set, so it creates
  // no checks.
  if (AchievementControl* live = instance_.get(); live && live != this) {
    engine::Debug::LogWarning("one instance already created :" + live->name() + " destroy this new one!");
    engine::Destroy(&gameObject());
    return;
  }
  // Must come before CreateChecks: each check's Awake asks Instance() for its control and would
  // otherwise create another one.
  instance_ = engine::Ref<AchievementControl>(this);
  registered_ = true;
  engine::DontDestroyOnLoad(gameObject());
  CreateChecks();
}

void AchievementControl::OnDestroy() {
  // A rejected duplicate never registered, so its end leaves the live instance in place.
  if (registered_ && instance_.get() == this) instance_.reset();
}

template <class T>
void AchievementControl::CreateCheck(const char* name) {
  engine::GameObject& child = engine::GameObject::Create(name, &transform());
  T& check = child.AddComponent<T>();
  // The list only refers to the check; its child object under this transform keeps it alive.
  list_AchievementChecks.emplace_back(&check);
}

void AchievementControl::CreateChecks() {
  // Completion is read once, while the checks are being created; a statistic finished later does
  // not remove its check here.
  auto open = [](Stat t) { return !AchievementManage::CheckStatisticsCompleteState(t); };
  auto openDetect = [](Detect t) { return !AchievementManage::CheckDetectCompleteState(t); };
  if (open(Stat::StayAirTime)) CreateCheck<StayAirTime>("StayAirTime");
  if (open(Stat::MaxSpeed)) CreateCheck<MaxSpeed>("MaxSpeed");
  if (open(Stat::HitFireHydrant)) CreateCheck<HitFireHydrant>("HitFireHydrant");
  if (open(Stat::HitTelegraphPole)) CreateCheck<HitTelegraphPole>("HitTelegraphPole");
  // One check serves all three upgrade statistics, so it is needed while any is open: with power
  // and control complete but brakes open, it is still created.
  if (open(Stat::PowerUpgrade) || open(Stat::ControlUpgrade) || open(Stat::BrakeUpgrade)) {
    CreateCheck<CarSystemUpgrade>("CarSystemUpgrade");
  }
  if (open(Stat::AcquireTreasureBox)) CreateCheck<AcquireTreasureBox>("AcquireTreasureBox");
  if (open(Stat::GoldNum)) CreateCheck<AchievementGoldNum>("AchievementGoldNum");
  if (open(Stat::CloseAssist_120KMP_Time)) CreateCheck<CloseAssist_120KMP_Time>("CloseAssist_120KMP_Time");
  if (open(Stat::CompleteDestrution) || open(Stat::CompleteSafeDriving) || open(Stat::CompleteTrial)) {
    CreateCheck<CompleteSmallGame>("CompleteSmallGame");
  }
  if (open(Stat::InTrialUseTrailer)) CreateCheck<InTrialUseTrailer>("InTrialUseTrailer");
  if (open(Stat::PossessCarNumber)) CreateCheck<PossessCarNumber>("PossessCarNumber");
  if (open(Stat::DrivingTime)) CreateCheck<DrivingTime>("DrivingTime");
  if (openDetect(Detect::FirstDrift)) CreateCheck<Ach_FristDrift>("Ach_FristDrift");
  if (openDetect(Detect::FristStayAir)) CreateCheck<Ach_FristStayAir>("Ach_FristStayAir");
  if (openDetect(Detect::CompleteTeaching)) CreateCheck<Ach_CompleteTutorial>("Ach_CompleteTutorial");
  // One check covers both zones and is left out only when both feats are complete.
  if (openDetect(Detect::FirstEnterSeaport) || openDetect(Detect::FirstEnterMountain)) {
    CreateCheck<Ach_FristEnterNewZone>("Ach_FristEnterNewZone");
  }
  if (openDetect(Detect::FirstCompleteSmallGame)) CreateCheck<Ach_CompleteSmallGame>("Ach_CompleteSmallGame");
  if (openDetect(Detect::FirstLuckdraw)) CreateCheck<Ach_LuckDraw>("Ach_LuckDraw");
  if (openDetect(Detect::FirstInAccident)) CreateCheck<Ach_InAccident>("Ach_InAccident");
  if (openDetect(Detect::FirstUnlockCar)) CreateCheck<Ach_FristUnlockCar>("Ach_FristUnlockCar");
  if (openDetect(Detect::FirstUpgradeCar)) CreateCheck<Ach_FristUpgradeCar>("Ach_FristUpgradeCar");
}

void AchievementControl::InitCheck() {
  const auto checks = list_AchievementChecks;  // a check may recycle itself while binding
  for (const engine::Ref<AchievementCheck>& ref : checks) {
    // Erasing from the list being walked would invalidate the loop, hence the copy; a reference
    // whose check is already gone reads null and is skipped.
    if (AchievementCheck* check = ref.get()) check->InitCheck();
  }
}

void AchievementControl::recycle(AchievementCheck& achievementCheck) {
  auto it = std::find_if(list_AchievementChecks.begin(), list_AchievementChecks.end(),
                         [&](const engine::Ref<AchievementCheck>& ref) { return ref.get() == &achievementCheck; });
  // A check no longer listed is ignored, so a repeated call does not request its destruction
  // twice.
  if (it == list_AchievementChecks.end()) return;
  list_AchievementChecks.erase(it);
  engine::Destroy(&achievementCheck.gameObject());
}
