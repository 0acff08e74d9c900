/*
 * Supplies the materials for the scene meshes, drawing their textures in code from fixed random
 * seeds so that they look alike on every run. ForSurface makes a surface's material on first
 * request and hands out the same one from then on, until Reset empties the cache. Ground and Water
 * bypass the cache and return a new material on each call.
 */
#include "scenes/SceneMaterials.h"

#include <array>
#include <random>

#include "engine/render/Texture2D.h"

using engine::Material;
using engine::Texture2D;
using engine::vec4;

namespace {
// A static inside a function is set up on first use, so other static code may call ForSurface
// early.
std::array<std::shared_ptr<Material>, static_cast<size_t>(SceneSurface::Count)>& Cache() {
  static std::array<std::shared_ptr<Material>, static_cast<size_t>(SceneSurface::Count)> cache;
  return cache;
}

// Four by four window cells, 32 pixels each: white wall (tinted by the vertex colour), glass,
// and here and there a warm lit window. Pixel (0, 0) is wall, for roofs.
std::shared_ptr<Texture2D> WindowTexture() {
  auto t = Texture2D::Create(128, 128, "Facade");
  std::mt19937 rng(42);
  t->Fill({1.f, 1.f, 1.f, 1.f});
  for (int cy = 0; cy < 4; ++cy) {
    for (int cx = 0; cx < 4; ++cx) {
      // About one window in six is lit.
      const bool lit = rng() % 6 == 0;
      const vec4 glass = lit ? vec4(1.f, 0.86f, 0.55f, 1.f) : vec4(0.30f, 0.38f, 0.48f, 1.f);
      for (int y = 9; y < 27; ++y) {
        for (int x = 7; x < 25; ++x) {
          // Unlit glass brightens with y, from 0.85 at row 9 to about 1.09 at row 26; lit windows
          // stay even.
          const float sheen = lit ? 1.f : 0.85f + 0.25f * static_cast<float>(y - 9) / 18.f;
          t->SetPixel(cx * 32 + x, cy * 32 + y, glass * vec4(sheen, sheen, sheen, 1.f));
        }
      }
      // The sill reaches two pixels past the glass on both sides, with one row of wall between
      // them.
      for (int x = 5; x < 27; ++x) t->SetPixel(cx * 32 + x, cy * 32 + 7, {0.82f, 0.82f, 0.84f, 1.f});  // sill
    }
  }
  t->Apply();
  return t;
}

std::shared_ptr<Texture2D> Grain(const char* name, const vec4& base, float spread, unsigned seed) {
  auto t = Texture2D::Create(64, 64, name);
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> noise(-spread, spread);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // One value shifts red, green and blue alike, so the grain varies in brightness and not in
      // hue. Asphalt, at 0.85 with spread 0.12, stays within 0.73 to 0.97.
      const float n = noise(rng);
      t->SetPixel(x, y, glm::clamp(base + vec4(n, n, n, 0.f), vec4(0.f), vec4(1.f)));
    }
  }
  t->Apply();
  return t;
}

std::shared_ptr<Material> Make(SceneSurface surface) {
  switch (surface) {
    case SceneSurface::Asphalt: {
      auto m = Material::Create("Lit", "Asphalt");
      m->SetColor({0.30f, 0.30f, 0.32f, 1.f});
      m->SetMainTexture(Grain("AsphaltGrain", {0.85f, 0.85f, 0.85f, 1.f}, 0.12f, 7));
      return m;
    }
    case SceneSurface::Marking: {
      auto m = Material::Create("Lit", "RoadMarking");
      m->SetColor({1.f, 1.f, 1.f, 1.f});
      return m;
    }
    case SceneSurface::Sidewalk: {
      auto m = Material::Create("Lit", "Pavement");
      m->SetColor({0.70f, 0.69f, 0.66f, 1.f});
      return m;
    }
    case SceneSurface::Facade: {
      auto m = Material::Create("Lit", "Facade");
      m->SetMainTexture(WindowTexture());
      m->SetFloat("_Glossiness", 0.3f);
      return m;
    }
    case SceneSurface::Foliage: return Material::Create("Lit", "Foliage");
    // Props get no colour here; the quay and the hills, which use this material, set theirs on the
    // MeshBuilder.
    default: return Material::Create("Lit", "Props");
  }
}
}  // namespace

std::shared_ptr<Material> SceneMaterials::ForSurface(SceneSurface surface) {
  auto& slot = Cache()[static_cast<size_t>(surface)];
  if (!slot) slot = Make(surface);
  return slot;
}

// The colour differs between layouts, so a cached material would carry one scene's ground into the
// next.
std::shared_ptr<Material> SceneMaterials::Ground(const vec4& color) {
  auto m = Material::Create("Lit", "Ground");
  m->SetColor(color);
  m->SetMainTexture(Grain("GrassGrain", {0.9f, 0.9f, 0.9f, 1.f}, 0.1f, 11));
  return m;
}

std::shared_ptr<Material> SceneMaterials::Water() {
  auto m = Material::Create("Lit", "Water");
  m->SetColor({0.12f, 0.32f, 0.45f, 1.f});
  m->SetFloat("_Glossiness", 0.8f);
  m->SetColor("_Specular_Color", {0.9f, 0.9f, 0.9f, 1.f});
  return m;
}

void SceneMaterials::Reset() {
  // Objects that still hold a material keep it; the next ForSurface call makes a separate new one.
  for (auto& m : Cache()) m.reset();
}
