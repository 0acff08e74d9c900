#pragma once
// The SafeDriving run's HUD panel: the time since the start ("1:15:500") and the hits
// left, whose number and caption turn red while fewer than 4 are left. The clock and the
// hit count are the mini-game flow's (paused with the game; the last allowed hit or the
// finish line ends the run); the panel draws them after every frame's updates and once
// more when the run ends.
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Label;
}

class UIPlaySafeDriving : public UISpecialEffectUser {
 public:
  static constexpr int kWarnBelow = 4;  // hits left below which the count is red
  static inline const engine::vec4 kWarnColor{1.f, 0.f, 0.f, 1.f};
  static inline const engine::vec4 kNormalColor{1.f, 1.f, 1.f, 1.f};

  engine::Ref<engine::Label> labTime;
  engine::Ref<engine::Label> labHitsLeft;     // the number of hits left
  engine::Ref<engine::Label> labHitsCaption;  // its caption

  static const engine::vec4& HitsLeftColor(int hitsLeft) { return hitsLeft < kWarnBelow ? kWarnColor : kNormalColor; }
  void Redraw();

  void OnEnable() override { Redraw(); }
  void LateUpdate() override { Redraw(); }
};
