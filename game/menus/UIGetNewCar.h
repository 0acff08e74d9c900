/*
 * A pop-up filled from a single car id, with a background group that follows the transition hooks.
 */
#pragma once
// The pop-up that celebrates a bought car: its picture and name; Confirm closes it.
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Sprite;
class Transform;
}  // namespace engine

class UIGetNewCar : public UISpecialEffectUser {
 public:
  // Indexed by car id minus 1, so the order must follow the ids. The clamp in setRewardInfo relies
  // on there being eight entries, so change both together.
  static inline const std::array<std::string, 8> car_SpriteNames = {"Car_01", "Car_02", "Car_03", "Car_04",
                                                                    "Car_05", "Car_06", "Car_07", "Car_08"};
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::Sprite> sprRewardInfo;
  engine::Ref<engine::Label> labName;
  engine::Ref<engine::GameObject> other;

  void setRewardInfo(int carID);
  void HelpShowFront() override;
  void HelpHideFront() override;

  static UIGetNewCar& Build(engine::Transform& parent);

 private:
  void OnClickConfirm(engine::Button&);
};
