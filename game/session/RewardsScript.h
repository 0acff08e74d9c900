#pragma once
// Script commands and values of the player's rewards (boxes, daily bonus and gift,
// achievements), for headless runs and QA:
//   collect-box POINT [City|Seaport|Mountain]   collect the box standing at a box point
//   box-to-opening SLOT                         move an inventory box into the opening slot
//   advance-clock SECONDS                       move the test clock on (tests and QA only)
//   open-box                                    open the ready box in the opening slot
//   skip-box diamonds|video                     cut the opening wait (video: as if one was watched)
//   buy-paid-box                                buy the 50-diamond box
//   claim-daily-bonus                           claim today's daily bonus
//   enable-daily-gift                           the driving time towards the next gift is done
//   draw-daily-gift                             draw on the daily-gift wheel
// Values: inventory, boxGifts, boxLayout, dailyBonus, dailyGift, achievements (the wallet
// is "wallet").
#include <cstdint>

class RewardsScript {
 public:
  static void Register();
  // Seconds the test clock runs ahead of the machine's clock.
  static std::int64_t ClockOffset();
  static void AdvanceClock(std::int64_t seconds);
  // How far the test clock may run ahead of the real one, in seconds (a century).
  static constexpr std::int64_t kMaxClockOffset = 100LL * 365 * 86400;
  static void ResetClock();
};
