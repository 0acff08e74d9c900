/*
 * Keeps the state of the current run and the working copy of the current mini-game's record, both
 * static so that the flow and the car can reach them without a scene object.
 * SetCurrentSmallGameIndivid must run first: it fills the record that installing, judging, paying
 * and saving rely on. During a run, scores and times improve the best inside that copy, and
 * SmallGameFinish writes it to the save. The scene instance adds the list of mini-games, passes
 * pause and settlement events to SmallGameFlow and ticks its clock.
 */
#include "minigames/SmallGameControl.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/GameControl.h"
#include "frame/GameStartup.h"
#include "minigames/SmallGameEntity.h"
#include "minigames/SmallGameEvents.h"
#include "minigames/SmallGameFlow.h"
#include "minigames/SmallGameIndivid.h"
#include "minigames/TrialCameraPathPionts.h"
#include "minigames/TrialPlayerPathPionts.h"
#include "progress/PlayerPossessData.h"
#include "traffic/AISafeDriving.h"

namespace {
const GameResetRegistration g_reset(GameStartupStep::SmallGameControl, &SmallGameControl::Reset);
}  // namespace

void SmallGameControl::Reset() {
  currentScore = 0;
  currentPlayerCrossTime = kNoTime;
  currentMaxToHitTimes = 0;
  currentPathPiont = 0;
  currentSmallGameIndivid.reset();
  currentSmallGameInfo = SmallGameInfoStruct{};
  hasCurrentSmallGameInfo = false;
}

// --- scores, times, hits ---

void SmallGameControl::AddSmallGameCurrentScore(int addScore) {
  // The running total goes to SetScore, not the added part, so the best in the record can rise in
  // the middle of a run. SmallGameFlow therefore notes the old best when the clock starts.
  currentScore += addScore;
  SetScore(currentScore);
}

void SmallGameControl::SetScore(int score) {
  currentSmallGameInfo.PlayerScore = std::max(currentSmallGameInfo.PlayerScore, score);
}

void SmallGameControl::SetCurrentPlayerCrossTime(float time) {
  currentPlayerCrossTime = time;
  SetPlayerCrossTime(time);
}

void SmallGameControl::SetPlayerCrossTime(float time) {
  // An unset best is kNoTime, the largest float, so the first finished time replaces it without a
  // special case.
  currentSmallGameInfo.PlayerCrossTime = std::min(currentSmallGameInfo.PlayerCrossTime, time);
}

int SmallGameControl::GetSafeDrivingMaxToHitTimes() {
  return hasCurrentSmallGameInfo ? currentSmallGameInfo.SafeDrivingMaxToHitTimes : 0;
}

int SmallGameControl::GetRemainToHitTimes() {
  const int allowed = GetSafeDrivingMaxToHitTimes();
  // With 3 hits allowed, 1 counted hit leaves 2, and 5 counted hits give -2, held at 0. The inner
  // max keeps the upper bound from dropping below the lower one, which std::clamp requires.
  return std::clamp(allowed - currentMaxToHitTimes, 0, std::max(allowed, 0));
}

// --- the current mini-game ---

void SmallGameControl::SetCurrentSmallGameIndivid(SmallGameIndivid* individ) {
  // A null argument keeps the previous mini-game and its record current.
  if (!individ) return;
  currentSmallGameIndivid = engine::Ref<SmallGameIndivid>(individ);
  // This is a copy: later changes to the best stay in currentSmallGameInfo and do not reach the
  // scene object's own struct. The read below then replaces the best in the copy with the saved
  // one.
  currentSmallGameInfo = individ->smallGameInfoStruct;
  hasCurrentSmallGameInfo = true;
  ReadSmallGameData();
}

const SmallGameInfoStruct* SmallGameControl::GetCurrentSmallGameInfo() {
  return hasCurrentSmallGameInfo ? &currentSmallGameInfo : nullptr;
}

SmallGameEntity* SmallGameControl::GetCurrentEntity() {
  SmallGameIndivid* individ = currentSmallGameIndivid.get();
  return individ ? individ->m_entity.get() : nullptr;
}

AISafeDriving* SmallGameControl::GetCurrentAISafeDriving() {
  SmallGameEntity* entity = GetCurrentEntity();
  return entity ? entity->aiSafeDriving.get() : nullptr;
}

TrialPlayerPathPionts* SmallGameControl::GetCurrentTrialPlayerPathPionts() {
  SmallGameEntity* entity = GetCurrentEntity();
  return entity ? entity->trialPlayerPathPionts.get() : nullptr;
}

void SmallGameControl::SetCurrentTrialPlayerPathPionts(int n) {
  // Noted before the entity check, so the progress is right even when no course is installed.
  currentPathPiont = n;
  SmallGameEntity* entity = GetCurrentEntity();
  if (!entity) return;
  auto* path = entity->gameObject().GetComponentInChildren<TrialPlayerPathPionts>(true);
  if (path) path->OpenNextPathPoints(n);
}

TrialCameraPathPionts* SmallGameControl::GetCurrentTrialCameraPathPionts() {
  SmallGameEntity* entity = GetCurrentEntity();
  return entity ? entity->gameObject().GetComponentInChildren<TrialCameraPathPionts>(true) : nullptr;
}

// --- course lifecycle ---

void SmallGameControl::ShowAllEntrances(bool state) const {
  for (const auto& ref : list_SmallGameIndivids) {
    if (SmallGameIndivid* individ = ref.get()) individ->setActiveEntrance(state);
  }
}

// Needs a current mini-game, since without one no course is installed. Only the run's own counters
// are zeroed; the best in the record stays, so a retry competes against the result of the run
// before it. Listeners of the start event open checkpoints on the installed course, so the flow
// calls this before raising that event.
void SmallGameControl::SmallGameStart() {
  if (SmallGameControl* control = Instance()) control->ShowAllEntrances(false);
  if (SmallGameIndivid* individ = currentSmallGameIndivid.get()) individ->InstallEntity();
  currentScore = 0;
  currentPlayerCrossTime = kNoTime;
  currentMaxToHitTimes = 0;
  currentPathPiont = 0;
}

void SmallGameControl::SmallGameFinish() {
  if (SmallGameControl* control = Instance()) control->ShowAllEntrances(true);
  if (SmallGameIndivid* individ = currentSmallGameIndivid.get()) individ->UninstallEntity();
  // One save covers all retries of this visit, because the record already holds the best of them.
  SaveSmallGameData();
}

// --- saved bests ---

std::string SmallGameControl::RecordKey(SmallGameType type, int level) {
  // This text is the key in the player's save, so renaming an enum value or renumbering levels
  // would cut off the bests stored under the old key.
  return std::string(EnumName(type)) + std::to_string(level);
}

namespace {
// The level type and the mini-game type are cast into each other, so a value outside these three
// is refused before it can form a save key.
bool KnownType(SmallGameType type) {
  return type == SmallGameType::Destruction || type == SmallGameType::Trial || type == SmallGameType::SafeDriving;
}
}  // namespace

bool SmallGameControl::ReadRecord(SmallGameInfoStruct& info) {
  if (!KnownType(info.smallGameType)) {
    engine::Debug::LogError("SmallGameControl ReadSmallGameData !!!");
    return false;
  }
  const std::string key = RecordKey(info.smallGameType, info.smallGameLevel);
  if (info.smallGameType == SmallGameType::Destruction) {
    info.PlayerScore = std::max(0, engine::PlayerPrefs::GetInt(key, 0));
  } else {
    const float best = engine::PlayerPrefs::GetFloat(key, kNoTime);
    // A corrupt value (negative, not a number) reads as "no time yet".
    info.PlayerCrossTime = best > 0.f ? best : kNoTime;
  }
  return true;
}

bool SmallGameControl::SaveRecord(const SmallGameInfoStruct& info) {
  if (!KnownType(info.smallGameType)) {
    engine::Debug::LogError("SmallGameControl SaveSmallGameData !!!");
    return false;
  }
  // Written only when better than what the save holds, so a best never gets worse.
  SmallGameInfoStruct stored = info;
  // ReadRecord overwrites the best in this copy with the saved one, so info holds the new value
  // and stored the old one.
  ReadRecord(stored);
  const std::string key = RecordKey(info.smallGameType, info.smallGameLevel);
  if (info.smallGameType == SmallGameType::Destruction) {
    if (info.PlayerScore <= stored.PlayerScore) return false;
    engine::PlayerPrefs::SetInt(key, info.PlayerScore);
    return true;
  }
  // A saved 41.2 s is replaced by 39.8 s but not by 41.2 s. An unfinished kNoTime is never smaller
  // than the stored value, and the negated comparison also turns away a time that is not a number.
  if (!(info.PlayerCrossTime < stored.PlayerCrossTime) || info.PlayerCrossTime <= 0.f) return false;
  engine::PlayerPrefs::SetFloat(key, info.PlayerCrossTime);
  return true;
}

// --- outcome ---

bool SmallGameControl::EvaluateCurrentSmallGame() {
  if (!hasCurrentSmallGameInfo) return false;
  switch (currentSmallGameInfo.smallGameType) {
    case SmallGameType::Destruction: return currentScore >= currentSmallGameInfo.requirementCount;
    // The flow ends a Trial run only through the finish line, so reaching this point already means
    // success.
    case SmallGameType::Trial: return true;
    // The last allowed hit loses: with 3 allowed, 2 hits still win and 3 do not.
    case SmallGameType::SafeDriving: return GetRemainToHitTimes() > 0;
  }
  return false;
}

int SmallGameControl::RewardOfCurrentRun() {
  if (!hasCurrentSmallGameInfo) return 0;
  int gold = std::max(0, currentSmallGameInfo.rewardGoldNum);
  // A reward of 50 per box and a score of 7 pay 350 gold; in the other types the reward is paid
  // once, whatever the score.
  if (currentSmallGameInfo.smallGameType == SmallGameType::Destruction) gold *= std::max(0, currentScore);
  return gold;
}

int SmallGameControl::GetSmallGameReward() {
  const int gold = RewardOfCurrentRun();
  // Each call pays again, so the flow calls it once for each won run, after the phase has moved to
  // Ended.
  if (gold > 0) PlayerPossessData::AddMoneyNum(MoneyType::Gold, gold);
  return gold;
}

// --- events ---

namespace {
std::pair<SmallGameType, int> TypeAndLevel() {
  const SmallGameInfoStruct& info = SmallGameControl::currentSmallGameInfo;
  return {info.smallGameType, info.smallGameLevel};
}
}  // namespace

// The event comes back to this class through the subscription made in InitOnAwake, and
// OnSettlement hands it to the flow. Without an instance in the scene, nothing here ends the run.
void SmallGameControl::Implement_OnSmallGameSettlement() { SmallGameEvents::OnSmallGameSettlement.Raise(); }
void SmallGameControl::Implement_OnSmallGameEnter() {
  auto [type, level] = TypeAndLevel();
  SmallGameEvents::OnSmallGameEnter.Raise(type, level);
}
void SmallGameControl::Implement_OnSmallGameStart() {
  auto [type, level] = TypeAndLevel();
  SmallGameEvents::OnSmallGameStart.Raise(type, level);
}
void SmallGameControl::Implement_OnSmallGameComplete() {
  auto [type, level] = TypeAndLevel();
  SmallGameEvents::OnSmallGameComplete.Raise(type, level);
}

// --- the scene's mini-games ---

void SmallGameControl::CollectSmallGameIndivids() {
  // Emptied first, so collecting again after children were added leaves no duplicates.
  list_SmallGameIndivids.clear();
  for (SmallGameIndivid* individ : gameObject().GetComponentsInChildren<SmallGameIndivid>(true)) {
    list_SmallGameIndivids.emplace_back(individ);
  }
}

SmallGameIndivid* SmallGameControl::FindSmallGame(const std::string& name) const {
  for (const auto& ref : list_SmallGameIndivids) {
    SmallGameIndivid* individ = ref.get();
    // The match is exact, and the first of two equal names wins.
    if (individ && individ->smallGameInfoStruct.smallGameName == name) return individ;
  }
  return nullptr;
}

void SmallGameControl::InitOnAwake() {
  CollectSmallGameIndivids();
  // The pause that the flow itself requests at the end of a run also comes back through these two
  // handlers, not just the player's pause.
  onPause_ = GameControl::OnPauseGame.Subscribe(this, &SmallGameControl::OnPauseGame);
  onResume_ = GameControl::OnResumeGame.Subscribe(this, &SmallGameControl::OnResumeGame);
  onSettlement_ = SmallGameEvents::OnSmallGameSettlement.Subscribe(this, &SmallGameControl::OnSettlement);
}

void SmallGameControl::OnPauseGame() { SmallGameFlow::SetPaused(true); }
void SmallGameControl::OnResumeGame() { SmallGameFlow::SetPaused(false); }
void SmallGameControl::OnSettlement() { SmallGameFlow::OnSettlement(); }

// The flow's state is static and outlives the scene, so it has to be told to drop the run and the
// car controller.
void SmallGameControl::OnDestroyInstance() { SmallGameFlow::OnSceneLeft(); }

void SmallGameControl::Update() { SmallGameFlow::Tick(engine::Time::deltaTime()); }
