#pragma once
// Shows the start-up interstitial once per process, at the end of the first frame of the
// first scene that carries this behaviour.
#include "engine/core/Component.h"

class FristShowFullScreenSmall : public engine::Behaviour {
 public:
  static inline bool IsShowFullScreenSmall = false;
  void Start() override;

 private:
  engine::Coroutine ShowOnce();
};
