#pragma once
// The native side behind the Platform bridge: what the operating system, the ad services,
// the analytics service and the notification service answer. Platform forwards each of its
// static calls to the native side chosen at start-up; with none chosen every call does
// nothing and answers false (0 for the time, true for IsNotificationOn).
//
// Implementations: PlatformNativeDesktop (this machine); tests plug in their own.
#include <cstdint>
#include <string>

class PlatformNative {
 public:
  virtual ~PlatformNative() = default;
  // A short name for logs and reports ("desktop", ...).
  virtual const char* Name() const { return "custom"; }

  // Called when the bridge object is created: keep the screen awake, reach the services.
  virtual void Connect() {}

  // Seconds since 1970-01-01 UTC by the server; 0 when no server time is available.
  virtual std::int64_t GetServerTime() = 0;
  virtual bool CheckNetworkAccess() = 0;

  virtual void ShowFeatureView() {}
  virtual void HideFeatureView() {}
  virtual void ShowFullScreenSmall() {}
  virtual void HideFullScreenSmall() {}
  virtual bool IsFullScreenSmallReady() { return false; }
  virtual void ShowFullScreenExitSmall() {}
  virtual void HideFakeLoading() {}
  // The result arrives later through Platform::RewardVideoCallBack.
  virtual void ShowRewardVideo() {}
  virtual bool IsRewardVideoReady() { return false; }
  virtual void ShowMoreGames() {}
  virtual void Rating() {}
  virtual void SetNotificationStatus(bool isNotificationOn) {}
  virtual bool IsNotificationOn() { return true; }
  // One analytics event: a title (category), a name and a value.
  virtual void FlurryLogEventMap(const std::string& title, const std::string& name, const std::string& value) {}
  // The game is quitting: schedule the come-back notification.
  virtual void SetNotificationAlarm() {}
};
