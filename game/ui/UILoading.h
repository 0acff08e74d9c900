#pragma once
// The scene "Loading", through which every scene change passes. UILoading::LoadScene stores
// the target and replaces the current scene with "Loading"; there UILoading runs a bar that
// first creeps towards a random 10 % to 40 % mark, then starts the real asynchronous load
// (activation held back) and follows its progress. The bar never moves backwards, and the
// target scene is let in only once the bar shows 100 %. Loading "Main" runs the bar twice
// as fast.
//
// Two looks: Enter (coming into a scene: the bar and its percentage) and Switch (driving
// from one scene into the next: only the text "Loading" with dots that cycle every
// intervalTime).
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "frame/Singleton.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

enum class LoadingType { Enter = 1, Switch = 2 };

class UILoading : public Singleton<UILoading> {
 public:
  engine::Ref<engine::Sprite> loadingSprite;  // its fill amount shows the progress
  engine::Ref<engine::Label> loadingInfo;     // "37%"
  engine::Ref<engine::Label> loadingText;     // "Loading . ."
  float loadingSpeed = 1.f;   // how fast the bar closes on its target (per second)
  float intervalTime = 0.1f;  // seconds per step of the Switch text
  std::shared_ptr<engine::AsyncOperation> operation;  // the real load, once started

  // The scene to load and how; both survive scene loads.
  static inline std::string sceneName = "Main";
  static inline LoadingType loadingType = LoadingType::Enter;

  float targetValue = 0.f;
  float sliderValue = 0.f;  // what the bar shows, 0..1
  float randomValue = 0.f;  // where the real load starts, 0.1..0.4
  float time = 0.f;         // seconds, for the Switch text

  // Stores the target and replaces the current scene with "Loading" (at the end of the frame).
  static void LoadScene(const std::string& _sceneName, LoadingType _loadingType);
  // Stores the target only.
  static void SetLoadScene(const std::string& _sceneName);
  // The load that the bar will start (tests, the first scene of the program).
  static void Reset();

  // The Switch text for a time: "Loading", "Loading .", "Loading . ." or "Loading . . .".
  static std::string SwitchText(float seconds, float intervalTime);

  void Start() override;
  void Update() override;

 private:
  void CreepBeforeLoad(float frameSeconds);
  void FollowLoad(float frameSeconds);
  void Present(float frameSeconds);
};
