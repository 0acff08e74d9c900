#pragma once
// The game clock: the device's local wall clock in seconds since 1970, corrected by the
// difference to the server time measured at start-up, and the count of game days since
// the previous start. All values are signed 64-bit seconds unless named ticks.
//
// The device clock comes from a replaceable clock source (tests set the time); it answers
// the local date and time in 100-ns ticks since 0001-01-01 00:00:00.
#include <cstdint>
#include <functional>

class TimeManage {
 public:
  static constexpr std::int64_t TICKOFSECONDS = 10'000'000;  // ticks (100 ns) per second
  static constexpr std::int64_t DayToSeconds = 86'400;       // seconds in a game day

  static inline std::int64_t differenceTime = 0;     // server seconds minus device seconds
  static inline std::int64_t ORIGIN_TIME_STAMP = 0;  // seconds from year 1 to 1970-01-01, set by Init
  static inline std::int64_t lastLoginTime = 0;      // game time of the previous start, 0 = none
  static inline std::int64_t nowLoginTime = 0;       // game time of this start

  // Start-up step 1: the clock correction ("DIFFERENCETIME") and the login times ("LASTLOGINTIME").
  static void Init();

  // Device seconds: the local wall clock written as seconds since 1970-01-01 00:00:00 of
  // that same clock (no time-zone conversion).
  static std::int64_t GetTimeSeconds();
  // The game time of the long-running timers: GetTimeSeconds() + differenceTime.
  static std::int64_t GetServerTime();
  // Game-day boundaries (multiples of 86,400 game seconds) crossed between the previous
  // start and this one; -1 on the first start. Fixed for the whole run. A clock that went
  // back to an earlier day counts as the same day (0), not as a first start.
  static int GetBonusCount();

  // --- the device clock ---
  using ClockSource = std::function<std::int64_t()>;  // local date and time, ticks since 0001-01-01
  // nullptr restores the system's local clock.
  static void SetClockSource(ClockSource source);
  // Ticks since 0001-01-01 of a moment given as seconds since 1970 (helper for clock sources).
  static std::int64_t TicksFromUnixSeconds(std::int64_t seconds);
  // The system's local date and time as ticks since 0001-01-01.
  static std::int64_t SystemLocalTicks();

  // --- the server's time ---
  struct ServerTimeSource {
    std::function<bool()> connected;         // a native side is there to ask
    std::function<std::int64_t()> now;       // server seconds since 1970 UTC, 0 = no answer
    std::function<bool()> networkReachable;  // the network is up
  };
  // An empty source (the default) means no native side.
  static void SetServerTimeSource(ServerTimeSource source);

  // Back to process start (tests); keeps the clock source and the server time source.
  static void Reset();
};
