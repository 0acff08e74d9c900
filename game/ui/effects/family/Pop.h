#pragma once
// Pops an object out: from its from-position and from-scale to its to-values, linearly over
// durationTime (a reward flying out of an opened box). startPop adds a finish callback and
// runs the pop; stopPop snaps it to its end at once (a tap that skips the show); either
// way the finish callbacks run once, with the popped object, and are then cleared.
#include <functional>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Component.h"
#include "engine/math/Mathf.h"

namespace engine {
class GameObject;
}

class SpecialEffectPop : public engine::Behaviour {
 public:
  using PopCallback = std::function<void(engine::GameObject&)>;
  std::vector<PopCallback> OnFinishPop;  // run once when the pop ends, then cleared
  std::vector<PopCallback> OnStartPop;   // run when a pop starts
  engine::vec3 fromPosition{0.f}, toPosition{0.f};
  engine::vec3 fromScale{0.f}, toScale{1.f};
  float durationTime = 1.f;  // seconds
  float time = 0.f;          // of the pop, 0..1
  bool isStopPop = false;

  void startPop(PopCallback _finishPop = {});
  void stopPop();
  bool IsStop() const { return isStopPop; }

  void Start() override;

 private:
  static constexpr const char* kRoutine = "PopEffect";
  engine::Coroutine PopEffect();
  void Place(float t);
  void Finish();
  bool started_ = false;
};
