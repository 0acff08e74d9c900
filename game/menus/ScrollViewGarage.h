#pragma once
// The garage choice's list of the six garages: the current garage's card is framed in
// gold, and picking a card makes that garage the current one (saved).
#include "menus/ScrollViewControl.h"

namespace engine {
class Transform;
}

class ScrollViewGarage : public ScrollViewControl {
 public:
  static ScrollViewGarage& Build(engine::Transform& parent);

 protected:
  bool setItemInfo() override;
};
