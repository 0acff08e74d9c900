#pragma once
// When the first one is created in a process it sets the anti-aliasing sample count from
// the graphics quality level: NULL 0, Worst 0, Low 0, Medium 2, High 4.
#include "engine/core/Component.h"
#include "frame/QuailtyManage.h"

class QuailtySet : public engine::Behaviour {
 public:
  static inline bool isSetted = false;

  void Awake() override { ApplyOnce(); }
  static void ApplyOnce();
  static int AntiAliasingSamples(Quality level);
  // Not applied yet in this process.
  static void Reset() { isSetted = false; }
};
