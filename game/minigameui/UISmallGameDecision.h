#pragma once
// The mini-game result screen, opened when a run ends (the game is paused): the "success"
// or "failed" picture, the gold the run paid counted up from 0 (0 for a lost run) and a
// white flash over the screen. The flow has already judged the run and paid a won one;
// this screen only shows it. A tap anywhere, or Escape, closes it; once it has hidden,
// the finish screen opens.
#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine
class SpecialEffectNumberAdd;
class SpecialEffectAlpha;
struct SmallGameResult;

class UISmallGameDecision : public UISpecialEffectUser {
 public:
  static constexpr const char* kSuccessSprite = "Result_success";
  static constexpr const char* kFailedSprite = "Result_failed";

  engine::Ref<engine::Sprite> sprResult;             // the success or failed picture
  engine::Ref<engine::Label> labNumber;              // the counted-up gold
  engine::Ref<SpecialEffectNumberAdd> numberAdd;     // counts labNumber up
  engine::Ref<SpecialEffectAlpha> effectWhite;       // the white flash
  engine::Ref<engine::Button> btnScreen;             // the whole screen takes the tap

  void ShowResult(const SmallGameResult& result);
  void OnClickScreen();

  void Awake() override;
  void HelpShowFront() override;
  void HelpHideFront() override;
  void HelpHideBack() override;

 private:
  void OnClickScreenButton(engine::Button&) { OnClickScreen(); }
};
