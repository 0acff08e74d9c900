/*
 * Turns the bound detector's gear and speed into two texts and a bar width. LateUpdate copies the
 * values and Show draws them; with no detector it returns early and the display keeps what it had.
 * The static helpers depend only on their arguments and the constant tables.
 */
#include "hud/UIPlaySpeedShow.h"

#include <cmath>

#include "car/CarGearDetect.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace {
const std::array<std::string, UIPlaySpeedShow::kSpeedTexts>& SpeedTexts() {
  // Built once on the first call and then handed out by reference, so no speed text is made per
  // frame.
  static const auto texts = [] {
    std::array<std::string, UIPlaySpeedShow::kSpeedTexts> t;
    for (int i = 0; i < UIPlaySpeedShow::kSpeedTexts; ++i) t[i] = std::to_string(i);
    return t;
  }();
  return texts;
}
const std::array<std::string, 8> kGearTexts = {"R", "0", "1", "2", "3", "4", "5", "6"};
}  // namespace

int UIPlaySpeedShow::BarWidth(int gear, float speed) {
  float t = 0.f;
  if (gear >= 1 && gear <= 6) {
    const float low = downGearValue[gear - 1];
    // The band runs from the lower gear's down value to the next gear's up value. Gear 2 at 55
    // km/h gives (55 - 25) / (85 - 25) + 0.35 = 0.85, so 158 of 187 units; the bar is full from 64
    // km/h. Gear 6 reads index 7, the last entry.
    t = (speed - low) / (upGearValue[gear + 1] - low) + 0.35f;
  } else if (gear < 0) {
    // Reverse starts at a tenth of the bar and fills it at 54 km/h.
    t = speed / 60.f + 0.1f;
  } else {
    return 0;
  }
  return static_cast<int>(engine::Mathf::Clamp01(t) * kBarWidth);
}

const std::string& UIPlaySpeedShow::GearText(int gear) {
  // The shift by one puts reverse (-1) at index 0, and the clamp keeps other gears inside the
  // eight texts.
  const int index = engine::Mathf::Clamp(gear, -1, 6) + 1;
  return kGearTexts[index];
}

const std::string* UIPlaySpeedShow::SpeedText(float speed) {
  // Written as a negation so that NaN is refused as well as negative speeds.
  if (!(speed >= 0.f)) return nullptr;
  const double whole = std::floor(speed);
  if (whole >= kSpeedTexts) return nullptr;
  return &SpeedTexts()[static_cast<size_t>(whole)];
}

void UIPlaySpeedShow::Bind(CarGearDetect* detect) { m_carGearDetect = engine::Ref<CarGearDetect>(detect); }

void UIPlaySpeedShow::LateUpdate() {
  const CarGearDetect* detect = m_carGearDetect.get();
  if (!detect) return;
  currentGearNum = detect->currentGearNum;
  speedKMP = detect->speedKMP;
  Show();
}

void UIPlaySpeedShow::Show() {
  if (engine::Label* speed = lab_maxSpeed.get()) {
    if (const std::string* text = SpeedText(speedKMP)) speed->SetText(*text);
  }
  if (engine::Label* gear = lab_gearNum.get()) gear->SetText(GearText(currentGearNum));
  if (engine::Sprite* bar = spr_maxSpeed.get()) bar->SetWidth(static_cast<float>(BarWidth(currentGearNum, speedKMP)));
}
