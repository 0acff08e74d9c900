#pragma once
// The car show's list of the eight cars: the selected car's tile is lit, locked cars carry
// a padlock (child "luck"), and selecting a tile selects that car (saved).
#include "engine/core/Object.h"
#include "menus/ScrollViewControl.h"

namespace engine {
class Transform;
}
class UICarShow;

class ScrollViewShowCar : public ScrollViewControl {
 public:
  engine::Ref<UICarShow> m_uiCarShow;

  // The padlocks: hidden on bought cars, shown on the others.
  void SetLockInfo();
  static ScrollViewShowCar& Build(engine::Transform& parent, UICarShow& show);

 protected:
  bool setItemInfo() override;
};
