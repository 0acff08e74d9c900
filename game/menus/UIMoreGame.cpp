/*
 * A click opens the more-games page, clears the saved state, raises a static event and redraws.
 * Refresh, which also runs on each enabling, shows the sign only with network access and a nonzero
 * saved state.
 */
#include "menus/UIMoreGame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "frame/GameData.h"
#include "platform/FlurryControl.h"
#include "platform/Platform.h"

using namespace engine;

void UIMoreGame::Awake() {
  if (auto* button = GetComponent<Button>()) button->onClick.Register(this, &UIMoreGame::OnClick);
  Sprite& sign = UIFactory::Image(transform(), "sgin", "Badge_new", vec2(34.f, 28.f), vec2(18.f), vec4(1.f), 6);
  sign.raycastTarget = false;
  sgin = Ref<GameObject>(&sign.gameObject());
}

void UIMoreGame::OnEnable() { Refresh(); }

void UIMoreGame::Refresh() {
  if (GameObject* sign = sgin.get()) sign->SetActive(Platform::CheckNetworkAccess() && GameData::GetMoreGameState());
}

void UIMoreGame::OnClick(Button&) {
  Platform::ShowMoreGames();
  GameData::SetMoreGameState(0);
  FlurryControl::OnMoreGameClick();
  OnMoreGameClick.Raise();
  // Runs after the state was set to 0, so the sign goes out on this very click.
  Refresh();
}
