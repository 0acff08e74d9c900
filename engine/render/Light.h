#pragma once
// A light. The renderer uses one directional light as the sun (RenderSettings::sun, else
// the brightest enabled directional light): diffuse light, specular highlights and the one
// shadow map. Point lights are drawn by nothing yet except what shaders add as emission.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Mathf.h"

namespace engine {

enum class LightType { Directional, Point };
enum class LightShadows { None, Hard, Soft };

class Light final : public Behaviour {
 public:
  LightType type = LightType::Directional;
  vec4 color{1.f, 0.96f, 0.88f, 1.f};
  float intensity = 1.f;            // 0..8
  LightShadows shadows = LightShadows::Soft;
  float shadowStrength = 0.75f;     // 0 = no darkening .. 1 = only ambient in shadow
  float shadowBias = 0.05f;         // metres, along the light
  float range = 10.f;               // point lights, metres
  int cullingMask = ~0;

  // The light shines along the transform's forward axis.
  vec3 direction() const;

  static const std::vector<Light*>& All();
  void OnEnable() override;
  void OnDisable() override;
  ~Light() override;

 private:
  void Unregister();
  bool registered_ = false;
};

}  // namespace engine
