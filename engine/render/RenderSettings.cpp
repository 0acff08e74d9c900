/*
 * Works out the scene's sun and fog and restores the lighting defaults. The settings are static
 * and outlive a scene until Reset is called; its values repeat the header's initialisers, so
 * change both together.
 */
#include "engine/render/RenderSettings.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace engine {

Light* RenderSettings::ActiveSun() {
  // A chosen sun that is disabled or not directional falls through to the search below.
  if (Light* s = sun.get(); s && s->isActiveAndEnabled() && s->type == LightType::Directional) return s;
  Light* best = nullptr;
  for (Light* l : Light::All()) {
    if (l->type != LightType::Directional || !l->isActiveAndEnabled()) continue;
    if (!best || l->intensity > best->intensity) best = l;
  }
  return best;
}

float RenderSettings::FogFactor(float d) {
  if (!fog) return 1.f;
  switch (fogMode) {
    case FogMode::Linear: {
      float span = fogEndDistance - fogStartDistance;
      // Avoids dividing by a zero or negative span: the fog then becomes a wall at the end
      // distance.
      if (span <= 1e-4f) return d < fogEndDistance ? 1.f : 0.f;
      // With fog from 100 to 600 m, a point at 350 m gets 250 / 500 = 0.5.
      return Mathf::Clamp01((fogEndDistance - d) / span);
    }
    case FogMode::Exponential: return std::exp(-fogDensity * d);
    case FogMode::ExponentialSquared: {
      float x = fogDensity * d;
      return std::exp(-x * x);
    }
  }
  return 1.f;
}

void RenderSettings::Reset() {
  ambientLight = {0.42f, 0.45f, 0.52f, 1.f};
  ambientIntensity = 1.f;
  fog = false;
  fogColor = {0.70f, 0.78f, 0.86f, 1.f};
  fogMode = FogMode::Linear;
  fogStartDistance = 100.f;
  fogEndDistance = 600.f;
  fogDensity = 0.004f;
  skybox.reset();
  sun = nullptr;
  shadowDistance = 90.f;
  shadowResolution = 0;
  shadowFilterTaps = 0;
  occluderPrepass = false;
  occluderSize = 20.f;
}

std::shared_ptr<Material> CreateSkyboxMaterial(std::string_view day, std::string_view night) {
  auto m = Material::Create("Sky", "Skybox");
  m->SetCubemap("_CubemapDay", day);
  m->SetCubemap("_CubemapNight", night);
  m->SetFloat("_Blend", 0.f);
  m->SetColor("_Tint", vec4(1.f));
  return m;
}

}  // namespace engine
