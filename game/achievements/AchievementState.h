#pragma once
// How an achievement shows on the achievement screens.
enum class AchievementState {
  Received = 1,      // reward collected
  HangInTheAir = 2,  // not yet completed
  Unreceived = 3,    // completed, reward not yet collected
};
