#pragma once
// The achievement list, reached from the car show: one row per achievement of the table,
// rewards waiting to be collected first, then those in progress by how far they are, then
// the collected ones. The order is taken each time the screen opens; Back (and Escape)
// returns to the car show.
#include <vector>

#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Button;
class GameObject;
class ScrollView;
class Transform;
}  // namespace engine
class AchievementSingle;
class UIControl;

enum class UIAchievementButtonType { Back = 0 };

class UIAchievement : public UISpecialEffectUser {
 public:
  static constexpr float kRowHeight = 68.f;  // units
  UIAchievementButtonType currentButtonType = UIAchievementButtonType::Back;
  engine::Ref<engine::Button> btnBack;
  engine::Ref<engine::ScrollView> m_uiScrollView;
  engine::Ref<engine::GameObject> other;
  std::vector<engine::Ref<AchievementSingle>> list_AchevementSingles;

  // Makes one row per achievement of the table (once per menu visit).
  void CreateAchevementSingles();
  // Fills every row and lays the list out in its order.
  void setAchievementInfo();
  // Row a before row b in the list.
  static bool SortAchievement(const AchievementSingle& a, const AchievementSingle& b);

  void HelpShowFront() override;
  void HelpHideFront() override;
  void HelpHideBack() override;
  void OnEscape();

  static UIAchievement& Build(engine::Transform& root, UIControl& control);

 private:
  void OnClickBack(engine::Button&) { OnEscape(); }
};
