/*
 * Adds a reset of all game state after the engine's own set-up and tear-down; RestartGame does not
 * itself drop the native side or clock source.
 */
#include "support/GameTest.h"

#include "frame/GameStartup.h"
#include "frame/TimeManage.h"
#include "platform/Platform.h"

namespace vtest {

void GameTest::SetUp() {
  EngineTest::SetUp();
  ResetGame();
}

void GameTest::TearDown() {
  EngineTest::TearDown();
  ResetGame();
}

void GameTest::ResetGame() {
  GameStartup::ResetAll();
  Platform::UseNativeSide(nullptr);
  TimeManage::SetClockSource(nullptr);
}

void GameTest::RestartGame() {
  ReopenSave();
  GameStartup::ResetAll();
}

}  // namespace vtest
