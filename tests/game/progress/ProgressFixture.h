#pragma once
// A headless test with all game state at its start (an empty wallet, no shop or wallet
// listeners, no garages, no tables) and the wallet's start-up step run.
#include "data/DataManager.h"
#include "progress/GarageManage.h"
#include "progress/PlayerPossessData.h"
#include "progress/ShopManage.h"
#include "support/GameTest.h"

class ProgressFixture : public vtest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    PlayerPossessData::Init();
  }
  // A restart of the game: the store is reopened, all game state starts over and the wallet
  // is reloaded.
  void Restart() {
    RestartGame();
    PlayerPossessData::Init();
  }
};

// Counts how often an event was raised.
struct RaiseCounter {
  int count = 0;
  void OnRaise() { ++count; }
};
