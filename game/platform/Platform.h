#pragma once
// The one gateway to the native side (server time, network, ads, rating, the more-games
// page, notifications, analytics) and the daily bonus counter.
//
// The native side is chosen once at start-up (UseNativeSide): none, where every call does
// nothing and answers false (0 for the time, true for IsNotificationOn), or a real one
// such as PlatformNativeDesktop. The static calls work with or without the bridge object.
//
// The bridge object: Instance() finds it or creates a game object named "Platform" that
// survives scene loads. When created it keeps the screen awake, connects the native side
// and loads the bonus counter. A second one logs
//   "There is already an instance created (" + name + "). Destroying new one."
// and is destroyed. Messages from the native side (ad closed, reward video result) raise
// the listener lists of the instance.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "platform/PlatformNative.h"

class Platform : public engine::Behaviour {
 public:
  // --- the native side ---
  // nullptr = none. Replaces the previous side.
  static void UseNativeSide(std::unique_ptr<PlatformNative> side);
  static bool HasNativeSide();
  static PlatformNative* NativeSide();

  // --- the bridge object ---
  static Platform* Instance();
  // The bridge object if it exists, without creating it.
  static Platform* FindInstance();

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // --- calls to the native side ---
  static std::int64_t GetServerTime();  // seconds since 1970 UTC, 0 = none
  static bool CheckNetworkAccess();
  static void ShowFeatureView();
  static void HideFeatureView();
  static void ShowFullScreenSmall();
  static void HideFullScreenSmall();
  static bool IsFullScreenSmallReady();
  static void ShowFullScreenExitSmall();
  static void HideFakeLoading();
  static void ShowRewardVideo();
  static bool IsRewardVideoReady();
  static void ShowMoreGames();
  static void Rating();
  static void SetNotificationStatus(bool isNotificationOn);
  static bool IsNotificationOn();
  static void FlurryLogEventMap(const std::string& title, const std::string& name, const std::string& value);
  // Schedules the come-back notification, destroys the bridge object and clears Instance.
  // The exit dialog calls it before quitting; it also runs when the application quits.
  static void QuitBridge();

  // --- messages from the native side ---
  void HideFullScreenSmallFromAndroid();
  void HideAdmobFullScreenSmallFromAndroid();
  // The listeners grant the reward whatever the state text says.
  void RewardVideoCallBack(const std::string& state);

  // --- listener lists (parameterless) ---
  using Listener = std::function<void()>;
  void RegisterFullScreenExitClosedListener(engine::ListenerKey key, Listener listener);
  void UnRegisterFullScreenExitClosedListener(engine::ListenerKey key);
  void RegisterAdmobFullScreenExitClosedListener(engine::ListenerKey key, Listener listener);
  void UnRegisterAdmobFullScreenExitClosedListener(engine::ListenerKey key);
  void RegisterOnRewardVideoCallBackListener(engine::ListenerKey key, Listener listener);
  void UnRegisterOnRewardVideoCallBackListener(engine::ListenerKey key);
  // The same lists for behaviours: the registration lasts as long as the subscription.
  template <class T>
  [[nodiscard]] engine::Subscription SubscribeOnRewardVideoCallBack(T* object, void (T::*method)()) {
    return onRewardVideoCallBack_.Subscribe(object, method);
  }
  template <class T>
  [[nodiscard]] engine::Subscription SubscribeFullScreenExitClosed(T* object, void (T::*method)()) {
    return onFullScreenExitClosed_.Subscribe(object, method);
  }
  template <class T>
  [[nodiscard]] engine::Subscription SubscribeAdmobFullScreenExitClosed(T* object, void (T::*method)()) {
    return onAdmobFullScreenExitClosed_.Subscribe(object, method);
  }
  template <class T>
  void RegisterOnRewardVideoCallBackListener(T* object, void (T::*method)()) {
    onRewardVideoCallBack_.Register(object, method);
  }
  template <class T>
  void UnRegisterOnRewardVideoCallBackListener(T* object, void (T::*method)()) {
    onRewardVideoCallBack_.UnRegister(object, method);
  }
  template <class T>
  void RegisterFullScreenExitClosedListener(T* object, void (T::*method)()) {
    onFullScreenExitClosed_.Register(object, method);
  }
  template <class T>
  void UnRegisterFullScreenExitClosedListener(T* object, void (T::*method)()) {
    onFullScreenExitClosed_.UnRegister(object, method);
  }
  template <class T>
  void RegisterAdmobFullScreenExitClosedListener(T* object, void (T::*method)()) {
    onAdmobFullScreenExitClosed_.Register(object, method);
  }
  template <class T>
  void UnRegisterAdmobFullScreenExitClosedListener(T* object, void (T::*method)()) {
    onAdmobFullScreenExitClosed_.UnRegister(object, method);
  }

  // --- daily bonus counter (saved under "BonusCount" and "BonusTime") ---
  static void LoadBonusCount();
  // Bonuses claimed before today (today's day in the 7-day cycle is this % 7 + 1), or -1
  // when today's bonus was claimed already or no server time is available.
  static int GetBonusCount();
  // Records today's claim.
  static void SetBonusCount();
  static int GetBonusAlreadyGot() { return bonusCount; }

  // Back to process start: no bridge object, counter unloaded. The native side stays (it is
  // what the process is plugged into, chosen once at start-up).
  static void Reset();

 private:
  static inline int bonusCount = -1;          // bonuses claimed so far minus one; -1 = never
  static inline std::string bonusTime = "0";  // server seconds of the last claim, decimal text

  engine::VoidEvent onFullScreenExitClosed_;
  engine::VoidEvent onAdmobFullScreenExitClosed_;
  engine::VoidEvent onRewardVideoCallBack_;
  bool registered_ = false;
};
