/*
 * Fills a row of colour cells from the colour table of GameData::playerCarID when enabled, and
 * empties it when disabled. The base class's btnItems and m_carColorSingles grow in step, so one
 * index serves both. A selection passes through setItemInfo, which marks the cell and hands the
 * 1-based colour number to UILookCar.
 */
#include "menus/ScrollViewCarColor.h"

#include "data/Table_CarColor.h"
#include "data/Table_UserCar.h"
#include "data/Table_UserCarColor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "frame/GameData.h"
#include "menus/CarColorSingle.h"
#include "menus/UILookCar.h"

using namespace engine;

void ScrollViewCarColor::OnEnable() {
  Clear();
  const int carID = GameData::playerCarID;
  const auto* colors = VantorData::Table_CarColor::QueryRowAll(carID);
  if (!colors) return;
  const int n = static_cast<int>(colors->size());
  // Centres the row on x = 0: with three colours, first is -62 and the cells stand at -62, 0 and
  // 62.
  const float spacing = 62.f, first = -spacing * (n - 1) * 0.5f;
  for (int k = 1; k <= n; ++k) {
    const auto& row = (*colors)[k - 1];
    CarColorSingle& cell = CarColorSingle::Build(transform(), k, vec2(first + spacing * (k - 1), 0.f));
    cell.SetColor(k == 1, vec4(row.changeColorR / 255.f, row.changeColorG / 255.f, row.changeColorB / 255.f, 1.f),
                  VantorData::Table_UserCarColor::GetCarColorUnlockState(carID, k));
    AddItem(*cell.thisButton.get());
    m_carColorSingles.push_back(Ref<CarColorSingle>(&cell));
  }
  const VantorData::UserCarStruct* car = VantorData::Table_UserCar::QueryRow(carID);
  // Colour IDs count from 1 and list indices from 0; a car without a row starts on the first cell.
  setCurrentItem(car ? car->carPaintColorID - 1 : 0);
}

void ScrollViewCarColor::OnDisable() { Clear(); }

void ScrollViewCarColor::Clear() {
  for (auto& cell : m_carColorSingles) {
    if (CarColorSingle* c = cell.get()) Destroy(&c->gameObject());
  }
  m_carColorSingles.clear();
  btnItems.clear();
  currentItem = lastItem = 0;
}

bool ScrollViewCarColor::setItemInfo() {
  if (lastItem < static_cast<int>(m_carColorSingles.size())) {
    if (CarColorSingle* c = m_carColorSingles[lastItem].get()) c->SetSelect(false);
  }
  // Selecting comes after deselecting, so a repeated choice of the same cell ends up marked.
  if (CarColorSingle* c = m_carColorSingles[currentItem].get()) c->SetSelect(true);
  if (UILookCar* look = m_uiLookCar.get()) look->OnClickColorSingle(currentItem + 1);
  return true;
}
