/*
 * Switches the four movers together, skipping any whose reference no longer yields an object.
 */
#include "boxes/TreasureBoxShowControl.h"

void TreasureBoxShowControl::SetMovers(bool enabled) {
  for (const engine::Ref<engine::Behaviour>& mover : {floatSelf, lookAtCamera, rotateSelf_01, rotateSelf_02}) {
    if (engine::Behaviour* b = mover.get()) b->SetEnabled(enabled);
  }
}
