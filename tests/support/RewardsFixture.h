#pragma once
// A headless fixture for the player's progress: the frame fixture (fresh save, all game
// state at its process-start values, hand-set device clock) with a fake native side that
// records analytics, and small data tables the tests fill.
#include <string>
#include <tuple>
#include <vector>

#include "achievements/AchievementCarProbe.h"
#include "achievements/AchievementHooks.h"
#include "achievements/AchievementManage.h"
#include "achievements/AchievementStatisicsRecord.h"
#include "boxes/TreasureBoxBrithManage.h"
#include "boxes/TreasureBoxManage.h"
#include "boxes/TreasureBoxOpenManage.h"
#include "data/AchievementData.h"
#include "data/Table_Car.h"
#include "data/Table_DailyGift.h"
#include "data/TreasureBoxPointsData.h"
#include "game/frame/FrameFixture.h"
#include "minigames/SmallGameEvents.h"
#include "platform/FlurryControl.h"
#include "platform/FristShowFullScreenSmall.h"
#include "platform/HideFakeLoading.h"
#include "platform/MovieAdsManage.h"
#include "progress/DailyBonusManage.h"
#include "progress/DailyGiftManage.h"
#include "progress/PlayerCarEvents.h"
#include "progress/PlayerPossessData.h"
#include "progress/ShopManage.h"
#include "world/CrashEvents.h"

namespace vtest {

// A native side that also keeps every analytics record and can offer a reward video.
class RecordingNative : public FakeNative {
 public:
  std::vector<std::tuple<std::string, std::string, std::string>> events;
  bool rewardVideoReady = false;
  int interstitials = 0;
  bool IsRewardVideoReady() override { return rewardVideoReady; }
  void ShowFullScreenSmall() override { ++interstitials; }
  void FlurryLogEventMap(const std::string& t, const std::string& n, const std::string& v) override {
    events.emplace_back(t, n, v);
  }
  int Count(const std::string& t, const std::string& n, const std::string& v) const {
    int c = 0;
    for (const auto& e : events) c += e == std::make_tuple(t, n, v);
    return c;
  }
};

class RewardsTest : public FrameTest {
 protected:
  static constexpr std::int64_t kDay = 86400;
  // Device seconds at the start of a game day, 10:00 (the fake server runs in step).
  static constexpr std::int64_t kMorning = 20'000 * kDay + 10 * 3600;

  void SetUp() override {
    FrameTest::SetUp();
    native_ = &UseRecordingNative();
    SetNow(kMorning);
  }

  RecordingNative& UseRecordingNative() {
    auto side = std::make_unique<RecordingNative>();
    RecordingNative& ref = *side;
    Platform::UseNativeSide(std::move(side));
    return ref;
  }

  // Device and server clock both read these seconds since 1970 (no correction).
  void SetNow(std::int64_t seconds) {
    SetDeviceSeconds(seconds);
    native_->serverTime = seconds;
  }
  void Advance(std::int64_t seconds) { SetNow(deviceSeconds_ + seconds); }

  // A restart of the game: reopen the save with all game state starting over, then run the
  // clock's and the wallet's start-up steps in start-up order (tests add the steps they need).
  void RestartRewards() {
    Restart();
    TimeManage::Init();
    PlayerPossessData::Init();
  }

  RecordingNative* native_ = nullptr;
};

}  // namespace vtest
