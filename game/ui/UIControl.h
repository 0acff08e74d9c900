#pragma once
// The screen controller of a scene: one per scene with an interface (a per-scene singleton
// on the interface's root object, above every screen). It holds the scene's screens as
// ready-made, switched-off objects and shows them on request, routes the Escape key (and
// the gamepad's B) to the screen on top, and keeps a stack of screens to come back to.
//
// Escape: every open screen registers its handler when it becomes active and unregisters
// when it goes (RegisterOnEscListener / UnRegisterOnEscListener). Either call clears the
// current handler and makes the top of the stack current 0.3 s later, so for 0.3 s after a
// screen opens or closes Escape does nothing; the stack mirrors the nesting of the open
// screens. While Escape is held and a handler is current, the handler runs every frame.
//
// Return stack: a screen that hands over to another one and wants to come back pushes its
// own object (PushStoragePopover) before it closes; the screen it opened pops it when done.
//
// When the scene "Main" starts, uiControlLoadType picks the first screen: the main menu or
// the car show (the load type is kept, so a return from a drive opens the car show).
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "frame/Singleton.h"

enum class UIControlLoadType { Main = 1, CarShow = 2 };

class UIControl : public Singleton<UIControl> {
 public:
  static constexpr float kEscapeDelay = 0.3f;  // seconds after a register or unregister
  using Screen = engine::Ref<engine::GameObject>;
  using EscapeHandler = std::function<void()>;

  // --- the scene's screens (a scene fills those it has) ---
  Screen uiPlay, uiPause, uiMap, uiSmallGameDecision, uiSmallGameStart, uiSmallGameFinish, uiDailyGift, uiRating,
      uiTreasureBox, uiTreasureBoxOpen, uiShop, uiMain, uiCarShow, uiCarUpgrade, uiAchievement, uiStartGame,
      uiLookCar, uiColorUnlock, uiExit;

  EscapeHandler OnClickEscape;                    // the current Escape handler (may be empty)
  std::vector<EscapeHandler> stack_OnClickEscape;  // top = back()
  std::vector<Screen> stack_StoragePopover;        // top = back()

  // Which screen opens when "Main" starts; survives scene loads.
  static inline UIControlLoadType uiControlLoadType = UIControlLoadType::Main;

  // --- show operations: each shows its screen through SpecialEffectControl::SetActive;
  // an empty field does nothing ---
  void createMain();
  void createCarShow();
  void createStartGame();
  void createLookCar();
  void createCarUpgrade();
  void createColorUnlock();
  void createAchievement();
  void createTreasureBox();
  void createTreasureBoxOpen();
  void createShop();
  void createExit();
  void createRating();
  void createDailyGift();
  void createPlay();
  void createPause();
  void createMap();
  void createSmallGameDecision();
  void createSmallGameStart();
  void createSmallGameFinish();

  // --- Escape routing ---
  void RegisterOnEscListener(EscapeHandler listener);
  // A screen's member as its handler, held weakly: once the screen is gone it is not called.
  template <class T>
  void RegisterOnEscListener(T* screen, void (T::*method)()) {
    RegisterOnEscListener([weak = engine::Ref<T>(screen), method] {
      if (T* live = weak.get()) (live->*method)();
    });
  }
  // Pops the top of the handler stack, whichever listener is passed (screens close in the
  // reverse order of opening).
  void UnRegisterOnEscListener(const EscapeHandler& listener = {});
  template <class T>
  void UnRegisterOnEscListener(T*, void (T::*)()) { UnRegisterOnEscListener(); }
  // Makes the top of the handler stack current (empty stack: no handler).
  void SetOnClickEscape();

  // --- return stack ---
  void PushStoragePopover(engine::GameObject* gameObject);
  // The screen last pushed, or nullptr (empty stack, or that screen is gone).
  engine::GameObject* PopStoragePopover();

  // The controller above a screen (searching its parents), else the scene's one.
  static UIControl* Of(const engine::Component& screen);
  // Back to the process-start values (the load type).
  static void Reset();

  void Start() override;
  void Update() override;

 private:
  void ShowFirstScreenOfMain();
  void ClearAndDelaySetOnClickEscape();
};
