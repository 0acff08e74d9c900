#pragma once
// Removes the native loading cover once per process, as soon as the first scene that
// carries this behaviour has drawn its first frame.
#include "engine/core/Component.h"

class HideFakeLoading : public engine::Behaviour {
 public:
  static inline bool IsHideFakeLoading = false;
  void Start() override;
  // Not removed yet in this process.
  static void Reset() { IsHideFakeLoading = false; }

 private:
  engine::Coroutine HideOnce();
};
