#pragma once
// The HUD's treasure-box button: shows how many boxes the player holds, and every
// intervalTime seconds (first after 20 s) shakes when the box being opened is ready and the
// box screen is not open. A click pauses the drive and opens the box screen.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class UIPlayTreasureBox : public engine::Behaviour {
 public:
  static constexpr float kShakeSeconds = 1.f;   // one shake
  static constexpr float kShakeDegrees = 12.f;  // swing either way
  static constexpr float kShakeHz = 5.f;

  engine::Ref<engine::Button> btnTreasureBox;
  engine::Ref<engine::Label> labTrasureBoxNum;
  float intervalTime = 20.f;  // seconds between checks

  // Whether a check now starts the shake: a box is being opened and its wait is over.
  static bool ShouldShake();
  bool shaking() const { return shakeTime_ > 0.f; }
  void ShowCount();
  void StopShake();

  void Start() override;
  void Update() override;

 private:
  void OnClick(engine::Button&);
  void StartShake() { shakeTime_ = kShakeSeconds; }
  bool BoxScreenOpen() const;
  float untilCheck_ = 20.f;  // seconds
  float shakeTime_ = 0.f;    // seconds of shake left
  engine::Subscription onCount_;
};
