/*
 * Checks when advertisements may be shown. Reward videos follow a 300-second cool-down that is
 * kept in PlayerPrefs and so outlives a restart, while the pause interstitial follows a 15-second
 * wait in real time. The start-up interstitial is limited to one per process. Time is moved by
 * hand with Advance, RunSeconds and RunFrames, and the fake native side counts the interstitials.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/FristShowFullScreenSmall.h"
#include "platform/FullScreenAdsConditions.h"
#include "platform/HideFakeLoading.h"
#include "platform/MovieAdsManage.h"
#include "support/RewardsFixture.h"

using engine::PlayerPrefs;

namespace {
class MovieAdsManageTest : public vtest::RewardsTest {
 protected:
  // TimeManage is started before MovieAdsManage, here and after the restart below, because the
  // cool-down is worked out from the current time.
  void SetUp() override {
    RewardsTest::SetUp();
    TimeManage::Init();
    MovieAdsManage::Init();
  }
};

// The first video has no wait. After it 300 seconds run, and the 120 that pass before the restart
// still count, so 180 remain. Another 180 bring the wait to 0, which is already enough for the
// next offer.
TEST_F(MovieAdsManageTest, TheFirstVideoIsOfferedAtOnceAndTheNextFiveMinutesAfterAlsoAcrossRestarts) {
  EXPECT_EQ(MovieAdsManage::GetRemindTime(), 0);
  EXPECT_TRUE(MovieAdsManage::IsReadyPlayNextMovie());
  MovieAdsManage::OnSuccessPlayeMovieAds();
  EXPECT_TRUE(PlayerPrefs::HasKey("FIRSTPLAYMOVIEADS"));
  EXPECT_EQ(MovieAdsManage::GetRemindTime(), 300);
  Advance(120);
  RestartRewards();
  TimeManage::Init();
  MovieAdsManage::Init();
  EXPECT_FALSE(MovieAdsManage::firstPlayMovieAds);
  std::int64_t remind = 0;
  EXPECT_FALSE(MovieAdsManage::IsReadyPlayNextMovie(remind));
  EXPECT_EQ(remind, 180);
  Advance(180);
  EXPECT_TRUE(MovieAdsManage::IsReadyPlayNextMovie(remind));
  EXPECT_EQ(remind, 0);
}

TEST_F(MovieAdsManageTest, ABrokenSavedTimeIsLoggedAndRestartsTheCoolDown) {
  // The key says that the first video has been played. Without it the offer would be immediate and
  // the saved time would not matter.
  PlayerPrefs::SetInt("FIRSTPLAYMOVIEADS", 0);
  PlayerPrefs::SetString("LASTSINCEPLAYMOVIEADS", "12x");
  engine::Debug::Capture capture;
  MovieAdsManage::Init();
  EXPECT_TRUE(capture.Contains("LASTSINCEPLAYMOVIEADS", engine::LogLevel::Warning));
  EXPECT_EQ(MovieAdsManage::GetRemindTime(), 300);
}

TEST_F(MovieAdsManageTest, ThePauseInterstitialWaitsFifteenSecondsOfRealTime) {
  VantorAds::FullScreenAdsConditions conditions;  // the HUD starts
  RunSeconds(10.f);
  EXPECT_FALSE(conditions.TryShowPauseInterstitial());  // too soon after the HUD started
  RunSeconds(5.1f);
  EXPECT_TRUE(conditions.TryShowPauseInterstitial());
  RunSeconds(10.f);
  EXPECT_FALSE(conditions.TryShowPauseInterstitial());  // two pauses 10 s apart: one ad
  EXPECT_EQ(native_->interstitials, 1);
  engine::Time::SetTimeScale(0.f);  // a paused game does not stop the real clock
  // Together with the 10 seconds above this makes 15.1 since the last interstitial. The wait is
  // over although game time stood still for the last part.
  RunSeconds(5.1f);
  EXPECT_TRUE(conditions.PauseConditionsMet());
  // The time scale is global, so it is set back to keep later code from running in a stopped game.
  engine::Time::SetTimeScale(1.f);
}

TEST_F(MovieAdsManageTest, TheStartUpInterstitialAndTheCoverRemovalHappenOncePerProcess) {
  engine::GameObject::Create("Ads").AddComponent<FristShowFullScreenSmall>();
  engine::GameObject::Create("Cover").AddComponent<HideFakeLoading>();
  RunFrames(2);
  EXPECT_EQ(native_->interstitials, 1);
  EXPECT_TRUE(HideFakeLoading::IsHideFakeLoading);
  // The shutdown removes the objects but not the process-wide memory of the interstitial, so the
  // new object must leave the count at 1.
  engine::App::Shutdown();  // a second scene with the same objects
  engine::GameObject::Create("Ads").AddComponent<FristShowFullScreenSmall>();
  RunFrames(2);
  EXPECT_EQ(native_->interstitials, 1);
}

}  // namespace

// Counting from a time that far ahead would keep the offer closed until the clock got there. The
// saved time is treated as now instead, which leaves the ordinary 300 seconds.
TEST_F(MovieAdsManageTest, AVideoSavedInTheFutureRestartsTheCoolDownInsteadOfLockingTheSkip) {
  PlayerPrefs::SetInt("FIRSTPLAYMOVIEADS", 0);
  PlayerPrefs::SetString("LASTSINCEPLAYMOVIEADS", "9000000000000");
  engine::Debug::Capture capture;
  MovieAdsManage::Init();
  EXPECT_TRUE(capture.Contains("LASTSINCEPLAYMOVIEADS 9000000000000 is in the future", engine::LogLevel::Warning));
  EXPECT_EQ(MovieAdsManage::GetRemindTime(), 300);
}
