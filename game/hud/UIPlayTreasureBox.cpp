/*
 * Two countdowns drive the button: untilCheck_ says when to look at the box registry, and
 * shakeTime_ both times the swing and tells whether one is running. Update drains both, a check
 * that passes refills the second, and a click zeroes it. ShowCount writes the number at start and
 * again on each change event from the registry.
 */
#include "hud/UIPlayTreasureBox.h"

#include <cmath>
#include <string>

#include "boxes/TreasureBoxManage.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/GameControl.h"
#include "ui/UIControl.h"

bool UIPlayTreasureBox::ShouldShake() {
  return TreasureBoxManage::HasCurrentTreasureBox() && TreasureBoxManage::GetTreasureBoxRemainTime() <= 0;
}

void UIPlayTreasureBox::Start() {
  onCount_ = TreasureBoxManage::ChangeTreasureBoxNum.Subscribe(this, &UIPlayTreasureBox::ShowCount);
  if (auto* button = btnTreasureBox.get()) button->onClick.Register(this, &UIPlayTreasureBox::OnClick);
  ShowCount();
  untilCheck_ = intervalTime;
}

void UIPlayTreasureBox::ShowCount() {
  if (auto* label = labTrasureBoxNum.get()) label->SetText(std::to_string(TreasureBoxManage::hasTreasureBoxNum));
}

void UIPlayTreasureBox::Update() {
  const float dt = engine::Time::deltaTime();
  untilCheck_ -= dt;
  if (untilCheck_ <= 0.f) {
    // Adding the interval instead of assigning it carries the overshoot into the next wait: a
    // check made at -0.02 s is followed by one 19.98 s later.
    untilCheck_ += intervalTime;
    if (ShouldShake() && !BoxScreenOpen()) StartShake();
  }
  if (shakeTime_ <= 0.f || !btnTreasureBox) return;
  shakeTime_ = std::max(0.f, shakeTime_ - dt);
  const float phase = (kShakeSeconds - shakeTime_) * kShakeHz * 2.f * engine::Mathf::PI;
  // The swing fades as its time runs out: with 0.75 s left the phase is 0.25 * 5 = 1.25 turns, the
  // sine is 1 and the angle 12 * 0.75 = 9 degrees. The last frame sets exactly 0, so the button
  // ends upright.
  const float angle = shakeTime_ > 0.f ? std::sin(phase) * kShakeDegrees * (shakeTime_ / kShakeSeconds) : 0.f;
  btnTreasureBox->transform().SetLocalEulerAngles(engine::vec3(0.f, 0.f, angle));
}

void UIPlayTreasureBox::StopShake() {
  shakeTime_ = 0.f;
  if (auto* button = btnTreasureBox.get()) button->transform().SetLocalEulerAngles(engine::vec3(0.f));
}

bool UIPlayTreasureBox::BoxScreenOpen() const {
  const UIControl* control = UIControl::Of(*this);
  const engine::GameObject* screen = control ? control->uiTreasureBox.get() : nullptr;
  return screen && screen->activeInHierarchy();
}

void UIPlayTreasureBox::OnClick(engine::Button&) {
  // Comes before the screen check, so the shake ends even when no screen can open.
  StopShake();
  UIControl* control = UIControl::Of(*this);
  // Without a screen to come back from, the drive is not paused.
  if (!control || !control->uiTreasureBox) {
    engine::Debug::LogWarning("UIPlayTreasureBox: this scene has no box screen to open; the drive goes on");
    return;
  }
  if (GameControl* game = GameControl::Instance()) game->setPause();
  control->createTreasureBox();
}
