#include "prefabs/models/ContactShadow.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"

using engine::vec2;
using engine::vec3;
using engine::vec4;

namespace {
constexpr float kMargin = 0.45f;   // metres the patch reaches past the body on every side
constexpr float kLift = 0.025f;    // metres above the ground, clear of its depth
constexpr float kDarkness = 0.7f;  // alpha under the middle of the car

// Alpha over a rounded rectangle: full in the middle, falling smoothly to zero at the edge.
std::shared_ptr<engine::Texture2D> FalloffTexture() {
  constexpr int kSize = 64;
  auto t = engine::Texture2D::Create(kSize, kSize, "ContactShadow");
  t->wrapMode = engine::TextureWrapMode::Clamp;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const vec2 p = (vec2(x, y) + 0.5f) / static_cast<float>(kSize) * 2.f - 1.f;  // -1..1
      const vec2 q = glm::max(glm::abs(p) - vec2(0.45f), vec2(0.f)) / 0.55f;
      const float d = std::min(glm::length(q), 1.f);
      const float a = 1.f - d * d * (3.f - 2.f * d);
      t->SetPixel(x, y, vec4(1.f, 1.f, 1.f, a * a));
    }
  }
  t->Apply();
  return t;
}

const std::shared_ptr<engine::Material>& SharedMaterial() {
  static const std::shared_ptr<engine::Material> material = [] {
    auto m = engine::Material::Create("Transparent", "ContactShadow");
    m->SetColor(vec4(0.f, 0.f, 0.f, kDarkness));
    m->SetMainTexture(FalloffTexture());
    return m;
  }();
  return material;
}
}  // namespace

engine::GameObject& ContactShadow::Add(engine::GameObject& parent, vec2 footprint) {
  engine::GameObject& go = engine::GameObject::Create("ContactShadow", &parent.transform());
  const vec2 size = footprint + vec2(2.f * kMargin);
  go.AddComponent<engine::MeshFilter>(engine::MeshBuilder().AddPlane(vec3(0.f, kLift, 0.f), size.x, size.y).Build("ContactShadow"));
  auto& renderer = go.AddComponent<engine::MeshRenderer>(SharedMaterial());
  renderer.castShadows = false;
  renderer.receiveShadows = false;
  return go;
}
