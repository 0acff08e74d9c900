/*
 * Checks the static Platform calls with no native side, with the desktop side and with a fake one.
 * Calls go from Platform to whichever side is installed, and answers come back as return values or
 * as messages to the bridge object, which passes them on to registered listeners. The bridge is a
 * single object that outlives scene changes. It also loads the daily bonus counter when it is
 * created, so the tests quit and recreate it to have the save read again. Server time decides when
 * a bonus can be claimed, and 0 means that the time is unknown.
 */
#include <gtest/gtest.h>

#include <climits>

#include <chrono>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/EventLog.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/frame/FrameFixture.h"
#include "platform/Platform.h"
#include "platform/PlatformNativeDesktop.h"

using engine::PlayerPrefs;

namespace {
class PlatformTest : public vtest::FrameTest {};

// Seconds in a day. Bonus days change at multiples of this number, so times built from it fall
// exactly on a boundary.
constexpr std::int64_t kDay = 86400;
// The counter is global because GrantReward is a plain function and cannot capture a local. The
// test that uses it sets it to 0 first.
int g_rewards = 0;
void GrantReward() { ++g_rewards; }
}  // namespace

TEST_F(PlatformTest, WithoutANativeSideEveryCallDoesNothingAndAnswersFalse) {
  EXPECT_FALSE(Platform::HasNativeSide());
  EXPECT_EQ(Platform::GetServerTime(), 0);
  EXPECT_FALSE(Platform::CheckNetworkAccess());
  EXPECT_FALSE(Platform::IsFullScreenSmallReady());
  EXPECT_FALSE(Platform::IsRewardVideoReady());
  // Notifications are the exception to the false answers: they count as on, and switching them off
  // below has no effect without a native side to keep the setting.
  EXPECT_TRUE(Platform::IsNotificationOn());
  Platform::ShowFeatureView();
  Platform::ShowRewardVideo();
  Platform::ShowMoreGames();
  Platform::Rating();
  Platform::FlurryLogEventMap("Guide", "Process", "1");
  Platform::SetNotificationStatus(false);
  EXPECT_TRUE(Platform::IsNotificationOn());
  EXPECT_EQ(engine::EventLog::Count("Guide"), 0);
  // There is no bridge object at this point, and quitting must cope with that.
  Platform::QuitBridge();
}

TEST_F(PlatformTest, DesktopSideAnswersFromThisMachineAndLogsAnalyticsToTheSave) {
  Platform::UseNativeSide(std::make_unique<PlatformNativeDesktop>(false));
  auto utc = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  // The clock is read twice, a moment apart, so a difference of up to two seconds is accepted.
  EXPECT_NEAR(static_cast<double>(Platform::GetServerTime()), static_cast<double>(utc), 2.0);
  EXPECT_TRUE(Platform::CheckNetworkAccess());
  EXPECT_FALSE(Platform::IsRewardVideoReady());
  EXPECT_FALSE(Platform::IsFullScreenSmallReady());

  Platform::FlurryLogEventMap("Guide", "Process", "3");
  Platform::FlurryLogEventMap("Guide", "Process", "4");
  // Quotes, semicolons and dashes must be stored as plain text. The same string has to be found
  // again below, and the table has to be intact for the other counts to hold.
  Platform::FlurryLogEventMap("Buy", "Car", "O'Brien\"; DROP TABLE prefs;--");
  // Reopening makes sure that the counts come from the save and not from memory.
  ReopenSave();
  EXPECT_EQ(engine::EventLog::Count("Guide"), 2);
  EXPECT_EQ(engine::EventLog::Count("Guide", "Process", "4"), 1);
  EXPECT_EQ(engine::EventLog::Count("Buy", "Car", "O'Brien\"; DROP TABLE prefs;--"), 1);
  // Latest returns the newest records with the oldest of them first. Of the three logged, the one
  // with value 3 drops out, 4 comes first and the Buy record last.
  auto latest = engine::EventLog::Latest(2);
  ASSERT_EQ(latest.size(), 2u);
  EXPECT_EQ(latest[0].value, "4");
  EXPECT_EQ(latest[1].title, "Buy");
  EXPECT_NEAR(static_cast<double>(latest[1].time), static_cast<double>(utc), 2.0);

  engine::Debug::Capture log;
  Platform::Rating();
  Platform::ShowMoreGames();
  EXPECT_TRUE(log.Contains("Platform: rating page requested"));
  EXPECT_TRUE(log.Contains("Platform: more-games page requested"));
}

// The constructor argument true makes the side offline. Server time is then 0 instead of the
// machine's clock, so nothing that depends on the day can go by local time.
TEST_F(PlatformTest, DesktopOfflineHasNoServerTimeAndNoNetwork) {
  Platform::UseNativeSide(std::make_unique<PlatformNativeDesktop>(true));
  EXPECT_EQ(Platform::GetServerTime(), 0);
  EXPECT_FALSE(Platform::CheckNetworkAccess());
}

TEST_F(PlatformTest, DesktopNotificationSwitchSurvivesARestart) {
  Platform::UseNativeSide(std::make_unique<PlatformNativeDesktop>(false));
  EXPECT_TRUE(Platform::IsNotificationOn());
  Platform::SetNotificationStatus(false);
  ReopenSave();
  EXPECT_FALSE(Platform::IsNotificationOn());
}

TEST_F(PlatformTest, InstanceCreatesOneSurvivingBridgeObjectAndRejectsASecond) {
  vtest::FakeNative& native = UseFakeNative();
  Platform* bridge = Platform::Instance();
  ASSERT_NE(bridge, nullptr);
  EXPECT_EQ(bridge->name(), "Platform");
  EXPECT_EQ(Platform::Instance(), bridge);
  EXPECT_EQ(native.connects, 1);
  EXPECT_EQ(&bridge->gameObject().scene(), &engine::SceneManager::DontDestroyScene());

  engine::Debug::Capture log;
  // A second bridge made by hand must remove its whole game object, not just the component.
  // Destruction takes effect as the frame runs, hence the frame before the check. The first bridge
  // stays in place and the native side is not connected again.
  engine::GameObject& second = engine::GameObject::Create("Platform");
  second.AddComponent<Platform>();
  engine::Ref<engine::GameObject> secondRef(second);
  RunFrames(1);
  EXPECT_TRUE(log.Contains("There is already an instance created (Platform). Destroying new one."));
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(Platform::Instance(), bridge);
  EXPECT_EQ(native.connects, 1);
}

TEST_F(PlatformTest, QuitBridgeSchedulesTheReminderOnceAndClearsTheInstance) {
  vtest::FakeNative& native = UseFakeNative();
  Platform* bridge = Platform::Instance();
  // The reference turns false once the object is destroyed, whereas the raw pointer would be left
  // dangling.
  engine::Ref<Platform> ref(bridge);
  Platform::QuitBridge();
  RunFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(Platform::FindInstance(), nullptr);
  // Quitting and the destruction that follows it must schedule one reminder between them, not one
  // each. A new bridge ended by the application's shutdown schedules the second.
  EXPECT_EQ(native.alarms, 1);

  Platform::Instance();
  engine::App::Shutdown();  // the application quits
  EXPECT_EQ(native.alarms, 2);
}

TEST_F(PlatformTest, MessagesFromTheNativeSideRaiseTheInstanceLists) {
  g_rewards = 0;
  Platform* bridge = Platform::Instance();
  int closed = 0, admobClosed = 0;
  // Listeners are removed by key, so the same key must be built again later. A plain function is
  // its own key, while the two lambdas share this test as owner and are told apart by the numbers
  // 1 and 2.
  bridge->RegisterOnRewardVideoCallBackListener(engine::ListenerKey::Function(&GrantReward), &GrantReward);
  bridge->RegisterFullScreenExitClosedListener(engine::ListenerKey(this, 1), [&] { ++closed; });
  bridge->RegisterAdmobFullScreenExitClosedListener(engine::ListenerKey(this, 2), [&] { ++admobClosed; });
  bridge->RewardVideoCallBack("failed");  // the reward is granted whatever the state says
  bridge->RewardVideoCallBack("completed");
  bridge->HideFullScreenSmallFromAndroid();
  bridge->HideAdmobFullScreenSmallFromAndroid();
  EXPECT_EQ(g_rewards, 2);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(admobClosed, 1);
  bridge->UnRegisterOnRewardVideoCallBackListener(engine::ListenerKey::Function(&GrantReward));
  bridge->UnRegisterFullScreenExitClosedListener(engine::ListenerKey(this, 1));
  // The messages are repeated after the removal, and the unchanged counts show that the listeners
  // are really gone.
  bridge->RewardVideoCallBack("completed");
  bridge->HideFullScreenSmallFromAndroid();
  EXPECT_EQ(g_rewards, 2);
  EXPECT_EQ(closed, 1);
}

// GetBonusCount gives the index that can be claimed now, or -1 if there is none, and
// GetBonusAlreadyGot gives the last index claimed. The first claim takes 0, the next day offers 1,
// and after that claim 2 is offered even though nine days were missed.
TEST_F(PlatformTest, DailyBonusCanBeClaimedOncePerServerDayAndCyclesOn) {
  vtest::FakeNative& native = UseFakeNative();
  const std::int64_t day0 = 20000 * kDay;
  native.serverTime = day0 + 100;
  Platform::Instance();
  EXPECT_EQ(Platform::GetBonusCount(), 0);  // never claimed: day 1 is claimable
  Platform::SetBonusCount();
  EXPECT_EQ(Platform::GetBonusAlreadyGot(), 0);
  EXPECT_EQ(Platform::GetBonusCount(), -1);  // claimed today
  Platform::SetBonusCount();                  // a second claim the same day changes nothing
  EXPECT_EQ(Platform::GetBonusAlreadyGot(), 0);

  // The last second of the same day. The claim was made at second 100, so the next bonus opens
  // 86,300 seconds later, at the day boundary, and not a full 24 hours after the claim.
  native.serverTime = day0 + kDay - 1;
  EXPECT_EQ(Platform::GetBonusCount(), -1);
  native.serverTime = day0 + kDay;  // the next multiple of 86,400 s
  EXPECT_EQ(Platform::GetBonusCount(), 1);
  Platform::SetBonusCount();
  native.serverTime = day0 + 10 * kDay;  // missed days do not break the cycle
  EXPECT_EQ(Platform::GetBonusCount(), 2);

  // The counter is saved and loaded when the bridge object is created.
  Platform::QuitBridge();
  RunFrames(1);
  Platform::Reset();  // the counter unloaded, as in a new process
  ReopenSave();
  Platform::Instance();
  EXPECT_EQ(Platform::GetBonusAlreadyGot(), 1);
  // The saved time is the server time of the second claim, 20001 * 86400 = 1728086400, written as
  // text.
  EXPECT_EQ(PlayerPrefs::GetString("BonusTime", ""), std::to_string(day0 + kDay));
}

TEST_F(PlatformTest, DailyBonusWaitsWithoutServerTimeAndSurvivesABrokenSave) {
  vtest::FakeNative& native = UseFakeNative();
  native.serverTime = 0;
  Platform::Instance();
  EXPECT_EQ(Platform::GetBonusCount(), -1);
  // Without a server time the claim must not be recorded, otherwise the save would hold a claim
  // with no usable day.
  Platform::SetBonusCount();
  EXPECT_FALSE(PlayerPrefs::HasKey("BonusCount"));

  // The broken values are written while no bridge exists, because the save is read when the next
  // one is created.
  Platform::QuitBridge();
  RunFrames(1);
  PlayerPrefs::SetInt("BonusCount", -9);
  PlayerPrefs::SetString("BonusTime", "yesterday");
  engine::Debug::Capture log;
  native.serverTime = 20000 * kDay;
  Platform::Instance();
  // Neither broken value is kept. The counter falls back to -1, meaning never claimed, so index 0
  // is on offer at once.
  EXPECT_EQ(Platform::GetBonusAlreadyGot(), -1);
  EXPECT_EQ(Platform::GetBonusCount(), 0);
  EXPECT_TRUE(log.Contains("Platform: saved BonusCount -9"));
  EXPECT_TRUE(log.Contains("Platform: saved BonusTime \"yesterday\""));
}

// A saved counter at the int maximum must not wrap to a negative day, and a claim saved in
// the far future must not hold the bonus back until that day: it counts as a claim now.
TEST_F(PlatformTest, DailyBonusSurvivesACounterAtTheIntMaximumAndAClaimInTheFuture) {
  vtest::FakeNative& native = UseFakeNative();
  const std::int64_t day0 = 20000 * kDay;
  native.serverTime = day0 + 100;
  PlayerPrefs::SetInt("BonusCount", INT_MAX);
  PlayerPrefs::SetString("BonusTime", "900000000000000");
  engine::Debug::Capture log;
  Platform::Instance();
  EXPECT_TRUE(log.Contains("Platform: saved BonusCount 2147483647 is above", engine::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("BonusTime 900000000000000 is in the future", engine::LogLevel::Warning));
  EXPECT_EQ(Platform::GetBonusCount(), -1);  // claimed "today"
  // The claim from the future was counted as made on day0, so one day later the next bonus is
  // open.
  native.serverTime = day0 + kDay;
  // The offered index is one above the stored counter. It comes out as exactly INT_MAX, so loading
  // must have lowered the counter to leave room for the addition.
  EXPECT_EQ(Platform::GetBonusCount(), INT_MAX);
  Platform::SetBonusCount();
  native.serverTime = day0 + 2 * kDay;
  // The counter now stands at the maximum through an ordinary claim. Adding one to it would
  // overflow, so the next index must be found in another way and still be positive.
  EXPECT_GT(Platform::GetBonusCount(), 0);
}
