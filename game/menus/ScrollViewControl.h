#pragma once
// A list of buttons of which one is selected (the car list, the garage list, the colour
// list): a click on a button selects its index; setItemInfo (the subclass) shows the
// choice and may refuse it, which restores the previous selection.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

class ScrollViewControl : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Button>> btnItems;
  int currentItem = 0;
  int lastItem = 0;

  int lengthItem() const { return static_cast<int>(btnItems.size()); }
  // Adds a button to the list and listens to its clicks.
  void AddItem(engine::Button& button);
  void setCurrentItem(int item);

 protected:
  virtual bool setItemInfo() = 0;

 private:
  void OnClickItem(engine::Button& button);
};
