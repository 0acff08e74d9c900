#pragma once
// The daily-gift wheel, opened over a paused drive: today's ten gifts on a ring, the spin
// button lit while a draw is available, the light running round the ring and stopping on
// the drawn gift (drawn and paid when the spin starts), then the reward pop-up. The screen
// cannot be left while the wheel turns; leaving resumes the drive.
#include <array>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Sprite;
class Transform;
}  // namespace engine
class UIControl;

class UIDailyGift : public UISpecialEffectUser {
 public:
  static constexpr int kTiles = 10;
  engine::Ref<engine::Button> btnExit, btnGoodLuck, btnConfirm;
  std::array<engine::Ref<engine::Sprite>, kTiles> tiles;
  engine::Ref<engine::GameObject> rewardPopup;
  engine::Ref<engine::Sprite> sprRewardInfo;
  engine::Ref<engine::Label> labRewardInfo;
  bool isLuckDarwing = false;
  static inline engine::VoidEvent OnLuckDrawClick;

  void HelpShowFront() override;
  void HelpHideFront() override;
  void OnEscape();
  void Update() override;
  // Fills the ring from today's gifts; taken ones are greyed.
  void Refresh();
  // The wheel stopped on index: the reward pop-up shows that gift.
  void checkedShow(int index);

  static UIDailyGift& Build(engine::Transform& root, UIControl& control);
  static void Reset() { OnLuckDrawClick.Clear(); }

 private:
  void SetSpinButton();
  void Light(int index);
  void OnClickGoodLuck(engine::Button&);
  void OnClickExit(engine::Button&) { OnEscape(); }
  void OnClickConfirm(engine::Button&);
  int lit_ = 0, endIndex_ = 0, stepsLeft_ = 0;
  float stepClock_ = 0.f;
};
