#pragma once
// A headless fixture for the game frame: a fresh save and world with all game state back at
// its process-start values and no native platform side (GameTest), and a device clock the
// test sets by hand.
#include <cstdint>
#include <memory>

#include "frame/GameControl.h"
#include "frame/GameData.h"
#include "frame/GameDataSetting.h"
#include "frame/GameStartup.h"
#include "frame/GlobalData.h"
#include "frame/QuailtyManage.h"
#include "frame/QuailtySet.h"
#include "frame/TimeManage.h"
#include "engine/prefs/EventLog.h"
#include "platform/Platform.h"
#include "support/GameTest.h"
#include "tutorial/TutorialManage.h"

namespace vtest {

// A native side whose answers the test sets; it records the calls it got.
class FakeNative : public PlatformNative {
 public:
  std::int64_t serverTime = 0;
  bool network = true;
  int alarms = 0;
  int connects = 0;
  const char* Name() const override { return "fake"; }
  void Connect() override { ++connects; }
  std::int64_t GetServerTime() override { return serverTime; }
  bool CheckNetworkAccess() override { return network; }
  void SetNotificationAlarm() override { ++alarms; }
};


class FrameTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    savedSteps_ = GameStartup::Steps();
    SetDeviceSeconds(1'800'000'000);
  }
  void TearDown() override {
    GameTest::TearDown();
    RestoreSteps(savedSteps_);
  }

  // The device's local clock reads this many seconds since 1970.
  void SetDeviceSeconds(std::int64_t seconds) {
    deviceSeconds_ = seconds;
    TimeManage::SetClockSource([this] { return TimeManage::TicksFromUnixSeconds(deviceSeconds_); });
  }

  // A restart of the game: the save is reopened and all game state starts over; the device
  // clock and the native side stay.
  void Restart() { RestartGame(); }

  // Plugs in a fake native side and returns it (owned by Platform).
  FakeNative& UseFakeNative() {
    auto fake = std::make_unique<FakeNative>();
    FakeNative& ref = *fake;
    Platform::UseNativeSide(std::move(fake));
    return ref;
  }

  // Puts the start-up steps back as they were (steps a test added become empty); the
  // fixture does this after every test, so a test may replace steps freely.
  static void RestoreSteps(const std::vector<std::pair<GameStartupStep, std::function<void()>>>& saved) {
    for (int i = 1; i <= static_cast<int>(GameStartupStep::ReadSettings); ++i) {
      auto step = static_cast<GameStartupStep>(i);
      std::function<void()> init;
      for (auto& [s, f] : saved) {
        if (s == step) init = f;
      }
      GameStartup::Register(step, init);
    }
  }

  std::int64_t deviceSeconds_ = 0;
  std::vector<std::pair<GameStartupStep, std::function<void()>>> savedSteps_;
};

}  // namespace vtest
