#pragma once
// A headless test with an empty wallet, no shop or wallet listeners and no garages.
#include "data/DataManager.h"
#include "progress/GarageManage.h"
#include "progress/PlayerPossessData.h"
#include "progress/ShopManage.h"
#include "support/EngineTest.h"

class ProgressFixture : public vtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetManagers();
    PlayerPossessData::Init();
  }
  void TearDown() override {
    ResetManagers();
    EngineTest::TearDown();
  }
  static void ResetManagers() {
    VantorData::DataManager::Reset();
    PlayerPossessData::Reset();
    ShopManage::Reset();
    GarageManage::Reset();
  }
  // A restart of the game: the store is reopened and the wallet reloaded.
  void Restart() {
    ReopenSave();
    PlayerPossessData::Reset();
    PlayerPossessData::Init();
  }
};

// Counts how often an event was raised.
struct RaiseCounter {
  int count = 0;
  void OnRaise() { ++count; }
};
