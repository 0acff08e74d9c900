#pragma once
// On the rendered part of a box: hands the renderer's visibility changes to the box's
// ambient animation.
#include "boxes/TreasureBoxShowControl.h"

class TreasureBoxDetectVisible : public engine::Behaviour {
 public:
  engine::Ref<TreasureBoxShowControl> m_Control;

  void OnBecameVisible() override {
    if (auto* c = m_Control.get()) c->MyOnBecameVisible();
  }
  void OnBecameInvisible() override {
    if (auto* c = m_Control.get()) c->MyOnBecameInvisible();
  }
};
