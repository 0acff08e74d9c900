/*
 * Shows the game's screens on request and passes the escape key to the handler registered last.
 * Registering and unregistering change a stack and empty OnClickEscape; a delayed call then fills
 * it from the top of the stack, and Update calls whatever is there. Start chooses the first screen
 * of Main from uiControlLoadType, which outlives scene loads.
 */
#include "ui/UIControl.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "frame/GameStartup.h"
#include "frame/NameTables.h"
#include "ui/UILoading.h"
#include "ui/effects/transitions/TransitionControl.h"

namespace {
// The screens' statics that survive scene loads: the first screen of Main and the target
// of the loading scene.
void ResetScreens() {
  UIControl::Reset();
  UILoading::Reset();
}
const GameResetRegistration g_reset(GameStartupStep::UIScreens, &ResetScreens);

void Show(const UIControl::Screen& screen) { SpecialEffectControl::SetActive(screen.get(), true, false); }

// True for as long as a key is down, not just on the press, so Update calls the handler again each
// frame while one is set.
bool EscapeHeld() {
  return engine::Input::GetKey(engine::KeyCode::Escape) || engine::Input::GetKey(engine::KeyCode::JoystickButton1);
}
}  // namespace

void UIControl::createMain() { Show(uiMain); }
void UIControl::createCarShow() { Show(uiCarShow); }
void UIControl::createStartGame() { Show(uiStartGame); }
void UIControl::createLookCar() { Show(uiLookCar); }
void UIControl::createCarUpgrade() { Show(uiCarUpgrade); }
void UIControl::createColorUnlock() { Show(uiColorUnlock); }
void UIControl::createAchievement() { Show(uiAchievement); }
void UIControl::createTreasureBox() { Show(uiTreasureBox); }
void UIControl::createTreasureBoxOpen() { Show(uiTreasureBoxOpen); }
void UIControl::createShop() { Show(uiShop); }
void UIControl::createExit() {
  engine::Debug::Log("UIControl createExit");
  Show(uiExit);
}
void UIControl::createRating() { Show(uiRating); }
void UIControl::createDailyGift() { Show(uiDailyGift); }
void UIControl::createPlay() { Show(uiPlay); }
void UIControl::createPause() { Show(uiPause); }
void UIControl::createMap() { Show(uiMap); }
void UIControl::createSmallGameDecision() { Show(uiSmallGameDecision); }
void UIControl::createSmallGameStart() { Show(uiSmallGameStart); }
void UIControl::createSmallGameFinish() { Show(uiSmallGameFinish); }

void UIControl::RegisterOnEscListener(EscapeHandler listener) {
  stack_OnClickEscape.push_back(std::move(listener));
  ClearAndDelaySetOnClickEscape();
}

// The argument is not looked at: the newest handler is removed. Callers must therefore unregister
// in the reverse order of registering. An empty stack is accepted.
void UIControl::UnRegisterOnEscListener(const EscapeHandler&) {
  if (!stack_OnClickEscape.empty()) stack_OnClickEscape.pop_back();
  ClearAndDelaySetOnClickEscape();
}

// Each call schedules its own delayed call: one that arrives before an earlier one has run
// clears the handler again, and both then set the same top.
void UIControl::ClearAndDelaySetOnClickEscape() {
  // Until the delayed call runs, Update finds no handler, so a key still held from the last press
  // does not set off the next handler at once.
  OnClickEscape = nullptr;
  Invoke("SetOnClickEscape", kEscapeDelay, [this] { SetOnClickEscape(); });
}

void UIControl::SetOnClickEscape() {
  // The stack is read when the delay ends, not when the call was scheduled. If it is empty by
  // then, OnClickEscape stays empty.
  if (!stack_OnClickEscape.empty()) OnClickEscape = stack_OnClickEscape.back();
}

void UIControl::PushStoragePopover(engine::GameObject* gameObject) { stack_StoragePopover.emplace_back(gameObject); }

// Last in, first out. The entry is removed even when its reference yields null, so a null result
// does not prove that the stack was empty.
engine::GameObject* UIControl::PopStoragePopover() {
  if (stack_StoragePopover.empty()) return nullptr;
  engine::GameObject* top = stack_StoragePopover.back().get();
  stack_StoragePopover.pop_back();
  return top;
}

// A UIControl found by the parent search wins over the global instance, which is only the
// fallback.
UIControl* UIControl::Of(const engine::Component& screen) {
  if (UIControl* above = screen.GetComponentInParent<UIControl>()) return above;
  return Instance();
}

void UIControl::Reset() { uiControlLoadType = UIControlLoadType::Main; }

// In a scene other than Main no screen is shown from here.
void UIControl::Start() {
  if (engine::SceneManager::GetActiveScene().name() == SceneLoadingManage::Main) ShowFirstScreenOfMain();
}

void UIControl::ShowFirstScreenOfMain() {
  switch (uiControlLoadType) {
    case UIControlLoadType::CarShow: createCarShow(); return;
    case UIControlLoadType::Main: createMain(); return;
  }
  // Reached only with a value outside the cases above, since each case returns.
  engine::Debug::LogError("UIControl: unexpected load type " + std::to_string(static_cast<int>(uiControlLoadType)) +
                          " at the start of Main; no screen shown");
}

void UIControl::Update() {
  if (!EscapeHeld() || !OnClickEscape) return;
  // Unregistering empties OnClickEscape during the call; the copy keeps the running handler alive
  // until it returns.
  const EscapeHandler handler = OnClickEscape;  // the handler may unregister itself
  handler();
}
