#pragma once
// A junction of lane paths. Its leave paths (child AIPathPoints, sorted by name) are
// paired with its entry volumes (child AICrossingDetectAIEnter): leave path a belongs to
// the approach of entry a + 1, so a car never leaves by the road it came in on.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AIPathPoints;
class AICrossingDetectAIEnter;

class AICrossing : public engine::Behaviour {
 public:
  std::vector<engine::Ref<AIPathPoints>> leavePath;
  std::vector<engine::Ref<AICrossingDetectAIEnter>> list_detectAIEnters;

  void Awake() override;
  // Collects and sorts the leave paths and numbers the entries (Awake does this; a
  // generator that adds children later calls it again).
  void Setup();
  // The path a car entering through entry CrossingDetectID takes next; IsOutSide tells
  // it to drive in the right-hand lane. Null (and a log line) when the crossing offers no
  // path other than the entry's own.
  AIPathPoints* GetAIPathPoints(bool& IsOutSide, int CrossingDetectID);
};
