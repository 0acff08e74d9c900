/*
 * Pairs a junction's leave paths with its entry volumes and draws a random way out for an arriving
 * car. Setup must run before the first draw, because GetAIPathPoints reads only the lists it
 * stores. The sorted path order and the 1-based entry numbers have to match: entry n and
 * leavePath[n - 1] count as the same road.
 */
#include "traffic/AICrossing.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "traffic/AICrossingDetectAIEnter.h"
#include "traffic/AIPathPoints.h"

using namespace engine;

void AICrossing::Awake() { Setup(); }

void AICrossing::Setup() {
  leavePath.clear();
  for (AIPathPoints* p : gameObject().GetComponentsInChildren<AIPathPoints>()) leavePath.emplace_back(p);
  // Selection sort by name; equal names keep their child order.
  for (size_t i = 0; i < leavePath.size(); ++i) {
    size_t smallest = i;
    for (size_t j = i + 1; j < leavePath.size(); ++j) {
      // Names compare as text, so "AIPath_10" sorts before "AIPath_2"; numbers in path names need
      // equal digits.
      if (leavePath[j]->pathName < leavePath[smallest]->pathName) smallest = j;
    }
    std::swap(leavePath[i], leavePath[smallest]);
  }
  list_detectAIEnters.clear();
  auto enters = gameObject().GetComponentsInChildren<AICrossingDetectAIEnter>(true);
  for (size_t k = 0; k < enters.size(); ++k) {
    enters[k]->m_AICrossing = Ref<AICrossing>(this);
    enters[k]->crossingDetectID = static_cast<int>(k) + 1;
    list_detectAIEnters.emplace_back(enters[k]);
  }
}

AIPathPoints* AICrossing::GetAIPathPoints(bool& IsOutSide, int CrossingDetectID) {
  IsOutSide = false;
  const int count = static_cast<int>(leavePath.size());
  // The draw excludes the entry's own path; with nothing else to draw it would never end.
  bool ownInRange = CrossingDetectID >= 1 && CrossingDetectID <= count;
  if (count == 0 || (count == 1 && ownInRange)) {
    Debug::LogWarning("AICrossing: " + gameObject().name() + " has no leave path for entry " +
                      std::to_string(CrossingDetectID) + "; the car keeps its path");
    return nullptr;
  }
  // With four paths and entry 2, index 1 is drawn again, which leaves 0, 2 and 3.
  int a = Random::Range(0, count);
  while (a + 1 == CrossingDetectID) a = Random::Range(0, count);
  AIPathPoints* drawn = leavePath[a].get();
  if (!drawn) return nullptr;
  if (drawn->carLaneType == CarLaneType::SingleLane) {
    IsOutSide = false;
  } else {
    // True for the path that follows the entry's own in sorted order, wrapping at the end: of four
    // paths, entry 2 gives index 2 and entry 4 gives index 0.
    IsOutSide = a == CrossingDetectID || (a == 0 && CrossingDetectID == count);
  }
  return drawn;
}
