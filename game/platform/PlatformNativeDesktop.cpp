/*
 * Answers the platform calls from the local machine, with one flag, set at construction, deciding
 * whether time and network count as available. Time is read from the system clock, the
 * notification switch goes through the preference store, and analytics events are appended to the
 * event log. Requests that would open a store page only leave a log line.
 */
#include "platform/PlatformNativeDesktop.h"

#include <SDL.h>

#include <chrono>

#include "engine/core/Debug.h"
#include "engine/prefs/EventLog.h"
#include "engine/prefs/PlayerPrefs.h"

void PlatformNativeDesktop::Connect() {
  // Keep the screen awake while the game runs (only meaningful with a window).
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_DisableScreenSaver();
  if (offline_) engine::Debug::Log("Platform: started offline; server time and network are unavailable");
}

std::int64_t PlatformNativeDesktop::GetServerTime() {
  // 0 means no server time, which makes Platform::GetBonusCount answer -1.
  if (offline_) return 0;
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void PlatformNativeDesktop::ShowMoreGames() { engine::Debug::Log("Platform: more-games page requested"); }

void PlatformNativeDesktop::Rating() { engine::Debug::Log("Platform: rating page requested"); }

void PlatformNativeDesktop::SetNotificationStatus(bool isNotificationOn) {
  engine::PlayerPrefs::SetInt(kNotificationKey, isNotificationOn ? 1 : 0);
}

// Reads as on until the switch is first stored, like the base class.
bool PlatformNativeDesktop::IsNotificationOn() { return engine::PlayerPrefs::GetInt(kNotificationKey, 1) != 0; }

void PlatformNativeDesktop::FlurryLogEventMap(const std::string& title, const std::string& name,
                                              const std::string& value) {
  // Takes the clock directly, not GetServerTime, so events logged offline don't get the time 0.
  auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  engine::EventLog::Append(now.count(), title, name, value);
}

// The desktop has no notification service to schedule a reminder with.
void PlatformNativeDesktop::SetNotificationAlarm() {}
