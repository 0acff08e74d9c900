#pragma once
// The HUD's panel of a running mini-game: its name, its clock (the time left of a
// Destruction run, the time so far of a Trial or SafeDriving run) and its count (the score,
// the checkpoints reached, the hits still allowed). Shown while a mini-game is on.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class UIPlaySmallGameRun : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> panel;  // the card, hidden in free driving
  engine::Ref<engine::Label> labName, labTime, labCount;

  // "m:ss.t" of a clock in seconds.
  static std::string FormatClock(float seconds);

  void LateUpdate() override;

 private:
  void Show();
};
