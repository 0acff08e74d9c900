#include "hud/UIPlaySmallMap.h"

#include "car/CarControl.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "hud/MapPicture.h"
#include "hud/MiniMapCircle.h"

void UIPlaySmallMap::Start() {
  if (auto* button = btnListener.get()) button->onClick.Register(this, &UIPlaySmallMap::OnClick);
}

void UIPlaySmallMap::TakeScenePicture() {
  MiniMapCircle* map = m_miniMapCircle.get();
  const MapPicture* picture = MapPicture::Current();
  if (!map) return;
  if (!picture || !picture->picture) {
    engine::Debug::LogWarning("UIPlaySmallMap: the scene has no map picture; the small map stays hidden");
    gameObject().SetActive(false);
    return;
  }
  offsetPosition = picture->offset;
  map->SetUp(picture->picture, picture->mapLength);
}

void UIPlaySmallMap::InitInfo(CarControl& car) {
  MiniMapCircle* map = m_miniMapCircle.get();
  if (!map) return;
  if (!map->miniMap) TakeScenePicture();
  map->target = engine::Ref<engine::GameObject>(&car.gameObject());
  map->offsetPosition = offsetPosition;
}

void UIPlaySmallMap::OnClick(engine::Button&) {
  if (openMap) openMap();
}
