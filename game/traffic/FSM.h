#pragma once
// Behaviour base of the state machines: turns the engine's callbacks into three hooks.
// Start calls Initialize, every frame calls FSMUpdate, every physics step FSMFixedUpdate.
#include "engine/core/Component.h"

class FSM : public engine::Behaviour {
 public:
  void Start() override { Initialize(); }
  void Update() override { FSMUpdate(); }
  void FixedUpdate() override { FSMFixedUpdate(); }

 protected:
  virtual void Initialize() {}
  virtual void FSMUpdate() {}
  virtual void FSMFixedUpdate() {}
};
