#pragma once
// One day cell of the daily-bonus popover: the day's reward, the claimed mark on the days
// already taken, and a pulse on today's cell while it can be claimed. A click on today's
// cell pays the bonus and records the claim; other cells ignore clicks.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Sprite;
class Transform;
}  // namespace engine

class DailyBonusSingle : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btnDaily;
  engine::Ref<engine::Label> labNumer;
  engine::Ref<engine::GameObject> getState;
  int DailyBonusIndex = 1;  // day 1..7

  // The cell of today, or 0 when today's bonus cannot be claimed (claimed already, no
  // server time).
  static int TodayIndex();
  void Refresh();
  void OnClick(engine::Button&);
  void Update() override;

  static DailyBonusSingle& Build(engine::Transform& parent, int index, const engine::vec2& position);

 private:
  float pulse_ = 0.f;
};
