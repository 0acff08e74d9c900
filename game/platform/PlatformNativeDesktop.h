#pragma once
// The native side on a desktop machine: server time is the system clock (UTC seconds),
// the network counts as reachable unless the game was started offline, no ad service
// exists, analytics events go to the event_log table of the save database, and the
// rating and more-games pages are logged (there is no store page to open).
// The notification switch is kept in the preference store so it survives a restart.
#include "platform/PlatformNative.h"

class PlatformNativeDesktop : public PlatformNative {
 public:
  explicit PlatformNativeDesktop(bool offline) : offline_(offline) {}

  static constexpr const char* kNotificationKey = "PLATFORM_NOTIFICATIONSTATUS";

  const char* Name() const override { return "desktop"; }
  bool offline() const { return offline_; }
  void Connect() override;
  std::int64_t GetServerTime() override;
  bool CheckNetworkAccess() override { return !offline_; }
  void ShowMoreGames() override;
  void Rating() override;
  void SetNotificationStatus(bool isNotificationOn) override;
  bool IsNotificationOn() override;
  void FlurryLogEventMap(const std::string& title, const std::string& name, const std::string& value) override;
  void SetNotificationAlarm() override;

 private:
  bool offline_;
};
