/*
 * Runs a mini-game as a phase machine: Free, StartScreen, Running, Ended, then Running again on a
 * retry or Free on leaving. Enter, Begin, Retry and Leave each refuse a wrong phase with an error
 * text, while Tick and OnSettlement quietly do nothing. Course and car work goes to the plugged-in
 * car swap, or straight to SmallGameControl when there is none. EndRun is the single way into
 * Ended, where the result is judged, paid and announced.
 */
#include "minigames/SmallGameFlow.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "frame/GameControl.h"
#include "frame/GameStartup.h"
#include "frame/GlobalData.h"
#include "minigames/SmallGameCarSwap.h"
#include "minigames/SmallGameControl.h"
#include "minigames/SmallGameEvents.h"
#include "minigames/SmallGameIndivid.h"

namespace {
const GameResetRegistration g_reset(GameStartupStep::SmallGameFlow, &SmallGameFlow::Reset);

const SmallGameInfoStruct& Info() { return SmallGameControl::currentSmallGameInfo; }

// Without a GameControl instance the events are raised directly, so their listeners still hear the
// pause.
void SetPauseOfScene(bool pause) {
  GameControl* control = GameControl::Instance();
  if (control) {
    pause ? control->setPause() : control->setResume();
  } else {
    pause ? GameControl::OnPauseGame.Raise() : GameControl::OnResumeGame.Raise();
  }
}
}  // namespace

const char* SmallGameFlow::PhaseName(SmallGamePhase phase) {
  switch (phase) {
    case SmallGamePhase::Free: return "Free";
    case SmallGamePhase::StartScreen: return "StartScreen";
    case SmallGamePhase::Running: return "Running";
    case SmallGamePhase::Ended: return "Ended";
  }
  return "?";
}

void SmallGameFlow::OnEntranceEnter(SmallGameIndivid& individ) {
  if (phase_ != SmallGamePhase::Free) return;
  prompted_ = engine::Ref<SmallGameIndivid>(&individ);
  // Must come before the event, because Info() reads the current record and its saved best from
  // here.
  SmallGameControl::SetCurrentSmallGameIndivid(&individ);
  SmallGameEvents::OnSmallGamePrompt.Raise(Info(), true);
}

void SmallGameFlow::OnEntranceExit(SmallGameIndivid& individ) {
  // If entrance B took over the prompt from A, driving out of A must not hide B's prompt.
  if (prompted_.get() != &individ) return;
  prompted_.reset();
  SmallGameEvents::OnSmallGamePrompt.Raise(individ.smallGameInfoStruct, false);
}

SmallGameIndivid* SmallGameFlow::PromptedSmallGame() { return prompted_.get(); }

void SmallGameFlow::SetLevelType(bool inSmallGame) {
  // The cast relies on both enums giving the same number to the same mini-game type.
  GlobalData::SetGameLevelType(inSmallGame ? static_cast<GameLevelType>(Info().smallGameType) : GameLevelType::Normal);
}

bool SmallGameFlow::Enter(SmallGameIndivid& individ, std::string& error) {
  // The comma expression stores the error text and then returns false.
  if (phase_ != SmallGamePhase::Free) return error = "a mini-game is already on", false;
  if (GlobalData::GetGameLevelType() != GameLevelType::Normal) return error = "not in free driving", false;
  SmallGameControl::SetCurrentSmallGameIndivid(&individ);
  if (swap_) {
    if (!swap_->StartSmallGame()) return error = "the mini-game car could not be made", false;
  } else {
    SetLevelType(true);
    SmallGameControl::SmallGameStart();
  }
  // Done only after a successful start, so a failed one leaves the prompt up. A disabled entrance
  // just zeroes its count and reports no exit, so the prompt is taken down here.
  if (SmallGameIndivid* prompted = prompted_.get()) OnEntranceExit(*prompted);
  phase_ = SmallGamePhase::StartScreen;
  runTime_ = 0.f;
  remainTime_ = Info().limitTime;
  SmallGameControl::Implement_OnSmallGameEnter();
  return true;
}

void SmallGameFlow::StartClock() {
  runTime_ = 0.f;
  remainTime_ = std::max(0.f, Info().limitTime);
  // Noted now because the record's best can change before EndRun compares with it.
  bestBefore_ = Info().smallGameType == SmallGameType::Destruction ? static_cast<float>(Info().PlayerScore)
                                                                   : Info().PlayerCrossTime;
  paused_ = false;
  // Running is set before the start event goes out, so listeners already see the new phase.
  phase_ = SmallGamePhase::Running;
}

bool SmallGameFlow::Begin(std::string& error) {
  if (phase_ != SmallGamePhase::StartScreen) return error = "no start screen is open", false;
  if (swap_) swap_->EndPreview();
  StartClock();
  SmallGameControl::Implement_OnSmallGameStart();
  return true;
}

bool SmallGameFlow::Retry(std::string& error) {
  if (phase_ != SmallGamePhase::Ended) return error = "the run has not ended", false;
  SetPauseOfScene(false);
  if (swap_) {
    swap_->RestartSmallGame();
  } else {
    SmallGameControl::SmallGameRestart();
  }
  StartClock();
  SmallGameControl::Implement_OnSmallGameStart();
  return true;
}

bool SmallGameFlow::Leave(std::string& error) {
  if (phase_ == SmallGamePhase::Free) return error = "no mini-game is on", false;
  // Left from the result or the pause screen: the world runs again for free driving.
  if (phase_ == SmallGamePhase::Ended || paused_) SetPauseOfScene(false);
  // Set before the entrances are shown again, as OnEntranceEnter prompts only in Free.
  phase_ = SmallGamePhase::Free;
  paused_ = false;
  if (swap_) {
    swap_->FinishSmallGame();
  } else {
    SetLevelType(false);
    SmallGameControl::SmallGameFinish();
  }
  SmallGameEvents::OnSmallGameLeave.Raise();
  return true;
}

void SmallGameFlow::Tick(float dt) {
  if (phase_ != SmallGamePhase::Running || paused_) return;
  switch (Info().smallGameType) {
    case SmallGameType::Destruction:
      // With 0.01 s left and a step of 0.016 s, the clock stops at 0 and the run ends in this same
      // tick.
      remainTime_ = std::max(0.f, remainTime_ - dt);
      if (remainTime_ <= 0.f) EndRun();
      return;
    case SmallGameType::Trial:
      runTime_ += dt;
      return;
    case SmallGameType::SafeDriving:
      runTime_ += dt;
      // Hits are polled here, so the run is lost at the next tick after the last allowed hit, not
      // inside the collision callback.
      if (SmallGameControl::GetRemainToHitTimes() <= 0) EndRun();
      return;
  }
}

void SmallGameFlow::OnSettlement() {
  if (phase_ != SmallGamePhase::Running || paused_) return;
  // Destruction ends by its clock alone; a finish line has no effect on it.
  if (Info().smallGameType == SmallGameType::Destruction) return;
  EndRun();
}

void SmallGameFlow::EndRun() {
  const SmallGameInfoStruct& info = Info();
  result_ = SmallGameResult{};
  result_.type = info.smallGameType;
  result_.level = info.smallGameLevel;
  result_.score = SmallGameControl::GetCurrentScore();
  result_.requirementCount = info.requirementCount;
  result_.hitsLeft = SmallGameControl::GetRemainToHitTimes();
  result_.won = SmallGameControl::EvaluateCurrentSmallGame();
  if (info.smallGameType != SmallGameType::Destruction) {
    result_.time = runTime_;
    if (result_.won) {
      SmallGameControl::SetCurrentPlayerCrossTime(runTime_);
    } else {
      // A lost run's time is stored directly, since SetCurrentPlayerCrossTime would also lower the
      // best with it.
      SmallGameControl::currentPlayerCrossTime = runTime_;
    }
    // With an old best of 62.0 s and a run of 58.5 s, the record already says 58.5, so only the
    // noted value still shows the improvement.
    result_.newBest = result_.won && runTime_ < bestBefore_;
  } else {
    result_.newBest = static_cast<float>(result_.score) > bestBefore_;
  }
  // Leaving Running first makes any further settlement or tick return early, so a run is not
  // judged or paid twice.
  phase_ = SmallGamePhase::Ended;
  ++runsEnded_;
  SetPauseOfScene(true);
  // Set here as well, because the pause event reaches the flow only through a SmallGameControl
  // instance.
  paused_ = true;
  if (result_.won) {
    // Filled in before OnSmallGameEnded goes out, so its listeners receive the gold paid along
    // with the result.
    result_.reward = SmallGameControl::GetSmallGameReward();
    SmallGameControl::Implement_OnSmallGameComplete();
  }
  SmallGameEvents::OnSmallGameEnded.Raise(result_);
}

void SmallGameFlow::OnSceneLeft() {
  if (phase_ != SmallGamePhase::Free) {
    engine::Debug::Log("SmallGameFlow: the scene closed during a mini-game; back to free driving");
    if (phase_ == SmallGamePhase::Ended) SetPauseOfScene(false);
    GlobalData::SetGameLevelType(GameLevelType::Normal);
  }
  phase_ = SmallGamePhase::Free;
  // The controller belongs to the closing scene, so its pointer must not be used after this.
  swap_ = nullptr;
  prompted_.reset();
  paused_ = false;
}

// Unlike OnSceneLeft, this also clears the clocks, the last result and the run count, and it
// leaves the pause state and level type of the game alone.
void SmallGameFlow::Reset() {
  phase_ = SmallGamePhase::Free;
  swap_ = nullptr;
  prompted_.reset();
  paused_ = false;
  runTime_ = remainTime_ = bestBefore_ = 0.f;
  result_ = SmallGameResult{};
  runsEnded_ = 0;
}
