#pragma once
// The keyboard's way through a mini-game, beside the screens' buttons:
//   Return  on an entrance: start the mini-game; on the start screen: begin the run;
//           once the run ended: back to free driving
//   R       once the run ended: retry
//   Q       leave the mini-game at any point
//   T       the trailer: the mini-game car back on its last checkpoint (Trial)
#include "engine/core/Component.h"

class SmallGameKeys : public engine::Behaviour {
 public:
  void Update() override;

 private:
  static void Trailer();
};
