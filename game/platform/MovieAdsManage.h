#pragma once
// Cool-down of the rewarded video that speeds up a treasure box: after a completed video
// the next one is offered only 300 seconds of game time later, also across restarts.
#include <cstdint>

class MovieAdsManage {
 public:
  static inline std::int64_t lastSincePlayMovieAds = 0;  // game time (s) of the last completed video
  static constexpr std::int64_t IntervalTime = 300;      // seconds between two videos
  static inline bool firstPlayMovieAds = true;            // no video ever completed

  static void Init();
  static void OnSuccessPlayeMovieAds();
  // Seconds still to wait; 0 or less means a video may be shown.
  static std::int64_t GetRemindTime();
  static bool IsReadyPlayNextMovie();
  static bool IsReadyPlayNextMovie(std::int64_t& remindTime);

  static void Reset();
};
