#pragma once
// The mini-game events with the mini-game's type and level: entered (the course was
// chosen), started (the run begins), completed (the run was won). The mini-game control
// raises them; the achievements and the analytics listen.
#include <utility>

#include "data/GameEnums.h"
#include "engine/core/Event.h"

struct SmallGameEvents {
  static inline engine::Event<SmallGameType, int> OnSmallGameEnter;
  static inline engine::Event<SmallGameType, int> OnSmallGameStart;
  static inline engine::Event<SmallGameType, int> OnSmallGameComplete;
  static void Reset() {
    OnSmallGameEnter.Clear();
    OnSmallGameStart.Clear();
    OnSmallGameComplete.Clear();
  }
};
