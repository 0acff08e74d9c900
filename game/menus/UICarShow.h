#pragma once
// The car show, the garage screen: browse the eight cars (the buttons, the list, the arrow
// keys or the shoulder buttons), see each car's bars and price, buy it with money or its
// car points, and go on to the upgrades, the paint, the achievements, the boxes, or a
// drive (only with a bought car). Back returns to the main menu.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Transform;
}  // namespace engine
class CarDataShow;
class ScrollViewShowCar;
class UIControl;
class UIGetNewCar;

enum class UICarShowButtonType { Start = 1, Back = 2, LookCar = 3, Achievement = 4 };

class UICarShow : public UISpecialEffectUser {
 public:
  engine::Ref<engine::Button> btnStart, btnBack, btnNext, btnLast, btnAchievement, btnLookCar, btnPurchaseGold,
      btnPurchaseCarPoint, btnUpgrade, btnTreasureBox;
  engine::Ref<CarDataShow> carDataShow;
  engine::Ref<ScrollViewShowCar> m_scrollViewControl;
  engine::Ref<UIGetNewCar> m_uiGetNewCar;
  engine::Ref<engine::GameObject> uiChangeMap;  // the garage choice
  engine::Ref<engine::Label> labCarName, labLocked, labTrasureBoxNum, labTime;
  engine::Ref<engine::GameObject> timefloor, achievementSign;
  UICarShowButtonType currentButtonType = UICarShowButtonType::Start;

  void HelpShowFront() override;
  void HelpShowBack() override;
  void HelpHideFront() override;
  void HelpHideBack() override;
  void OnEscape();
  void Update() override;

  // Puts the selected car on the stage, the padlocks, the price panel and Start's state.
  void UpdateCarShow();
  void SelectCar(int carID);
  // Hides the car show towards the garage framing and shows the garage choice.
  void OpenGarageChoice();

  void OnClickStart(engine::Button&);
  void OnClickBack(engine::Button&);
  void OnClickNext(engine::Button&);
  void OnClickLast(engine::Button&);
  void OnClickLookCar(engine::Button&);
  void OnClickAchievement(engine::Button&);
  void OnClickUpgrade(engine::Button&);
  void OnClickPurchaseGold(engine::Button&);
  void OnClickPurchaseCarPoint(engine::Button&);
  void OnClickTreasureBox(engine::Button&);

  static UICarShow& Build(engine::Transform& root, UIControl& control);

 private:
  void Hide(UICarShowButtonType type);
  void ShowNewCar(int carID);
  void UpdateBoxButton();
  void ReadShoulderButtons();
  void ReadSwipe();
  void BuildButtons(engine::Transform& t);
  void BuildPurchaseButtons();
  engine::Subscription onCarPoint_, onBoxes_;
  static constexpr float kSwipeUnits = 90.f;  // interface units a swipe must cross
  bool garageChoicePending_ = false;
  bool swiping_ = false, swipeValid_ = false;
  engine::vec2 swipeStart_{0.f}, swipeEnd_{0.f};
};
