#pragma once
// The mini-game start screen, open while the camera previews the course: the mini-game's
// name and emblem, its reward and its best (Destruction: the best score and "X" reward;
// Trial and SafeDriving: the reward and the best time, "- : -- : ---" before the first).
// Start begins the run: the HUD and the run's panel come back and the clock starts.
// Back (and Escape) leaves the mini-game for free driving, storing nothing new.
#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine
struct SmallGameInfoStruct;

class UISmallGameStart : public UISpecialEffectUser {
 public:
  engine::Ref<engine::Label> labTitle;
  engine::Ref<engine::Sprite> sprSign;
  engine::Ref<engine::Label> labBestScore;  // the best score or time
  engine::Ref<engine::Label> labReward;
  engine::Ref<engine::Button> btnStart, btnBack;

  // Fills the labels from a record (false, logged, for a type that is none of the three).
  bool ShowInfo(const SmallGameInfoStruct& info);
  void OnClickStart();
  void OnClickBack();

  void Awake() override;
  void HelpShowFront() override;
  void HelpShowBack() override;
  void HelpHideFront() override;

 private:
  void OnClickStartButton(engine::Button&) { OnClickStart(); }
  void OnClickBackButton(engine::Button&) { OnClickBack(); }
};
