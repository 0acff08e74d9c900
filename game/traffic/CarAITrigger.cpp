/*
 * Looks for the car once, on waking, from this object upwards; without one it warns and leaves the
 * reference null.
 */
#include "traffic/CarAITrigger.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "traffic/CarAIController.h"

void CarAITrigger::Awake() {
  m_CarAIController = GetComponentInParent<CarAIController>();
  if (!m_CarAIController) {
    engine::Debug::LogWarning("CarAITrigger: " + gameObject().name() +
                              " has no traffic car above it; it reports nothing");
  }
}
