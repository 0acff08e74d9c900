#pragma once
// The headless fixture of the game: the engine fixture (fresh save, seeded random
// generator, clean world at time zero) with all game state back at its process-start
// values before and after every test, by the one reset every manager registers
// (GameStartup::ResetAll). The test starts with no native platform side and the system's
// clock; a test that plugs in its own gets them dropped again afterwards.
#include "support/EngineTest.h"

namespace vtest {

class GameTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // All game state back at its process-start values; the native side and the device clock
  // as at process start too.
  static void ResetGame();
  // A restart of the game: the save is reopened and all game state starts over (the test
  // runs the start-up steps it needs).
  void RestartGame();
};

}  // namespace vtest
