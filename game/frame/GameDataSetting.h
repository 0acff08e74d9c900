#pragma once
// Placed in every scene that can be the first one loaded: the first of them to be created
// runs GameData::Init; later ones do nothing, so the start-up runs once per process.
#include "engine/core/Component.h"

class GameDataSetting : public engine::Behaviour {
 public:
  static inline bool ISGameDataSetting = false;

  void Awake() override { RunOnce(); }
  // GameData::Init unless it already ran in this process (also used by the headless start-up).
  static void RunOnce();
  // The start-up counts as not run (a fresh process; tests and a restart).
  static void Reset() { ISGameDataSetting = false; }
};
