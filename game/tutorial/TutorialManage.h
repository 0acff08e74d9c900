#pragma once
// The tutorial's progress flags and its chain of steps.
//
// Two flags are saved: "TUTORIALOPERATIONSTATE" (1 once the driving part is finished) and
// "TUTORIALPURCHASESTATE" (1 once the first car purchase is done). While the driving part
// is not finished other systems hold back (no traffic, tutorial box timers, ...).
// The chain tables name, per step, the next UI step, the next scene step and the analytics
// number (-1 = none). UI steps are numbered 1..24, scene steps 1..10.
#include <array>

class TutorialManage {
 public:
  static constexpr int UIStepCount = 24;
  static constexpr int SceneStepCount = 10;

  static const std::array<int, UIStepCount> UITutorialID;
  static const std::array<int, UIStepCount> UINextUITutorialID;
  static const std::array<int, UIStepCount> UINextSceneTutorialID;
  static const std::array<int, UIStepCount> UITutorialFlurryID;
  static const std::array<int, SceneStepCount> SceneTutorialID;
  static const std::array<int, SceneStepCount> SceneNextSceneTutorialID;
  static const std::array<int, SceneStepCount> SceneNextUITutorialID;
  static const std::array<int, SceneStepCount> SceneTutorialFlurryID;

  static inline int tutorialEnterGameState = 0;   // 1 once the first launch was sent into the City (not saved)
  static inline int tutorialOperationState = 0;   // 1 = driving part finished
  static inline int tutorialPurchaseState = 0;    // 1 = purchase part finished

  // Start-up step 4: the two saved flags, each defaulting to its current value.
  static void Init();

  // True while the driving part is not finished.
  static bool GetTutorialOperationState() { return tutorialOperationState == 0; }
  // The same, read from the preference store.
  static bool GetReadTutorialOperationState();
  // True while the purchase part is not finished.
  static bool GetTutorialPurchaseState() { return tutorialPurchaseState == 0; }
  // True until the first launch has been sent into the City.
  static bool GetTutorialEnterGameState() { return tutorialEnterGameState == 0; }

  static void RecordTutorialEnterGameState() { tutorialEnterGameState = 1; }
  // The driving part is finished (saved).
  static void RecordTutorialOperationState();
  // The purchase part is finished, and with it the driving part (both saved together).
  static void RecordTutorialPurchaseState();

  static void Reset();
};
