/*
 * Bridges the game and a replaceable native side, and keeps the daily bonus counter. Outgoing
 * calls are static and go straight to the native side, falling back to a neutral answer when none
 * is set; incoming messages are raised as events to registered listeners. A single Platform
 * object, tracked in g_instance and kept across scenes, connects the native side and loads the
 * counter in Awake. The counter works on server time, so without a native side no bonus can be
 * claimed.
 */
#include "platform/Platform.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/GameStartup.h"
#include "frame/StateReport.h"
#include "frame/TimeManage.h"

namespace {
const GameResetRegistration g_reset(GameStartupStep::Platform, &Platform::Reset);
constexpr std::int64_t kDaySeconds = 86400;
// The claim counter stops one below the int maximum, so the next day's count (one more)
// still fits.
constexpr int kMaxBonusCount = INT_MAX - 1;
constexpr const char* kBonusCountKey = "BonusCount";
constexpr const char* kBonusTimeKey = "BonusTime";

std::unique_ptr<PlatformNative>& Side();

// The game clock asks the native side for the server's time through the platform.
const bool g_serverTime = (TimeManage::SetServerTimeSource(
                               {&Platform::HasNativeSide, &Platform::GetServerTime, &Platform::CheckNetworkAccess}),
                           true);

// Adds the bridge's state to the report; dailyBonusCount is -1 there when nothing can be claimed
// at the moment.
const StateReport::Registration g_report("platform", 80, [] {
  engine::Json j = engine::Json::object();
  j["native"] = Platform::HasNativeSide() ? Platform::NativeSide()->Name() : "none";
  j["network"] = Platform::CheckNetworkAccess();
  j["dailyBonusCount"] = Platform::GetBonusCount();
  return j;
});

std::unique_ptr<PlatformNative>& Side() {
  // A function-local static is built on first use, so the slot also works when a static
  // initializer elsewhere asks for it before this file's own globals are ready.
  static std::unique_ptr<PlatformNative> side;
  return side;
}
engine::Ref<Platform> g_instance;

std::optional<std::int64_t> ParseSeconds(const std::string& text) {
  std::int64_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number that fits: "12x" or an out-of-range value gives nothing rather
  // than a partial result.
  if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The server time for the bonus counter, or nothing when the native side has none.
std::optional<std::int64_t> BonusNow() {
  std::int64_t now = Platform::GetServerTime();
  // GetServerTime answers 0 without a native side, so 0 and below mean "no time" and are not taken
  // for a date.
  if (now <= 0) return std::nullopt;
  return now;
}

// Server days between the last claim and now (a day ends at each multiple of 86,400 s).
std::int64_t DaysSinceLastClaim(const std::string& lastClaim, std::int64_t now) {
  std::int64_t last = ParseSeconds(lastClaim).value_or(now);
  // Compares day numbers, not elapsed time: a claim at 172,700 s (day 1) and a check at 172,900 s
  // (day 2) are 200 seconds apart and still count as one day.
  return now / kDaySeconds - last / kDaySeconds;
}
}  // namespace

// --- the native side ---

void Platform::UseNativeSide(std::unique_ptr<PlatformNative> side) { Side() = std::move(side); }
// The slot is replaced by UseNativeSide, which destroys the previous side; a pointer from
// NativeSide() must not be kept across that call.
bool Platform::HasNativeSide() { return Side() != nullptr; }
PlatformNative* Platform::NativeSide() { return Side().get(); }

// --- the bridge object ---

Platform* Platform::FindInstance() {
  if (Platform* p = g_instance.get()) return p;
  // A Platform placed in a scene may exist before its Awake has registered it; finding and caching
  // it here keeps Instance() from creating a second one.
  Platform* found = engine::FindObjectOfType<Platform>(true);
  if (found) g_instance = found;
  return found;
}

// Creates the bridge object when none is found, so the result is not null.
Platform* Platform::Instance() {
  if (Platform* p = FindInstance()) return p;
  engine::GameObject& object = engine::GameObject::Create("Platform");
  Platform& platform = object.AddComponent<Platform>();
  g_instance = &platform;  // registered even if its Awake waits for a construction batch
  return &platform;
}

void Platform::Awake() {
  Platform* current = g_instance.get();
  // g_instance may already point at this very object, set by Instance() or FindInstance(), so only
  // a different live instance makes this one a duplicate.
  if (current && current != this) {
    engine::Debug::LogWarning("There is already an instance created (" + current->name() + "). Destroying new one.");
    engine::Destroy(&gameObject());
    // A duplicate leaves before connecting or loading, so the native side is connected only by the
    // instance that stays.
    return;
  }
  g_instance = this;
  // Marks the instance that completed this setup; OnApplicationQuit requires it before closing the
  // bridge.
  registered_ = true;
  engine::DontDestroyOnLoad(gameObject());
  // Connects first, because LoadBonusCount asks the native side for the server time to check the
  // saved claim.
  if (PlatformNative* side = NativeSide()) side->Connect();
  LoadBonusCount();
}

void Platform::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the instance that stays.
  if (g_instance.get() == this) g_instance.reset();
}

void Platform::OnApplicationQuit() {
  // Only the registered, current instance closes the bridge, so the alarm is not set a second time
  // by another object.
  if (registered_ && g_instance.get() == this) QuitBridge();
}

void Platform::QuitBridge() {
  // The native side gets its alarm request before the bridge object goes.
  if (PlatformNative* side = NativeSide()) side->SetNotificationAlarm();
  if (Platform* p = g_instance.get()) engine::Destroy(&p->gameObject());
  // Cleared at once, so nobody looking up the instance gets the object that is being destroyed.
  g_instance.reset();
}

// --- calls to the native side ---

std::int64_t Platform::GetServerTime() { return Side() ? Side()->GetServerTime() : 0; }
// Without a native side the yes-or-no queries answer false and the requests do nothing, so callers
// need no check of their own.
bool Platform::CheckNetworkAccess() { return Side() && Side()->CheckNetworkAccess(); }
void Platform::ShowFeatureView() { if (Side()) Side()->ShowFeatureView(); }
void Platform::HideFeatureView() { if (Side()) Side()->HideFeatureView(); }
void Platform::ShowFullScreenSmall() { if (Side()) Side()->ShowFullScreenSmall(); }
void Platform::HideFullScreenSmall() { if (Side()) Side()->HideFullScreenSmall(); }
bool Platform::IsFullScreenSmallReady() { return Side() && Side()->IsFullScreenSmallReady(); }
void Platform::ShowFullScreenExitSmall() { if (Side()) Side()->ShowFullScreenExitSmall(); }
void Platform::HideFakeLoading() { if (Side()) Side()->HideFakeLoading(); }
void Platform::ShowRewardVideo() { if (Side()) Side()->ShowRewardVideo(); }
bool Platform::IsRewardVideoReady() { return Side() && Side()->IsRewardVideoReady(); }
void Platform::ShowMoreGames() { if (Side()) Side()->ShowMoreGames(); }
void Platform::Rating() { if (Side()) Side()->Rating(); }
void Platform::SetNotificationStatus(bool isNotificationOn) {
  if (Side()) Side()->SetNotificationStatus(isNotificationOn);
}
// The exception among the queries: without a native side notifications count as on.
bool Platform::IsNotificationOn() { return Side() ? Side()->IsNotificationOn() : true; }
void Platform::FlurryLogEventMap(const std::string& title, const std::string& name, const std::string& value) {
  if (Side()) Side()->FlurryLogEventMap(title, name, value);
}

// --- messages from the native side ---

void Platform::HideFullScreenSmallFromAndroid() { onFullScreenExitClosed_.Raise(); }
void Platform::HideAdmobFullScreenSmallFromAndroid() { onAdmobFullScreenExitClosed_.Raise(); }
void Platform::RewardVideoCallBack(const std::string& state) { onRewardVideoCallBack_.Raise(); }

// The key identifies the listener; the same key is needed to unregister it.
void Platform::RegisterFullScreenExitClosedListener(engine::ListenerKey key, Listener listener) {
  onFullScreenExitClosed_.Register(key, std::move(listener));
}
void Platform::UnRegisterFullScreenExitClosedListener(engine::ListenerKey key) { onFullScreenExitClosed_.UnRegister(key); }
void Platform::RegisterAdmobFullScreenExitClosedListener(engine::ListenerKey key, Listener listener) {
  onAdmobFullScreenExitClosed_.Register(key, std::move(listener));
}
void Platform::UnRegisterAdmobFullScreenExitClosedListener(engine::ListenerKey key) {
  onAdmobFullScreenExitClosed_.UnRegister(key);
}
void Platform::RegisterOnRewardVideoCallBackListener(engine::ListenerKey key, Listener listener) {
  onRewardVideoCallBack_.Register(key, std::move(listener));
}
void Platform::UnRegisterOnRewardVideoCallBackListener(engine::ListenerKey key) { onRewardVideoCallBack_.UnRegister(key); }

// --- daily bonus counter ---

void Platform::LoadBonusCount() {
  // -1 stands for "never claimed", so a first start and a missing key look the same. From the
  // first claim on, the count starts at 0.
  int count = engine::PlayerPrefs::GetInt(kBonusCountKey, -1);
  if (count < -1) {
    engine::Debug::LogWarning("Platform: saved BonusCount " + std::to_string(count) +
                              " is below -1; counting as never claimed");
    count = -1;
  }
  // A larger saved count would make the "+ 1" in GetBonusCount overflow an int.
  if (count > kMaxBonusCount) {
    engine::Debug::LogWarning("Platform: saved BonusCount " + std::to_string(count) + " is above " +
                              std::to_string(kMaxBonusCount) + "; loading " + std::to_string(kMaxBonusCount));
    count = kMaxBonusCount;
  }
  bonusCount = count;
  bonusTime = engine::PlayerPrefs::GetString(kBonusTimeKey, "0");
  const std::optional<std::int64_t> last = ParseSeconds(bonusTime);
  if (!last) {
    engine::Debug::LogWarning("Platform: saved BonusTime \"" + bonusTime +
                              "\" is not a number of seconds; the last claim counts as now");
  } else if (std::optional<std::int64_t> now = BonusNow(); now && *last > *now) {
    // A claim in the future (a clock set forward, an edited save) would hold the bonus back
    // until that day comes: it counts as a claim now.
    engine::Debug::LogWarning("Platform: saved BonusTime " + bonusTime + " is in the future; the last claim counts as now");
    // Changed only in memory; the saved text stays as it was until the next successful claim
    // writes it.
    bonusTime = std::to_string(*now);
  }
}

// Gives the count the next claim would reach, or -1 when nothing can be claimed. Never claimed
// gives 0; a count of 4 claimed yesterday gives 5, and the same count claimed today gives -1.
// Missed days do not reset it: after five days the answer is still 5.
int Platform::GetBonusCount() {
  std::optional<std::int64_t> now = BonusNow();
  if (!now) return -1;
  if (bonusCount == -1) return 0;
  // Also true for a negative difference, when the server time lies on an earlier day than the
  // claim.
  if (DaysSinceLastClaim(bonusTime, *now) < 1) return -1;
  return bonusCount + 1;
}

// Performs the claim under the same conditions as GetBonusCount, so a second call on the same
// server day changes and saves nothing.
void Platform::SetBonusCount() {
  std::optional<std::int64_t> now = BonusNow();
  if (!now) return;
  if (bonusCount == -1) {
    bonusCount = 0;
  } else if (DaysSinceLastClaim(bonusTime, *now) < 1) {
    return;
  } else {
    // At the cap of INT_MAX - 1 the sum is INT_MAX, which still fits, and min brings it back to
    // the cap.
    bonusCount = std::min(bonusCount + 1, kMaxBonusCount);
  }
  bonusTime = std::to_string(*now);
  // Covers both writes until the function returns, since count and claim time belong together.
  engine::PlayerPrefs::Transaction group;
  engine::PlayerPrefs::SetInt(kBonusCountKey, bonusCount);
  engine::PlayerPrefs::SetString(kBonusTimeKey, bonusTime);
}

void Platform::Reset() {
  // Destroys the object at once, so the next Instance() call starts with a new one. The native
  // side set by UseNativeSide stays in place.
  if (Platform* p = g_instance.get()) engine::DestroyImmediate(&p->gameObject());
  g_instance.reset();
  // Back to "never claimed" in memory only; the saved keys are untouched and are read again by the
  // next Awake.
  bonusCount = -1;
  bonusTime = "0";
}
