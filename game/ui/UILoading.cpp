/*
 * Drives the loading scene in two phases told apart by operation: while it is null the bar creeps
 * by itself, and once it holds a load the bar follows that load. The target and look are static,
 * so they outlive the scene change: LoadScene writes them before the switch and Start reads them
 * on the other side. Each Update advances one phase and then draws the result.
 */
#include "ui/UILoading.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "frame/NameTables.h"

namespace {
// Share of the remaining gap to close in this frame. At speed 2 a 0.02 s frame gives 0.04; the
// upper limit of 1 keeps a long frame from overshooting the target.
float Step(float frameSeconds, float speed) { return std::clamp(frameSeconds * speed, 0.f, 1.f); }

void SetShown(engine::Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}
}  // namespace

void UILoading::LoadScene(const std::string& _sceneName, LoadingType _loadingType) {
  sceneName = _sceneName;
  loadingType = _loadingType;
  engine::SceneManager::LoadScene(SceneLoadingManage::Loading);
}

void UILoading::SetLoadScene(const std::string& _sceneName) { sceneName = _sceneName; }

void UILoading::Reset() {
  sceneName = SceneLoadingManage::Main;
  loadingType = LoadingType::Enter;
}

std::string UILoading::SwitchText(float seconds, float interval) {
  static const char* const kTexts[] = {"Loading", "Loading .", "Loading . .", "Loading . . ."};
  // An interval of zero or less holds the first text instead of dividing by zero. With steps of
  // 0.1 s, 0.25 s gives step 2, "Loading . .".
  const int step = interval > 0.f ? static_cast<int>(seconds / interval) : 0;
  return kTexts[step % 4];
}

void UILoading::Start() {
  // The fallback has to come before the speed is chosen, so that a replaced target also gets the
  // speed of Main.
  if (!engine::SceneManager::HasScene(sceneName)) {
    engine::Debug::LogError("UILoading: no scene \"" + sceneName + "\" to load; loading " + SceneLoadingManage::Main +
                            " instead");
    sceneName = SceneLoadingManage::Main;
  }
  loadingSpeed = sceneName == SceneLoadingManage::Main ? 2.f : 1.f;
  randomValue = 0.1f + 0.3f * engine::Random::value();
  const bool enter = loadingType != LoadingType::Switch;
  SetShown(loadingSprite.get(), enter);
  SetShown(loadingInfo.get(), enter);
  SetShown(loadingText.get(), !enter);
}

void UILoading::Update() {
  const float dt = engine::Time::deltaTime();
  if (!operation)
    CreepBeforeLoad(dt);
  else
    FollowLoad(dt);
  Present(dt);
}

// Towards full at first; the real load starts once the bar passes its random mark.
void UILoading::CreepBeforeLoad(float frameSeconds) {
  sliderValue += (1.f - sliderValue) * Step(frameSeconds, loadingSpeed);
  if (randomValue > sliderValue) return;
  operation = engine::SceneManager::LoadSceneAsync(sceneName);
  // Without this the new scene could take over while the bar is still short of full.
  operation->allowSceneActivation = false;
}

// After the mark the bar only closes on the load's progress; it never goes back.
void UILoading::FollowLoad(float frameSeconds) {
  const float progress = operation->progress();
  // A load at 0.9 counts as complete, so the bar can fill up and release the activation that is
  // still held back.
  targetValue = progress >= 0.9f ? 1.f : progress;
  if (targetValue >= sliderValue) {
    sliderValue += (targetValue - sliderValue) * Step(frameSeconds, loadingSpeed);
    // Each frame closes only a share of the gap, so the last hundredth is snapped shut; a bar at
    // 0.995 with target 1 becomes exactly 1 and passes the test for 100 below.
    if (std::abs(targetValue - sliderValue) < 0.01f) sliderValue = targetValue;
  }
  if (static_cast<int>(sliderValue * 100.f) >= 100) operation->allowSceneActivation = true;
}

void UILoading::Present(float frameSeconds) {
  if (loadingType != LoadingType::Switch) {
    if (engine::Sprite* bar = loadingSprite.get()) bar->SetFillAmount(sliderValue);
    if (engine::Label* info = loadingInfo.get())
      info->SetText(std::to_string(static_cast<int>(sliderValue * 100.f)) + "%");
    return;
  }
  time += frameSeconds;
  if (engine::Label* text = loadingText.get()) text->SetText(SwitchText(time, intervalTime));
}
