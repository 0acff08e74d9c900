/*
 * Prices and applies the two ways to shorten the wait in the opening slot. Both go through
 * TreasureBoxManage::ReduceTreasureBoxTime, inside a PlayerPrefs transaction that also covers the
 * matching payment or video cool-down.
 */
#include "boxes/TreasureBoxTimeSkip.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "tutorial/TutorialManage.h"
#include "boxes/TreasureBoxManage.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/MovieAdsManage.h"
#include "platform/Platform.h"
#include "progress/PlayerPossessData.h"

std::int64_t TreasureBoxTimeSkip::GetRemainTime() {
  return TutorialManage::GetTutorialOperationState() ? TreasureBoxManage::GetTutorialTreasureBoxRemainTime()
                                                    : TreasureBoxManage::GetTreasureBoxRemainTime();
}

namespace {
// Diamonds for a number of started hours, never negative and never past the int range.
int PriceOfHours(std::int64_t hours) {
  // Limiting the hours before multiplying keeps the product within int: at 12 diamonds, the most
  // is 178956970 hours, or 2147483640 diamonds.
  const std::int64_t most = INT_MAX / TreasureBoxTimeSkip::timePriceOfHour;
  return static_cast<int>(std::clamp<std::int64_t>(hours, 0, most) * TreasureBoxTimeSkip::timePriceOfHour);
}
}  // namespace

// 3599 seconds cost 12 diamonds and 3600 already cost 24; a finished wait still costs 12.
int TreasureBoxTimeSkip::GetSkipCost(std::int64_t remain) { return PriceOfHours(std::max<std::int64_t>(remain, 0) / 3600 + 1); }

// Taking off one second first makes 3600 show 12 and 3601 show 24. At 0 the division of -1
// truncates to 0, so 12 is shown.
int TreasureBoxTimeSkip::GetShownSkipPrice(std::int64_t remain) {
  return PriceOfHours((std::max<std::int64_t>(remain, 0) - 1) / 3600 + 1);
}

TreasureBoxTimeSkip::SkipResult TreasureBoxTimeSkip::SkipWithDiamonds() {
  if (!TreasureBoxManage::HasCurrentTreasureBox()) return SkipResult::NoBox;
  const std::int64_t remain = GetRemainTime();
  // For a remaining time of zero or more, the started hours exceed the wait: 5000 seconds give 2
  // hours, so 7200 are taken off.
  const std::int64_t hours = remain / 3600 + 1;
  const int cost = GetSkipCost(remain);
  if (PlayerPossessData::GetMoneyNum(MoneyType::Diamond) < cost) return SkipResult::NotEnoughDiamonds;
  engine::PlayerPrefs::Transaction transaction;
  TreasureBoxManage::ReduceTreasureBoxTime(hours * 3600);
  PlayerPossessData::ReduceMoneyNum(MoneyType::Diamond, cost);
  return SkipResult::Skipped;
}

bool TreasureBoxTimeSkip::IsVideoSkipOffered() {
  return MovieAdsManage::GetRemindTime() <= 0 && Platform::IsRewardVideoReady();
}

// A rest of 125 seconds reads "02 : 05". The skip text depends on the cool-down alone, so it can
// appear while no video is ready.
std::string TreasureBoxTimeSkip::GetVideoButtonText() {
  const std::int64_t rest = MovieAdsManage::GetRemindTime();
  if (rest <= 0) return "SKIP 4H";
  char text[32];
  std::snprintf(text, sizeof text, "%02lld : %02lld", static_cast<long long>(rest / 60), static_cast<long long>(rest % 60));
  return text;
}

void TreasureBoxTimeSkip::OnRewardVideoFinished() {
  engine::PlayerPrefs::Transaction transaction;
  TreasureBoxManage::ReduceTreasureBoxTime(VideoSkipTime);
  MovieAdsManage::OnSuccessPlayeMovieAds();
}
