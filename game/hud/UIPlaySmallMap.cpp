/*
 * Prepares the small map in two steps: the scene's picture is taken once, then each car given to
 * InitInfo becomes the map's target. Both variants receive the picture, the offset and the target
 * although only one group is shown, so their data does not depend on which is visible. A tap goes
 * out through the openMap callback, which the owner sets.
 */
#include "hud/UIPlaySmallMap.h"

#include "car/CarControl.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "hud/MapPicture.h"
#include "hud/MiniMapCircle.h"
#include "hud/MiniMapRect.h"
#include "engine/ui/Widget.h"

void UIPlaySmallMap::Start() {
  if (auto* button = btnListener.get()) button->onClick.Register(this, &UIPlaySmallMap::OnClick);
}

void UIPlaySmallMap::TakeScenePicture() {
  const MapPicture* picture = MapPicture::Current();
  if (!picture || !picture->picture) {
    engine::Debug::LogWarning("UIPlaySmallMap: the scene has no map picture; the small map stays hidden");
    gameObject().SetActive(false);
    return;
  }
  offsetPosition = picture->offset;
  taken_ = true;
  ShowVariant(picture->useRectMap);
  if (MiniMapCircle* circle = m_miniMapCircle.get()) circle->SetUp(picture->picture, picture->mapLength);
  if (MiniMapRect* rect = m_miniMapRect.get()) rect->SetUp(picture->picture, picture->mapLength);
}

void UIPlaySmallMap::ShowVariant(bool rect) {
  if (engine::GameObject* c = circleGroup.get()) c->SetActive(!rect);
  if (engine::GameObject* r = rectGroup.get()) r->SetActive(rect);
  if (engine::Button* tap = btnListener.get()) {
    auto* area = tap->GetComponent<engine::Widget>();
    const engine::GameObject* shown = rect ? rectGroup.get() : circleGroup.get();
    const auto* frame = shown ? shown->GetComponent<engine::Widget>() : nullptr;
    if (area && frame) {
      // The tap area takes the size and place of the visible variant, so taps land on what the
      // player sees. The local position is copied as it is, which lines up only while both objects
      // share the same parent space.
      area->SetSize(frame->size());
      area->transform().SetLocalPosition(shown->transform().localPosition());
    }
  }
}

void UIPlaySmallMap::InitInfo(CarControl& car) {
  // This has to come first, because it fills the offsetPosition copied to the variants below.
  if (!taken_) TakeScenePicture();
  const engine::Ref<engine::GameObject> target(&car.gameObject());
  if (MiniMapCircle* circle = m_miniMapCircle.get()) {
    circle->target = target;
    circle->offsetPosition = offsetPosition;
  }
  if (MiniMapRect* rect = m_miniMapRect.get()) {
    rect->target = target;
    rect->offsetPosition = offsetPosition;
  }
}

void UIPlaySmallMap::OnClick(engine::Button&) {
  // Calling an empty std::function throws, so a tap with no callback set is ignored.
  if (openMap) openMap();
}
