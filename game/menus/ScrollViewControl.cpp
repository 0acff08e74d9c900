/*
 * Keeps the selected index of a button list. A click is turned into an index, clamped to the list
 * and offered to the subclass, which reads currentItem and lastItem.
 */
#include "menus/ScrollViewControl.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"

void ScrollViewControl::AddItem(engine::Button& button) {
  btnItems.push_back(engine::Ref<engine::Button>(&button));
  button.onClick.Register(this, &ScrollViewControl::OnClickItem);
}

void ScrollViewControl::OnClickItem(engine::Button& button) {
  for (int i = 0; i < lengthItem(); ++i) {
    if (btnItems[i].get() == &button) setCurrentItem(i);
  }
}

void ScrollViewControl::setCurrentItem(int item) {
  if (lengthItem() == 0) return;
  const int previousCurrent = currentItem, previousLast = lastItem;
  lastItem = currentItem;
  currentItem = engine::Mathf::Clamp(item, 0, lengthItem() - 1);
  // Both indices are already new when setItemInfo runs, so a refusal has to put both back.
  if (!setItemInfo()) {
    currentItem = previousCurrent;
    lastItem = previousLast;
  }
}
