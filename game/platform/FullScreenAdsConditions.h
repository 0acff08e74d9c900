#pragma once
// Pacing of the interstitial on the driving HUD's pause button: at most one every 15
// seconds of real time, and none in the first 15 seconds after the HUD started.
namespace VantorAds {

class FullScreenAdsConditions {
 public:
  FullScreenAdsConditions();
  float intervalPauseTime = 15.f;  // seconds of real time
  float lastPauseTime = 0.f;       // real time since process start, seconds

  bool PauseConditionsMet() const;
  void PauseDisplayed();
  // The pause button's ad step: shows the interstitial and restarts the interval when
  // the interval has passed. True when an interstitial was asked for.
  bool TryShowPauseInterstitial();
};

}  // namespace VantorAds
