#pragma once
// Flies the collected-box trail from where a box was collected (its place on screen) to the
// HUD's box button, for every box the player collects while it exists.
#include "data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class Camera;
}
class SpecialEffectTreasure3D;

class UIEffectTreasureBox : public engine::Behaviour {
 public:
  engine::Ref<SpecialEffectTreasure3D> effectTreasure;
  engine::Ref<engine::Camera> mainCamera;  // found by its tag when first needed

  void Awake() override;
  void OnDestroy() override;
  void OnGetTreasureBox(TreasureBoxGrade grade, engine::vec3 position, int group);

 private:
  engine::Subscription onGet_;
};
