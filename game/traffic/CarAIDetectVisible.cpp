/*
 * Mirrors the renderer's visibility callbacks into the car's isVisible; without a car, both do
 * nothing.
 */
#include "traffic/CarAIDetectVisible.h"

#include "traffic/CarAIController.h"

void CarAIDetectVisible::OnBecameVisible() {
  if (CarAIController* car = m_carAICtrl.get()) car->isVisible = true;
}

void CarAIDetectVisible::OnBecameInvisible() {
  if (CarAIController* car = m_carAICtrl.get()) car->isVisible = false;
}
