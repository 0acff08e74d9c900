#pragma once
// The speedometer of the driving HUD: the speed in km/h, the gear ("R", "0".."6") and a rev
// bar whose width shows how far the speed has come through the current gear's band.
// Redrawn every frame after all updates from the bound car's gear detector.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class CarGearDetect;

class UIPlaySpeedShow : public engine::Behaviour {
 public:
  // The band of each gear on the bar (km/h, indexed by gear).
  static constexpr std::array<float, 8> upGearValue = {1, 30, 60, 85, 120, 150, 200, 300};
  static constexpr std::array<float, 8> downGearValue = {1, 25, 50, 75, 90, 130, 170, 250};
  static constexpr float kBarWidth = 187.f;  // units, the bar at full
  static constexpr int kSpeedTexts = 600;    // speeds 0..599 have a prepared text

  engine::Ref<engine::Label> lab_maxSpeed;
  engine::Ref<engine::Label> lab_gearNum;
  engine::Ref<engine::Sprite> spr_maxSpeed;
  int currentGearNum = 0;  // -1 reverse, 0 neutral, 1..6 forward
  float speedKMP = 0.f;    // km/h
  engine::Ref<CarGearDetect> m_carGearDetect;

  // The bar's width in units for a gear and a speed (km/h): 0 in neutral.
  static int BarWidth(int gear, float speedKmh);
  // The gear's text: "R" for reverse, else its number.
  static const std::string& GearText(int gear);
  // The prepared text of a speed, or null when the label must keep its text (negative,
  // or 600 km/h and more).
  static const std::string* SpeedText(float speedKmh);

  void Bind(CarGearDetect* detect);
  void LateUpdate() override;

 private:
  void Show();
};
