/*
 * Keeps the time of the last completed rewarded video and derives from it how long the next one
 * must wait. Init loads the state, OnSuccessPlayeMovieAds updates and saves it, and the queries
 * compare it with TimeManage's server time.
 */
#include "platform/MovieAdsManage.h"

#include <charconv>
#include <string>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/GameStartup.h"
#include "frame/TimeManage.h"

namespace {
GameStartupRegistration registration(GameStartupStep::MovieAdsManage, &MovieAdsManage::Init, &MovieAdsManage::Reset);
const char* const kFirstKey = "FIRSTPLAYMOVIEADS";
const char* const kLastKey = "LASTSINCEPLAYMOVIEADS";
}  // namespace

void MovieAdsManage::Init() {
  // Only the key's presence matters; the 0 saved under it is never read.
  firstPlayMovieAds = !engine::PlayerPrefs::HasKey(kFirstKey);
  const std::int64_t now = TimeManage::GetServerTime();
  const std::string text = engine::PlayerPrefs::GetString(kLastKey, std::to_string(now));
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12a" stops at the "a" and is rejected, as is an empty text.
  if (ec != std::errc() || end != text.data() + text.size()) {
    engine::Debug::LogWarning(std::string("MovieAdsManage: saved ") + kLastKey + " \"" + text +
                              "\" is not a whole number; the cool-down restarts now");
    value = now;
  } else if (value > now) {
    // A video "watched" in the future would lock the video skip until that day comes.
    engine::Debug::LogWarning(std::string("MovieAdsManage: saved ") + kLastKey + " " + text +
                              " is in the future; the cool-down restarts now");
    value = now;
  }
  lastSincePlayMovieAds = value;
}

void MovieAdsManage::OnSuccessPlayeMovieAds() {
  lastSincePlayMovieAds = TimeManage::GetServerTime();
  firstPlayMovieAds = false;
  // Lives until the function returns, so both keys are written within one transaction.
  engine::PlayerPrefs::Transaction transaction;
  engine::PlayerPrefs::SetInt(kFirstKey, 0);
  engine::PlayerPrefs::SetString(kLastKey, std::to_string(lastSincePlayMovieAds));
}

std::int64_t MovieAdsManage::GetRemindTime() {
  if (firstPlayMovieAds) return 0;
  // Last video at 1000 and now 1100 leaves 300 + 1000 - 1100 = 200 seconds; from 1300 on the
  // result is 0 or negative.
  return IntervalTime + lastSincePlayMovieAds - TimeManage::GetServerTime();
}

bool MovieAdsManage::IsReadyPlayNextMovie() { return firstPlayMovieAds || GetRemindTime() <= 0; }

bool MovieAdsManage::IsReadyPlayNextMovie(std::int64_t& remindTime) {
  remindTime = GetRemindTime();
  return remindTime <= 0;
}

void MovieAdsManage::Reset() {
  lastSincePlayMovieAds = 0;
  firstPlayMovieAds = true;
}
