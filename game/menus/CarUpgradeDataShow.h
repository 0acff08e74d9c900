#pragma once
// The upgrade screen's panel for the selected car: per system (Power, Control, Brake) the
// current grade's bar over the next grade's preview bar, the technology points the next
// grade needs against those owned (red when short), its price (gold, or the car's car
// points when the grade has no gold price), the upgrade button (enabled exactly when the
// upgrade is affordable) and "Max" at the top grade.
#include <array>

#include "data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Sprite;
class Transform;
}  // namespace engine
class BarGrow;

class CarUpgradeDataShow : public engine::Behaviour {
 public:
  struct SystemRow {
    engine::Ref<BarGrow> bar, nextBar;
    engine::Ref<engine::Label> need, owned, price;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Sprite> sign;
    engine::Ref<engine::GameObject> max, arrow;
  };
  engine::Ref<engine::Label> labCarPoint;
  std::array<SystemRow, 3> rows;  // Power, Control, Brake
  float MaxSpriteLength = 190.f;  // units, a bar at the top grade
  static inline const char* spriteNameGold = "Money_dollar";
  static inline const char* spriteNameCarPoint = "CarPoint";

  // Whether system type of the car can go up a grade now.
  static bool UpgradeStatus(int playerCarID, TechnologyPointType technologyPointType);
  void setInfo(int playerCarID);
  // The system's arrow rises and fades (after a purchase).
  void showArrowMove(TechnologyPointType technologyPointType);

  static CarUpgradeDataShow& Build(engine::Transform& parent);

 private:
  void FillRow(SystemRow& row, int carID, TechnologyPointType type, int grade, int baseRate);
};
