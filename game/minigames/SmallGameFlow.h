#pragma once
// The way through one mini-game, from the entrance's prompt to the return to free driving:
//
//   Free --Enter--> StartScreen --Begin--> Running --(clock | finish line)--> Ended
//                       |                     |                                |  |
//                       +------Leave----------+------------Leave---------------+  Retry -> Running
//
// Enter (the prompt's start button) swaps the cars and builds the course; the start screen
// shows the record while the camera previews the course. Begin (its start button) starts
// the run and its clock. The run clock belongs to the type:
//   Destruction  counts limitTime down; the run ends at zero
//   Trial        counts up; the finish line ends the run with its time
//   SafeDriving  counts up; the finish line ends it, and so does the last allowed hit
// The clock stops while the game is paused. Ending pauses the game, judges the run, pays a
// won run once and raises OnSmallGameEnded with the result (the result and finish screens
// show it); a won run also raises OnSmallGameComplete. Retry puts the car back and runs
// again; Leave swaps back (the best is saved then) from any phase.
//
// A SafeDriving run lost by its hits keeps its time for the finish screen but never becomes
// the best time: a failed run is no record.
#include <string>

#include "minigames/SmallGameIndivid.h"
#include "minigames/SmallGameInfoStruct.h"

class SmallGameIndivid;
class SmallGameCarSwap;

enum class SmallGamePhase { Free, StartScreen, Running, Ended };

class SmallGameFlow {
 public:
  static SmallGamePhase Phase() { return phase_; }
  static const char* PhaseName(SmallGamePhase phase);
  // The driving-scene controller's car swap (null: none, the course only).
  static void SetCarSwap(SmallGameCarSwap* swap) { swap_ = swap; }
  static SmallGameCarSwap* CarSwap() { return swap_; }

  // The player's car drove into / out of an entrance: the mini-game becomes current (its
  // best read again) and the HUD's prompt is shown / hidden.
  static void OnEntranceEnter(SmallGameIndivid& individ);
  static void OnEntranceExit(SmallGameIndivid& individ);
  // The mini-game whose prompt is shown, or null.
  static SmallGameIndivid* PromptedSmallGame();

  // The steps above; false (with the reason) when the step does not fit the phase.
  static bool Enter(SmallGameIndivid& individ, std::string& error);
  static bool Begin(std::string& error);
  static bool Retry(std::string& error);
  static bool Leave(std::string& error);

  // One frame of the run clock (SmallGameControl calls it every frame), dt in seconds.
  static void Tick(float dt);
  static void SetPaused(bool paused) { paused_ = paused; }
  static bool Paused() { return paused_; }
  // The finish line was reached.
  static void OnSettlement();

  // s: the running clock's time (Trial, SafeDriving), the time left (Destruction).
  static float RunTime() { return runTime_; }
  static float RemainTime() { return remainTime_; }
  // How the last run ended (valid once a run has ended).
  static const SmallGameResult& LastResult() { return result_; }
  static int RunsEnded() { return runsEnded_; }

  // The scene with the mini-games is going away: back to free driving without a swap.
  static void OnSceneLeft();
  static void Reset();

 private:
  static void StartClock();
  static void EndRun();
  static void SetLevelType(bool inSmallGame);

  static inline SmallGamePhase phase_ = SmallGamePhase::Free;
  static inline SmallGameCarSwap* swap_ = nullptr;
  static inline engine::Ref<SmallGameIndivid> prompted_;
  static inline bool paused_ = false;
  static inline float runTime_ = 0.f;
  static inline float remainTime_ = 0.f;
  static inline float bestBefore_ = 0.f;   // the best when the run began (score or time)
  static inline SmallGameResult result_;
  static inline int runsEnded_ = 0;
};
