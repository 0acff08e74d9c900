#pragma once
// Scene-wide lighting: ambient light, fog, the sky, the sun. Reset when a scene loads
// (RenderSettings::Reset) by whoever builds the scene.
#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {

class Material;
class Light;

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings {
 public:
  static inline vec4 ambientLight{0.42f, 0.45f, 0.52f, 1.f};
  static inline float ambientIntensity = 1.f;
  static inline bool fog = false;
  static inline vec4 fogColor{0.70f, 0.78f, 0.86f, 1.f};
  static inline FogMode fogMode = FogMode::Linear;
  static inline float fogStartDistance = 100.f;  // metres (linear)
  static inline float fogEndDistance = 600.f;    // metres (linear)
  static inline float fogDensity = 0.004f;       // per metre (exponential)
  // Drawn behind everything by cameras that clear to the skybox (a "Sky" material);
  // none: they clear to their background colour.
  static inline std::shared_ptr<Material> skybox;
  // The sun; when null the brightest enabled directional light is used.
  static inline Ref<Light> sun;
  // Shadow map covers this far from the camera (metres).
  static inline float shadowDistance = 90.f;
  // Edge of the sun's shadow map in texels (256..4096); 0 picks by the renderer's tier:
  // 1024 keeps the software renderer fast, 2048 gives sharper shadows on a real GPU.
  static inline int shadowResolution = 0;
  // Percentage-closer taps per shadow lookup: 1, 4 or 9; 0 picks by the renderer's tier
  // (4 on a software renderer, 9 on a GPU).
  static inline int shadowFilterTaps = 0;
  // Before the colour pass, lay down the depth of the big standing opaque meshes (walls and
  // buildings at least occluderSize metres tall and wide) with a colour-less shader, so each covered
  // pixel is shaded once. Pays off where hidden pixels are not rejected for free (a software
  // rasteriser); costs one extra draw per occluder.
  static inline bool occluderPrepass = false;
  static inline float occluderSize = 20.f;  // metres along the bounds' longest side
  // The cameras that draw to the screen draw at this fraction of the frame's width and
  // height, and one linear copy scales the picture up before the interface is drawn at full
  // size (0.25..1; 1 = full resolution). Used without multi-sampling only. A property of the
  // machine, not of a scene: Reset keeps it. The software renderer picks it by its threads.
  static inline float renderScale = 1.f;
  static constexpr float kLowestRenderScale = 0.25f;

  // The sun used this frame (nullptr when there is none).
  static Light* ActiveSun();
  // Fog factor at a distance: 1 = no fog, 0 = all fog colour (what the shaders compute).
  static float FogFactor(float distance);
  static void Reset();
};

// A "Sky" material blending two cube maps from the registry by "_Blend" (0 = day).
std::shared_ptr<Material> CreateSkyboxMaterial(std::string_view dayCubemap, std::string_view nightCubemap);

}  // namespace engine
