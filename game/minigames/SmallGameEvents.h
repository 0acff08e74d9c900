#pragma once
// The mini-game events. The mini-game control raises them; the achievements, the
// analytics, the car, its cameras, the sound and the screens listen.
//   OnSmallGamePrompt     the player's car drove into (true) or out of (false) an entrance:
//                         the HUD shows or hides the prompt with the record
//   OnSmallGameEnter      a mini-game was chosen: its car and course are in, the start
//                         screen opens (type and level)
//   OnSmallGameStart      a run begins: at the start screen's start, and at every retry
//   OnSmallGameSettlement the finish line was reached
//   OnSmallGameBoxHit     a scoring box was driven through (the money flash), at its place
//   OnSmallGameCheckpoint a checkpoint was reached (its index), for the checkpoint sound
//   OnSmallGameEnded      the run is over and judged: the result and finish screens open
//   OnSmallGameComplete   the run was won (type and level), raised once per won run
//   OnSmallGameLeave      the mini-game was left: the player's own car drives again
#include <utility>

#include "data/GameEnums.h"
#include "engine/core/Event.h"
#include "engine/math/Mathf.h"

struct SmallGameInfoStruct;
struct SmallGameResult;

struct SmallGameEvents {
  static inline engine::Event<const SmallGameInfoStruct&, bool> OnSmallGamePrompt;
  static inline engine::Event<SmallGameType, int> OnSmallGameEnter;
  static inline engine::Event<SmallGameType, int> OnSmallGameStart;
  static inline engine::VoidEvent OnSmallGameSettlement;
  static inline engine::Event<engine::vec3> OnSmallGameBoxHit;
  static inline engine::Event<int> OnSmallGameCheckpoint;
  static inline engine::Event<const SmallGameResult&> OnSmallGameEnded;
  static inline engine::Event<SmallGameType, int> OnSmallGameComplete;
  static inline engine::VoidEvent OnSmallGameLeave;
  static void Reset() {
    OnSmallGamePrompt.Clear();
    OnSmallGameEnter.Clear();
    OnSmallGameStart.Clear();
    OnSmallGameSettlement.Clear();
    OnSmallGameBoxHit.Clear();
    OnSmallGameCheckpoint.Clear();
    OnSmallGameEnded.Clear();
    OnSmallGameComplete.Clear();
    OnSmallGameLeave.Clear();
  }
};
