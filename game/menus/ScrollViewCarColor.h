#pragma once
// The look-car screen's colour list: one cell per row of the selected car's colour table,
// made when the list is switched on and removed when it is switched off; selecting a cell
// previews that colour on the stage car.
#include <vector>

#include "engine/core/Object.h"
#include "menus/ScrollViewControl.h"

class CarColorSingle;
class UILookCar;

class ScrollViewCarColor : public ScrollViewControl {
 public:
  engine::Ref<UILookCar> m_uiLookCar;
  std::vector<engine::Ref<CarColorSingle>> m_carColorSingles;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  bool setItemInfo() override;

 private:
  void Clear();
};
