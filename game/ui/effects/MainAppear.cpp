/*
 * Starts two rows of scale effects side by side; the index restarts with each row, so item 3 of
 * either waits 0.15 s.
 */
#include "ui/effects/MainAppear.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "ui/effects/family/Scale.h"

void MainAppear::StartEffectAppear() {
  for (const auto* list : {&effectScale_01, &effectScale_02}) {
    for (size_t k = 0; k < list->size(); ++k) {
      if (auto* e = (*list)[k].get()) e->StartEffectAfter(kStep * static_cast<float>(k));
    }
  }
}
