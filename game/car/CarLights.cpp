/*
 * Switches the two lamp groups, recording the state even when a lamp object is missing; tail-light
 * changes go through one method so that state, switch number, callback and object agree.
 */
#include "car/CarLights.h"

#include "engine/core/GameObject.h"

void CarLights::SetTailLights(bool on) {
  tailLightsState = on ? CarLightState::ON : CarLightState::OFF;
  lightSwitch = on ? 1 : 0;
  if (onLightSwitch) onLightSwitch(lightSwitch);
  if (auto* obj = carTailLights.get()) obj->SetActive(on);
}

void CarLights::OpenCarTailLights() { SetTailLights(true); }
void CarLights::CloseCarTailLights() { SetTailLights(false); }

void CarLights::OpenCarForwardLights() {
  forwardLightsState = CarLightState::ON;
  if (auto* obj = carForwardLights.get()) obj->SetActive(true);
}

void CarLights::CloseCarForwardLights() {
  forwardLightsState = CarLightState::OFF;
  if (auto* obj = carForwardLights.get()) obj->SetActive(false);
}

// Each enable starts dark, and calls onLightSwitch with 0 if it is set.
void CarLights::OnEnable() {
  CloseCarTailLights();
  CloseCarForwardLights();
}
