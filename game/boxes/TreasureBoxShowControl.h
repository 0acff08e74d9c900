#pragma once
// The ambient animation of a box model: four movers (bobbing, turning towards the camera,
// two spins) that run only while the box is on screen.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class TreasureBoxShowControl : public engine::Behaviour {
 public:
  engine::Ref<engine::Behaviour> floatSelf;
  engine::Ref<engine::Behaviour> lookAtCamera;
  engine::Ref<engine::Behaviour> rotateSelf_01;
  engine::Ref<engine::Behaviour> rotateSelf_02;

  void MyOnBecameVisible() { SetMovers(true); }
  void MyOnBecameInvisible() { SetMovers(false); }

 private:
  void SetMovers(bool enabled);
};
