/*
 * Starts the three lists of card effects together, so that the effects sharing an index begin
 * after the same delay.
 */
#include "ui/effects/GarageAppear.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "ui/effects/family/Position.h"
#include "ui/effects/family/Scale.h"

void GarageAppear::StartEffectAppear() {
  // The shortest list sets the count: with sizes 6, 6 and 5, the effects at index 5 are left
  // alone.
  const size_t n = std::min({effectPosition.size(), effectScale.size(), effectScalePoints.size()});
  for (size_t k = 0; k < n; ++k) {
    const float wait = kStep * static_cast<float>(k);
    if (auto* e = effectScalePoints[k].get()) e->StartEffectAfter(wait);
    if (auto* e = effectScale[k].get()) e->StartEffectAfter(wait);
    if (auto* e = effectPosition[k].get()) e->StartEffectAfter(wait);
  }
}
