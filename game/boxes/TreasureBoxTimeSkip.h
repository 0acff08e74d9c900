#pragma once
// The ways to cut the wait of the box in the opening slot, as the box screen's free tab
// offers them: diamonds (12 per started hour) and a rewarded video (4 hours off, at most
// one video every 300 seconds of game time).
#include <cstdint>
#include <string>

class TreasureBoxTimeSkip {
 public:
  static constexpr int timePriceOfHour = 12;           // diamonds per started hour
  static constexpr std::int64_t VideoSkipTime = 14400;  // seconds taken off by one video

  enum class SkipResult { Skipped, NotEnoughDiamonds, NoBox };

  // The tutorial's 3-second time while the driving tutorial runs, else the normal time.
  static std::int64_t GetRemainTime();
  // What a click charges for the given remaining seconds.
  static int GetSkipCost(std::int64_t remain);
  // What the button shows. It is one hour (12 diamonds) lower than the charge exactly
  // when remain is a whole multiple of 3600.
  static int GetShownSkipPrice(std::int64_t remain);
  static std::string GetShownSkipPriceText(std::int64_t remain) { return "X " + std::to_string(GetShownSkipPrice(remain)); }
  // Charges the diamonds and makes the box ready; with too few diamonds nothing changes
  // and the screen offers the shop.
  static SkipResult SkipWithDiamonds();

  // Video button: offered when the cool-down is over and a video is ready.
  static bool IsVideoSkipOffered();
  // "SKIP 4H", or the rest of the cool-down as "mm : ss".
  static std::string GetVideoButtonText();
  // The bridge reported a finished video: 4 hours off and the cool-down restarts.
  static void OnRewardVideoFinished();
};
