/*
 * Polls the switch number after the frame's updates and repaints the glass only when it differs
 * from the last one applied; the initial -1 forces a first painting.
 */
#include "car/CarLightsVisual.h"

#include "car/CarLights.h"
#include "engine/render/Material.h"

void CarLightsVisual::Apply(int lightSwitch) {
  applied_ = lightSwitch;
  if (!mat_CarTailLights) return;
  mat_CarTailLights->SetInt("_LightSwitch", lightSwitch);
  mat_CarTailLights->SetColor(lightSwitch ? engine::vec4(1.f, 0.12f, 0.08f, 1.f) : engine::vec4(0.45f, 0.04f, 0.04f, 1.f));
}

void CarLightsVisual::LateUpdate() {
  const CarLights* lights = carLights.get();
  if (!lights) return;
  if (lights->lightSwitch != applied_) Apply(lights->lightSwitch);
}
