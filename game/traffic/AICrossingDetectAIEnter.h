#pragma once
// One entry volume of a crossing: a trigger volume on an approach road, tagged
// "CrossingDetect". A traffic car's forward sensor entering it asks the crossing for the
// path to take next.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AICrossing;

class AICrossingDetectAIEnter : public engine::Behaviour {
 public:
  int crossingDetectID = 1;  // 1-based; set by the owning crossing to its position + 1
  engine::Ref<AICrossing> m_AICrossing;
};
