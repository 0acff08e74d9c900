#pragma once
// One row of the achievement list: the description, the progress (3/10, or 0/1 for a
// one-off feat), the reward with its icon, and the collect button, lit only while the
// reward waits. A collected row turns grey.
#include "achievements/AchievementState.h"
#include "data/AchievementStruct.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class Button;
class Label;
class Sprite;
class Transform;
}  // namespace engine

class AchievementSingle : public engine::Behaviour {
 public:
  static inline const engine::vec4 receivedColor{0.4392157f, 0.4392157f, 0.4392157f, 1.f};
  engine::Ref<engine::Button> btnReward;
  engine::Ref<engine::Sprite> spr_infoFloor, spr_rewardSign;
  engine::Ref<engine::Label> lab_achevementInfo, lab_status, lab_RrewardInfo, lab_button;
  AchievementStruct dataAchievement;
  AchievementState achevementState = AchievementState::HangInTheAir;
  int completeStatus = 0;

  // State and progress from the registry, then the row's look.
  void Fill(const AchievementStruct& data);
  void setAchevementSingleInfo();
  float ratio() const;
  // Collects the reward once the achievement is complete; other clicks do nothing.
  void OnClickReward(engine::Button&);

  static AchievementSingle& Build(engine::Transform& parent, int number);
};
