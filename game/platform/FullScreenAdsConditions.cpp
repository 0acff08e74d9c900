/*
 * Decides by elapsed real time whether a pause may show an interstitial, with construction
 * counting as the first showing.
 */
#include "platform/FullScreenAdsConditions.h"

#include "engine/core/Time.h"
#include "platform/Platform.h"

namespace VantorAds {

FullScreenAdsConditions::FullScreenAdsConditions() : lastPauseTime(engine::Time::realtimeSinceStartup()) {}

bool FullScreenAdsConditions::PauseConditionsMet() const {
  return engine::Time::realtimeSinceStartup() - lastPauseTime >= intervalPauseTime;
}

void FullScreenAdsConditions::PauseDisplayed() { lastPauseTime = engine::Time::realtimeSinceStartup(); }

bool FullScreenAdsConditions::TryShowPauseInterstitial() {
  if (!PauseConditionsMet()) return false;
  Platform::ShowFullScreenSmall();
  // Restarts the interval at the request itself. With a request at 100 s, a pause at 110 s is
  // refused and one at 115 s passes.
  PauseDisplayed();
  return true;
}

}  // namespace VantorAds
