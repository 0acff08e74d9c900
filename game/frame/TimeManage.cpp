#include "frame/TimeManage.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <chrono>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/GameStartup.h"
#include "frame/StateReport.h"

namespace {
constexpr const char* kDifferenceKey = "DIFFERENCETIME";
constexpr const char* kLastLoginKey = "LASTLOGINTIME";

const GameStartupRegistration g_step(GameStartupStep::TimeManage, &TimeManage::Init, &TimeManage::Reset);

const StateReport::Registration g_bonusReport("bonusCount", 60, [] { return engine::Json(TimeManage::GetBonusCount()); });
const StateReport::Registration g_timeReport("serverTime", 61, [] {
  return engine::Json(static_cast<long long>(TimeManage::GetServerTime()));
});
const StateReport::Registration g_clockReport("clock", 62, [] {
  engine::Json j = engine::Json::object();
  j["differenceTime"] = static_cast<long long>(TimeManage::differenceTime);
  j["lastLoginTime"] = static_cast<long long>(TimeManage::lastLoginTime);
  j["nowLoginTime"] = static_cast<long long>(TimeManage::nowLoginTime);
  return j;
});

TimeManage::ClockSource& Clock() {
  static TimeManage::ClockSource clock;
  return clock;
}

// Days from 0001-01-01 to the given date of the proleptic Gregorian calendar.
constexpr std::int64_t DaysFromYearOne(std::int64_t year, std::int64_t month, std::int64_t day) {
  year -= month <= 2;
  const std::int64_t era = year / 400;
  const std::int64_t yoe = year - era * 400;
  const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 306;  // day 0 = 0001-01-01
}
constexpr std::int64_t kTicksAt1970 = DaysFromYearOne(1970, 1, 1) * TimeManage::DayToSeconds * TimeManage::TICKOFSECONDS;

// A stored decimal number of seconds; a missing key gives the fallback, a broken value
// is logged and gives the fallback too.
std::int64_t ReadStoredSeconds(const char* key, std::int64_t fallback) {
  if (!engine::PlayerPrefs::HasKey(key)) return fallback;
  std::string text = engine::PlayerPrefs::GetString(key, "");
  std::int64_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (!text.empty() && ec == std::errc() && ptr == text.data() + text.size()) return value;
  engine::Debug::LogWarning(std::string("TimeManage: saved ") + key + " \"" + text +
                            "\" is not a whole number of seconds; using " + std::to_string(fallback));
  return fallback;
}

// A clock correction larger than this (a century) is a broken value, not a clock that is
// off: it is clamped, so the game time stays a plausible date and sums cannot overflow.
constexpr std::int64_t kMaxDifference = 100LL * 365 * TimeManage::DayToSeconds;
// A previous start further ahead of this one than this is a broken value (an edited save, a
// clock once set to a far year); it would hold every day's gifts back until that day.
constexpr std::int64_t kMaxLoginAhead = 30 * TimeManage::DayToSeconds;

std::int64_t ReadDifference() {
  const std::int64_t stored = ReadStoredSeconds(kDifferenceKey, 0);
  const std::int64_t clamped = std::clamp(stored, -kMaxDifference, kMaxDifference);
  if (clamped != stored) {
    engine::Debug::LogWarning(std::string("TimeManage: saved ") + kDifferenceKey + " " + std::to_string(stored) +
                              " is beyond a century; using " + std::to_string(clamped));
  }
  return clamped;
}

TimeManage::ServerTimeSource& Server() {
  static TimeManage::ServerTimeSource source;
  return source;
}

bool ServerConnected() { return Server().connected && Server().connected(); }
std::int64_t ServerNow() { return Server().now ? Server().now() : 0; }
bool NetworkReachable() { return Server().networkReachable && Server().networkReachable(); }

// The clock correction with a native side: a fresh measurement replaces the stored one
// only when the server answered and the network is up; otherwise the stored one is used.
std::int64_t MeasureDifference() {
  const std::int64_t server = ServerNow();
  if (server == 0 || !NetworkReachable()) return ReadDifference();
  const std::int64_t difference = std::clamp(server - TimeManage::GetTimeSeconds(), -kMaxDifference, kMaxDifference);
  engine::PlayerPrefs::SetString(kDifferenceKey, std::to_string(difference));
  return difference;
}

// The previous start as saved; one far in the future counts as this start (logged).
std::int64_t ReadLastLogin(std::int64_t now) {
  const std::int64_t last = ReadStoredSeconds(kLastLoginKey, 0);
  if (last <= now + kMaxLoginAhead) return last;
  engine::Debug::LogWarning(std::string("TimeManage: saved ") + kLastLoginKey + " " + std::to_string(last) +
                            " is far in the future; counting it as this start");
  return now;
}
}  // namespace

void TimeManage::Init() {
  ORIGIN_TIME_STAMP = kTicksAt1970 / TICKOFSECONDS;
  differenceTime = ServerConnected() ? MeasureDifference() : 0;
  nowLoginTime = GetServerTime();
  lastLoginTime = ReadLastLogin(nowLoginTime);
  // A clock behind the previous start keeps the later time: writing the earlier one would
  // make the next normal start of the same day look like a new day.
  if (nowLoginTime >= lastLoginTime) engine::PlayerPrefs::SetString(kLastLoginKey, std::to_string(nowLoginTime));
}

std::int64_t TimeManage::GetTimeSeconds() {
  std::int64_t ticks = Clock() ? Clock()() : SystemLocalTicks();
  std::int64_t origin = ORIGIN_TIME_STAMP != 0 ? ORIGIN_TIME_STAMP : kTicksAt1970 / TICKOFSECONDS;
  return ticks / TICKOFSECONDS - origin;
}

std::int64_t TimeManage::GetServerTime() { return GetTimeSeconds() + differenceTime; }

int TimeManage::GetBonusCount() {
  if (lastLoginTime == 0) return -1;
  std::int64_t days = nowLoginTime / DayToSeconds - lastLoginTime / DayToSeconds;
  return static_cast<int>(std::clamp<std::int64_t>(days, 0, INT_MAX));
}

void TimeManage::SetClockSource(ClockSource source) { Clock() = std::move(source); }

void TimeManage::SetServerTimeSource(ServerTimeSource source) { Server() = std::move(source); }

std::int64_t TimeManage::TicksFromUnixSeconds(std::int64_t seconds) { return kTicksAt1970 + seconds * TICKOFSECONDS; }

std::int64_t TimeManage::SystemLocalTicks() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  std::int64_t utcTicks = duration_cast<duration<std::int64_t, std::ratio<1, TICKOFSECONDS>>>(now.time_since_epoch()).count();
  return kTicksAt1970 + utcTicks + static_cast<std::int64_t>(local.tm_gmtoff) * TICKOFSECONDS;
}

void TimeManage::Reset() {
  differenceTime = 0;
  ORIGIN_TIME_STAMP = 0;
  lastLoginTime = 0;
  nowLoginTime = 0;
}
