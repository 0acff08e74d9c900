/*
 * Starts the scale effects in a circle from a random tile, each with its own random delay; empty
 * entries are skipped.
 */
#include "ui/effects/DailyGiftAppear.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "ui/effects/family/Scale.h"

void DailyGiftAppear::StartEffectAppear() {
  const int n = static_cast<int>(effectScale.size());
  if (n == 0) return;
  const int first = engine::Random::Range(0, n);
  for (int i = 0; i < n; ++i) {
    // With four tiles and first = 2 the order is 2, 3, 0, 1.
    const int k = (first + i) % n;
    if (auto* e = effectScale[static_cast<size_t>(k)].get())
      e->StartEffectAfter(kStep * static_cast<float>(engine::Random::Range(0, kMaxSteps + 1)));
  }
}
