#pragma once
// The box screen: the free tab (the five collected boxes, the opening slot with its live
// countdown, the diamond skip, opening a ready box) and the paid tab (a box bought with
// diamonds). Too few diamonds send the player to the shop, and the box screen comes back
// when the shop closes.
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

enum class UITreasureBoxType { Free = 1, Pay = 2 };

class UITreasureBox : public UISpecialEffectUser {
 public:
  static inline UITreasureBoxType uiTreasureBoxType = UITreasureBoxType::Free;
  static constexpr int Slots = 5;
  engine::Ref<engine::Button> btnExit, btnFree, btnPay;
  engine::Ref<engine::GameObject> otherObject, freePanel, payPanel, treasureNoNull, treasureNull;
  // Free tab.
  engine::Ref<engine::Button> btnOpen, btnUseDiamond, btnBuyPay, btnSkipTime;
  engine::Ref<engine::Label> lab_AdMovieHint;
  engine::Ref<engine::Sprite> sprOpeningBox;
  engine::Ref<engine::Label> lab_OpenBoxTime, lab_TapToOpen, lab_DiamondConsume, labMessage;
  std::array<engine::Ref<engine::Button>, Slots> slotButtons;
  long long lastRemindTime = -1;

  void HelpShowFront() override;
  void HelpHideFront() override;
  void OnEscape();
  void Update() override;
  // The tabs, the opening slot and the inventory slots from the box inventory.
  void SetInitInfo();

  static UITreasureBox& Build(engine::Transform& root, UIControl& control);

 private:
  void ShowTab(UITreasureBoxType type);
  void FillSlot(int k);
  void NotEnoughDiamonds();
  void OnClickFree(engine::Button&) { ShowTab(UITreasureBoxType::Free); }
  void OnClickPay(engine::Button&) { ShowTab(UITreasureBoxType::Pay); }
  void OnClickExit(engine::Button&) { OnEscape(); }
  void OnClickOpen(engine::Button&);
  void OnClickUseDiamond(engine::Button&);
  void OnClickBuyPay(engine::Button&);
  void OnClickSkipVideo(engine::Button&);
  void OnRewardVideo();
  void UpdateVideoButton();
  void OnClickSlot(engine::Button& button);
  void BuildFreeTab(engine::Transform& body);
  void BuildPayTab(engine::Transform& body);
  engine::Subscription onBoxes_, onVideo_;
};
