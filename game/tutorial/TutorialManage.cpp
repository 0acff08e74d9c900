/*
 * Keeps the two saved progress flags in memory and in the preference store, and defines the tables
 * that chain the steps. Init loads the flags at start-up; the two Record methods here change
 * memory and store together. Reset clears memory only, so a later Init brings the saved values
 * back.
 */
#include "tutorial/TutorialManage.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/GameStartup.h"
#include "frame/StateReport.h"

namespace {
constexpr const char* kOperationKey = "TUTORIALOPERATIONSTATE";
constexpr const char* kPurchaseKey = "TUTORIALPURCHASESTATE";

const GameStartupRegistration g_step(GameStartupStep::TutorialManage, &TutorialManage::Init, &TutorialManage::Reset);

const StateReport::Registration g_report("tutorial", 70, [] {
  engine::Json j = engine::Json::object();
  j["operationState"] = TutorialManage::tutorialOperationState;
  j["purchaseState"] = TutorialManage::tutorialPurchaseState;
  return j;
});

// A saved flag; anything but 0 or 1 is logged and the current value kept.
int ReadFlag(const char* key, int current) {
  int value = engine::PlayerPrefs::GetInt(key, current);
  if (value == 0 || value == 1) return value;
  engine::Debug::LogWarning(std::string("TutorialManage: saved ") + key + " is " + std::to_string(value) +
                            ", not 0 or 1; keeping " + std::to_string(current));
  return current;
}
}  // namespace

// The four UI tables run in parallel, with step n at index n - 1. Step 7 is at index 6: next UI
// step 8, no scene step, analytics number 7.
const std::array<int, 24> TutorialManage::UITutorialID = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                          13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
// Forms three chains: 7 to 9, 10 to 18 and 19 to 24. Each ends in -1.
const std::array<int, 24> TutorialManage::UINextUITutorialID = {-1, -1, -1, -1, -1, -1, 8,  9,  -1, 11, 12, 13,
                                                                14, 15, 16, 17, 18, -1, 20, 21, 22, 23, 24, -1};
const std::array<int, 24> TutorialManage::UINextSceneTutorialID = {-1, 2,  -1, 6,  -1, -1, -1, -1, -1, -1, -1, -1,
                                                                   -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
const std::array<int, 24> TutorialManage::UITutorialFlurryID = {-1, 2,  3,  4,  -1, -1, 7,  8,  -1, -1, -1, 10,
                                                                -1, -1, -1, 11, -1, -1, -1, -1, 12, -1, -1, -1};
const std::array<int, 10> TutorialManage::SceneTutorialID = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// Scene steps chain as 1, 3, 4, 5 and as 6, 7, 8. A step can also name a UI step in the next
// table: step 1 leads to scene step 3 and UI step 4.
const std::array<int, 10> TutorialManage::SceneNextSceneTutorialID = {3, -1, 4, 5, -1, 7, 8, -1, -1, -1};
const std::array<int, 10> TutorialManage::SceneNextUITutorialID = {4, 3, -1, 5, 10, -1, 6, 7, -1, -1};
const std::array<int, 10> TutorialManage::SceneTutorialFlurryID = {-1, -1, 5, -1, 9, -1, -1, 6, -1, -1};

void TutorialManage::Init() {
  tutorialOperationState = ReadFlag(kOperationKey, tutorialOperationState);
  tutorialPurchaseState = ReadFlag(kPurchaseKey, tutorialPurchaseState);
}

bool TutorialManage::GetReadTutorialOperationState() {
  // Memory only supplies the default for a key that was never saved. Unlike ReadFlag, this takes
  // every stored value other than 0 as finished.
  return engine::PlayerPrefs::GetInt(kOperationKey, tutorialOperationState) == 0;
}

void TutorialManage::RecordTutorialOperationState() {
  tutorialOperationState = 1;
  engine::PlayerPrefs::SetInt(kOperationKey, tutorialOperationState);
}

void TutorialManage::RecordTutorialPurchaseState() {
  tutorialOperationState = 1;
  tutorialPurchaseState = 1;
  // Must be declared before the two writes: it lives to the end of the function, so both fall
  // inside one transaction.
  engine::PlayerPrefs::Transaction both;
  engine::PlayerPrefs::SetInt(kOperationKey, tutorialOperationState);
  engine::PlayerPrefs::SetInt(kPurchaseKey, tutorialPurchaseState);
}

// Init uses the current values as defaults, so after this a flag that was never saved loads as 0.
void TutorialManage::Reset() {
  tutorialEnterGameState = 0;
  tutorialOperationState = 0;
  tutorialPurchaseState = 0;
}
