/*
 * Puts the car back only when the paired upper volume has been armed.
 */
#include "minigames/TrialDeathCheckDown.h"

#include "minigames/SmallGameCarTrigger.h"
#include "minigames/TrialDeathCheck.h"

void TrialDeathCheckDown::OnTriggerEnter(engine::Collider& other) {
  TrialDeathCheckUp* up = trialDeathCheckUp.get();
  if (!up || !up->isDeathCheck) return;
  SmallGameCarTrigger* car = TrialDeathCheck::TrialCarOf(other);
  if (!car) return;
  // Disarmed only after a mini-game car was found, so another collider leaves the pair armed.
  up->isDeathCheck = false;
  car->UseTrailer();
}
