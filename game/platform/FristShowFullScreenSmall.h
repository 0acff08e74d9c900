#pragma once
// Shows the start-up interstitial once per process, at the end of the first frame of the
// first scene that carries this behaviour.
#include "engine/core/Component.h"

class FristShowFullScreenSmall : public engine::Behaviour {
 public:
  static inline bool IsShowFullScreenSmall = false;
  void Start() override;
  // Not shown yet in this process.
  static void Reset() { IsShowFullScreenSmall = false; }

 private:
  engine::Coroutine ShowOnce();
};
