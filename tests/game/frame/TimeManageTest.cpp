/*
 * Follows the game clock over several simulated starts of the game: the device time, its
 * correction by a server time, and the count of days since the last login. Each start sets the
 * clock or the native side first and then calls TimeManage::Init, which reads the saved values,
 * fixes the correction and the day count, and saves the login time. Restart separates one start
 * from the next, while PlayerPrefs carries the saved strings across it. Times are whole seconds in
 * 64-bit integers.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/frame/FrameFixture.h"

using engine::PlayerPrefs;

namespace {
class TimeManageTest : public vtest::FrameTest {};

constexpr std::int64_t kDay = 86400;
}  // namespace

TEST_F(TimeManageTest, FirstStartHasNoPreviousDayAndRecordsTheLoginTime) {
  TimeManage::Init();
  // -1 marks that there was no earlier login, which differs from 0, a second start on the same
  // day.
  EXPECT_EQ(TimeManage::GetBonusCount(), -1);
  EXPECT_EQ(PlayerPrefs::GetString("LASTLOGINTIME", ""), std::to_string(deviceSeconds_));
  EXPECT_EQ(TimeManage::ORIGIN_TIME_STAMP, 62135596800);
}

TEST_F(TimeManageTest, BonusCountCountsDayBoundariesCrossedNotElapsedDays) {
  struct Case {
    std::int64_t previous, now;
    int expected;
  };
  const std::int64_t midnight = 20000 * kDay;  // a multiple of 86,400 game seconds
  // The count is the difference of the two day numbers, each being the seconds divided by 86,400
  // and cut, and never below 0. From midnight + kDay - 1 (day 20000) to midnight + 3 * kDay (day
  // 20003) it is 3, although little more than two days have passed.
  const Case cases[] = {
      {midnight + 100, midnight + 5000, 0},            // same game day
      {midnight - 120, midnight + 60, 1},              // three minutes, across the boundary
      {midnight + 10, midnight + kDay - 1, 0},         // almost 24 hours, same day
      {midnight + kDay - 1, midnight + 3 * kDay, 3},   // three boundaries
      {midnight + 2 * kDay, midnight + 100, 0},        // the clock went back two days: not a new day
  };
  for (const Case& c : cases) {
    Restart();
    // Without clearing the saved values, the login time of the case before would be read by the
    // first start of this one.
    PlayerPrefs::DeleteAll();
    SetDeviceSeconds(c.previous);
    // This first start only serves to save c.previous as the login time; the second start below
    // reads it back and counts from it.
    TimeManage::Init();
    Restart();
    SetDeviceSeconds(c.now);
    TimeManage::Init();
    EXPECT_EQ(TimeManage::GetBonusCount(), c.expected) << "previous " << c.previous << " now " << c.now;
    EXPECT_EQ(TimeManage::lastLoginTime, c.previous);
  }
}

TEST_F(TimeManageTest, BonusCountStaysFixedWhileTheGameKeepsRunning) {
  TimeManage::Init();
  Restart();
  TimeManage::Init();
  EXPECT_EQ(TimeManage::GetBonusCount(), 0);
  // The clock moves five days on without a new start. The count taken in Init stays, while
  // GetServerTime goes on following the clock.
  SetDeviceSeconds(deviceSeconds_ + 5 * kDay);
  EXPECT_EQ(TimeManage::GetBonusCount(), 0);
  EXPECT_EQ(TimeManage::GetServerTime(), deviceSeconds_);
}

TEST_F(TimeManageTest, WithoutANativeSideTheDeviceClockIsTheGameClock) {
  // A leftover difference must not be applied when there is no native side, or the clock would run
  // 500 seconds ahead.
  PlayerPrefs::SetString("DIFFERENCETIME", "500");
  TimeManage::Init();
  EXPECT_EQ(TimeManage::differenceTime, 0);
  EXPECT_EQ(TimeManage::GetServerTime(), deviceSeconds_);
}

TEST_F(TimeManageTest, OnlineStartMeasuresAndStoresTheServerDifference) {
  vtest::FakeNative& native = UseFakeNative();
  // The difference is server time minus device time, so a server one hour ahead gives +3600, and
  // adding it to the device clock gives the game time.
  native.serverTime = deviceSeconds_ + 3600;
  TimeManage::Init();
  EXPECT_EQ(TimeManage::differenceTime, 3600);
  EXPECT_EQ(TimeManage::GetServerTime(), deviceSeconds_ + 3600);
  EXPECT_EQ(PlayerPrefs::GetString("DIFFERENCETIME", ""), "3600");
  EXPECT_EQ(PlayerPrefs::GetString("LASTLOGINTIME", ""), std::to_string(deviceSeconds_ + 3600));
}

TEST_F(TimeManageTest, OfflineStartUsesTheDifferenceStoredByTheLastOnlineStart) {
  vtest::FakeNative& native = UseFakeNative();
  native.serverTime = deviceSeconds_ - 7200;
  // This online start measures -7200 and saves it for the two offline starts that follow.
  TimeManage::Init();
  Restart();

  // The server still answers but the network is down: the stored difference wins.
  native.serverTime = deviceSeconds_ + 999;
  native.network = false;
  TimeManage::Init();
  EXPECT_EQ(TimeManage::differenceTime, -7200);
  Restart();

  // No server time at all.
  native.serverTime = 0;
  // The network is up this time, so the zero alone must count as no answer. Taken as a real time
  // it would give a difference of minus the whole device clock.
  native.network = true;
  TimeManage::Init();
  EXPECT_EQ(TimeManage::differenceTime, -7200);
  EXPECT_EQ(PlayerPrefs::GetString("DIFFERENCETIME", ""), "-7200");
}

TEST_F(TimeManageTest, OfflineFirstStartFallsBackToNoCorrection) {
  vtest::FakeNative& native = UseFakeNative();
  native.serverTime = deviceSeconds_ + 50;
  native.network = false;
  TimeManage::Init();
  EXPECT_EQ(TimeManage::differenceTime, 0);
  // The zero is a fallback and not a measurement, so it is not saved.
  EXPECT_FALSE(PlayerPrefs::HasKey("DIFFERENCETIME"));
}

TEST_F(TimeManageTest, BrokenStoredTimesAreLoggedAndTreatedAsAbsent) {
  // With the network down, Init has to turn to the saved difference, which is the broken one here.
  UseFakeNative().network = false;
  // The text starts with digits, so a parser that stops at the first letter would accept it as 12.
  // The whole string has to be a number.
  PlayerPrefs::SetString("DIFFERENCETIME", "12abc");
  PlayerPrefs::SetString("LASTLOGINTIME", "");
  engine::Debug::Capture log;
  TimeManage::Init();
  EXPECT_EQ(TimeManage::differenceTime, 0);
  EXPECT_EQ(TimeManage::GetBonusCount(), -1);
  EXPECT_TRUE(log.Contains("TimeManage: saved DIFFERENCETIME \"12abc\"", engine::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("TimeManage: saved LASTLOGINTIME", engine::LogLevel::Warning));
  // The unreadable login time is replaced by the current one, so the next start has a valid value
  // to count from.
  EXPECT_EQ(PlayerPrefs::GetString("LASTLOGINTIME", ""), std::to_string(deviceSeconds_));
}

TEST_F(TimeManageTest, TimesBeyondThirtyTwoBitsStayExact) {
  // This is above the limit of signed and unsigned 32-bit integers; cut to 32 bits it would become
  // 705,032,704.
  const std::int64_t farFuture = 5'000'000'000;  // year 2128
  SetDeviceSeconds(farFuture);
  TimeManage::Init();
  EXPECT_EQ(TimeManage::GetServerTime(), farFuture);
  EXPECT_EQ(PlayerPrefs::GetString("LASTLOGINTIME", ""), "5000000000");
}

TEST_F(TimeManageTest, SystemClockReadsLocalWallClockSeconds) {
  // A null source takes away the test clock, so the time comes from the system.
  TimeManage::SetClockSource(nullptr);
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_gmtoff is the offset from UTC in seconds, positive to the east, so a zone one hour ahead of
  // UTC adds 3600.
  std::int64_t expected = static_cast<std::int64_t>(t) + local.tm_gmtoff;
  // The clock is read twice, at slightly different moments, hence the tolerance of two seconds.
  EXPECT_NEAR(static_cast<double>(TimeManage::GetTimeSeconds()), static_cast<double>(expected), 2.0);
}

// A start with the clock a day behind must not write that earlier time, or the next normal
// start of the same day would count as a new day and redraw every box and gift.
TEST_F(TimeManageTest, AStartWithTheClockBehindKeepsTheLaterLoginTime) {
  const std::int64_t noon = 20000 * kDay + kDay / 2;
  SetDeviceSeconds(noon);
  TimeManage::Init();
  Restart();
  // This start falls on day 19999 while the saved login is on day 20000. Were the earlier time
  // written, the last start, on day 20000 again, would count 1 instead of 0.
  SetDeviceSeconds(noon - kDay);
  TimeManage::Init();
  EXPECT_EQ(TimeManage::GetBonusCount(), 0);
  EXPECT_EQ(PlayerPrefs::GetString("LASTLOGINTIME", ""), std::to_string(noon));
  Restart();
  SetDeviceSeconds(noon + 3600);
  TimeManage::Init();
  EXPECT_EQ(TimeManage::GetBonusCount(), 0);
}

// Saved clock values far outside any real clock are clamped or counted as now, with a log
// line, so the game time stays a date and the day count stays sane.
TEST_F(TimeManageTest, ClockValuesFarOutOfRangeAreTamed) {
  struct Case {
    const char* difference;
    std::int64_t wantDifference;
  };
  const std::int64_t century = 100LL * 365 * kDay;
  // The limit is 36,500 days, or 3,153,600,000 seconds, in both directions. The smallest 64-bit
  // value is included because it has no positive counterpart in that type, so negating it would
  // overflow. -3600 is an ordinary difference and passes unchanged.
  const Case cases[] = {{"-9223372036854775808", -century}, {"9223372036854775807", century}, {"-3600", -3600}};
  for (const Case& c : cases) {
    Restart();
    UseFakeNative().network = false;
    PlayerPrefs::SetString("DIFFERENCETIME", c.difference);
    engine::Debug::Capture log;
    TimeManage::Init();
    EXPECT_EQ(TimeManage::differenceTime, c.wantDifference) << c.difference;
    EXPECT_EQ(TimeManage::GetServerTime(), deviceSeconds_ + c.wantDifference) << c.difference;
    // The two sides are compared as booleans: the warning has to appear for the clamped values and
    // has to be absent for -3600.
    EXPECT_EQ(log.Contains("beyond a century", engine::LogLevel::Warning), c.wantDifference != -3600) << c.difference;
  }
  Restart();
  // Unlike a login time one day ahead, which is kept, this one is overwritten with the present
  // time. If it stayed, the day count would remain 0 for good.
  PlayerPrefs::SetString("LASTLOGINTIME", "9000000000000");
  engine::Debug::Capture log;
  TimeManage::Init();
  EXPECT_EQ(TimeManage::GetBonusCount(), 0);
  EXPECT_TRUE(log.Contains("LASTLOGINTIME 9000000000000 is far in the future", engine::LogLevel::Warning));
  // Compared with GetServerTime and not the device clock, so the check holds whatever difference
  // the loop above left saved.
  EXPECT_EQ(PlayerPrefs::GetString("LASTLOGINTIME", ""), std::to_string(TimeManage::GetServerTime()));
}
