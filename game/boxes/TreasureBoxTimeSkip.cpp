#include "boxes/TreasureBoxTimeSkip.h"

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

int TreasureBoxTimeSkip::GetSkipCost(std::int64_t remain) {
  return static_cast<int>((remain / 3600 + 1) * timePriceOfHour);
}

int TreasureBoxTimeSkip::GetShownSkipPrice(std::int64_t remain) {
  return static_cast<int>(((remain - 1) / 3600 + 1) * timePriceOfHour);
}

TreasureBoxTimeSkip::SkipResult TreasureBoxTimeSkip::SkipWithDiamonds() {
  if (!TreasureBoxManage::HasCurrentTreasureBox()) return SkipResult::NoBox;
  const std::int64_t remain = GetRemainTime();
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
