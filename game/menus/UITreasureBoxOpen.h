#pragma once
// The open screen: the drawn gifts of the box pop into a row one after another (a tap
// shows them all at once); once all are in, surplus car points turn into diamonds and
// Continue closes the screen. Escape does nothing here.
#include <vector>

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

class UITreasureBoxOpen : public UISpecialEffectUser {
 public:
  static constexpr float kPopInterval = 0.4f;  // seconds between two gifts
  static inline int treasureBoxGrade = 1;      // box look; 0 = the golden (paid) box
  engine::Ref<engine::Button> btnContinue, btnScreen;
  engine::Ref<engine::Sprite> textureTreasure;
  engine::Ref<engine::GameObject> row;
  std::vector<engine::Ref<engine::GameObject>> list_treasureBoxGifts;
  bool isStop = false;

  void HelpShowFront() override;
  void HelpHideFront() override;
  void HelpHideBack() override;
  void Update() override;
  // How many gifts are in the row.
  int shownGifts() const { return shown_; }

  static UITreasureBoxOpen& Build(engine::Transform& root, UIControl& control);

 private:
  void FillGifts();
  void ShowNext();
  void Finish();
  void OnClickScreen(engine::Button&) { isStop = true; }
  void OnClickContinue(engine::Button&);
  float clock_ = 0.f;
  int shown_ = 0;
  bool finished_ = false;
};
