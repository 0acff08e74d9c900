/*
 * Lays out the garage cards and turns a picked card into the current garage. Build makes each card
 * a button in the base list in id order, so index plus one is the garage id that setItemInfo looks
 * up.
 */
#include "menus/ScrollViewGarage.h"

#include <string>

#include "data/GarageData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "menus/MenuWidgets.h"
#include "progress/GarageManage.h"

using namespace engine;

namespace {
// Sets both the button's normal sprite and the sprite now on show, so the frame changes at once
// and stays when the button returns to its normal state.
void Frame(Button* b, const char* sprite) {
  if (!b) return;
  b->SetNormalSprite(sprite);
  if (auto* s = b->GetComponent<Sprite>()) s->SetSpriteName(sprite);
}
}  // namespace

bool ScrollViewGarage::setItemInfo() {
  const GarageStruct* garage = GarageData::GetGarageData(currentItem + 1);
  // Refusing before anything is redrawn leaves the old frame in place while the base restores the
  // indices.
  if (!garage) return false;
  if (lastItem < lengthItem()) Frame(btnItems[lastItem].get(), "Frame_03");
  Frame(btnItems[currentItem].get(), "Frame_02");
  GarageManage::SetCurrentGarage(garage);
  return true;
}

ScrollViewGarage& ScrollViewGarage::Build(Transform& parent) {
  GameObject& go = UIFactory::Group(parent, "m_scrollViewControl", vec2(0.f, 10.f));
  auto& list = go.AddComponent<ScrollViewGarage>();
  for (int id = 1; id <= GarageManage::GarageCount; ++id) {
    const GarageStruct* garage = GarageData::GetGarageData(id);
    const std::string scene = garage ? garage->senceName : "City";
    // Three columns 190 apart and rows 120 apart: id 5 is column 1, row 1, which gives (0, -60).
    const vec2 at(-190.f + 190.f * ((id - 1) % 3), 60.f - 120.f * ((id - 1) / 3));
    Sprite& card = UIFactory::Sliced(go.transform(), "Garage_" + std::to_string(id), "Frame_03", at, vec2(170.f, 108.f), vec4(1.f), 2);
    UIFactory::Image(card.transform(), "Picture", "Scene_" + scene, vec2(0.f, 8.f), vec2(140.f, 70.f), vec4(1.f), 3).raycastTarget = false;
    menu_ui::Caption(card.transform(), "Name", scene + " garage " + std::to_string(id), vec2(0.f, -38.f), 14.f, true);
    Button& button = card.gameObject().AddComponent<Button>();
    menu_ui::KeepColors(button);
    list.AddItem(button);
  }
  return list;
}
