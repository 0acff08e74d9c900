/*
 * Builds the strip of car tiles and applies a choice made on it. Tiles are added in id order, so
 * tile index plus one is the car id. A selection relights the tiles, stores the car id in GameData
 * and then has UICarShow refresh, which in turn calls SetLockInfo here.
 */
#include "menus/ScrollViewShowCar.h"

#include <string>

#include "data/Table_UserCar.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "frame/GameData.h"
#include "menus/MenuWidgets.h"
#include "menus/UICarShow.h"
#include "progress/PlayerCarManage.h"

using namespace engine;

bool ScrollViewShowCar::setItemInfo() {
  // The old tile is unlit before the new one is lit; when both are the same tile, as on a
  // reselection, it ends up lit.
  if (Button* previous = lastItem < lengthItem() ? btnItems[lastItem].get() : nullptr) {
    previous->SetNormalSprite("Car_bg");
    if (auto* s = previous->GetComponent<Sprite>()) s->SetSpriteName("Car_bg");
  }
  if (Button* current = btnItems[currentItem].get()) {
    current->SetNormalSprite("Car_selected");
    if (auto* s = current->GetComponent<Sprite>()) s->SetSpriteName("Car_selected");
  }
  // The id must be set before UpdateCarShow, which reads GameData::playerCarID to decide what to
  // display.
  GameData::SetPlayerCarID(Mathf::Clamp(currentItem + 1, 1, GameData::MAX_CAR_COUNT));
  if (UICarShow* show = m_uiCarShow.get()) show->UpdateCarShow();
  return true;
}

void ScrollViewShowCar::SetLockInfo() {
  for (int k = 1; k <= lengthItem() && k <= GameData::MAX_CAR_COUNT; ++k) {
    Button* button = btnItems[k - 1].get();
    Transform* lock = button ? button->transform().Find("luck") : nullptr;
    if (!lock) continue;
    const VantorData::UserCarStruct* car = VantorData::Table_UserCar::QueryRow(k);
    // A car with no row in the user table counts as not bought and keeps its padlock.
    lock->gameObject().SetActive(!(car && car->purchaseState == 1));
  }
}

ScrollViewShowCar& ScrollViewShowCar::Build(Transform& parent, UICarShow& show) {
  Sprite& strip = UIFactory::Image(parent, "m_scrollViewControl", "NULL", vec2(0.f), vec2(4.f), vec4(1.f), 0);
  strip.raycastTarget = false;
  // The small strip sprite only anchors the row near the bottom left corner; the tiles are placed
  // relative to it, 78 units apart, so car 3 stands at x = 156.
  strip.AnchorPoint(vec2(0.f, 0.f), vec2(50.f, 40.f));
  auto& list = strip.gameObject().AddComponent<ScrollViewShowCar>();
  list.m_uiCarShow = Ref<UICarShow>(&show);
  for (int id = 1; id <= GameData::MAX_CAR_COUNT; ++id) {
    Sprite& tile = UIFactory::Sliced(strip.transform(), "Car_" + std::to_string(id), "Car_bg", vec2(78.f * (id - 1), 0.f),
                                     vec2(74.f, 58.f), vec4(1.f), 2);
    UIFactory::Image(tile.transform(), "Picture", "Car_0" + std::to_string(id), vec2(0.f, 6.f), vec2(60.f, 30.f), vec4(1.f), 3)
        .raycastTarget = false;
    menu_ui::Caption(tile.transform(), "Name", PlayerCarManage::CAR_NAME[id - 1], vec2(0.f, -18.f), 12.f, true);
    Sprite& lock = UIFactory::Image(tile.transform(), "luck", "Guide_Lock02", vec2(26.f, 18.f), vec2(22.f), vec4(1.f), 5);
    // The padlock lies over the tile and must not take the touch meant for the tile's button.
    lock.raycastTarget = false;
    Button& button = tile.gameObject().AddComponent<Button>();
    menu_ui::KeepColors(button);
    list.AddItem(button);
  }
  return list;
}
