#pragma once
// The record of one mini-game, set by the scene builder: what it is, its rules and reward,
// the best result read from the save, and where its car starts and the player's car comes
// back. Bests are kept per type and level under "Destruction1", "Trial2", ... so every
// mini-game of a type needs its own level number.
#include <limits>
#include <string>

#include "data/GameEnums.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

struct SmallGameInfoStruct {
  // A time that means "no time yet" (the largest float).
  static constexpr float kNoTime = std::numeric_limits<float>::max();

  std::string smallGameName = "Destruction";  // the title on the prompt and the screens
  SmallGameType smallGameType = SmallGameType::Destruction;
  int smallGameLevel = 1;            // number within its type, 1..
  float limitTime = 60.f;            // s, play time of a Destruction run
  int requirementCount = 30;         // boxes needed to win a Destruction run
  int PlayerScore = 0;               // best Destruction score
  int rewardGoldNum = 1000;          // gold for a won run; per box in Destruction
  float PlayerCrossTime = kNoTime;   // s, best Trial or SafeDriving time
  int SafeDrivingMaxToHitTimes = 10; // hits allowed in a SafeDriving run
  engine::Ref<engine::GameObject> tranSmallCarPosition;   // where the mini-game car starts
  engine::Ref<engine::GameObject> tranCurrentCarPosition; // where the player's car comes back
};

// How a run ended, for the result and finish screens (and scripts).
struct SmallGameResult {
  SmallGameType type = SmallGameType::Destruction;
  int level = 0;
  bool won = false;
  int reward = 0;                               // gold paid for this run (0 when lost)
  int score = 0;                                // Destruction: boxes hit
  int requirementCount = 0;                     // Destruction: boxes needed
  float time = SmallGameInfoStruct::kNoTime;    // Trial and SafeDriving: the run's time (s)
  int hitsLeft = 0;                             // SafeDriving: hits left at the end
  bool newBest = false;                         // the run set a new best
};
