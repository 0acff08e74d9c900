#pragma once
// A looping sixteen-frame animation of three parts of a marker (edge, arrow, floor) by
// their rotations: the edge turns round, the floor turns the other way and the arrow rocks.
// Enable switches the stepping on or off and puts the parts at frame 0.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class Transform;
}

class SpecialEffectFrameAnimation : public engine::Behaviour {
 public:
  static constexpr int kFrames = 16;
  int FrameCount = kFrames;
  float speed = 13.f;  // frames per second
  engine::Ref<engine::Transform> tran_Edge, tran_Arrow, tran_Floor;
  std::array<engine::quat, kFrames> edgeFrame{}, arrowFrame{}, floorFrame{};
  float time = 0.f;
  int index = 0;

  SpecialEffectFrameAnimation();
  bool Enable() const { return stepping_; }
  void SetEnable(bool on);
  void Update() override;

 private:
  void Apply(int frame);
  bool stepping_ = true;
};
