/*
 * Hands out paint materials from a lazily filled cache: slots 0 to 7 for the player cars and slot
 * 8 for any other id.
 */
#include "prefabs/models/CarPaintMaterials.h"

#include "frame/GameStartup.h"

#include <array>

namespace {
const GameResetRegistration g_reset(GameStartupStep::CarPaint, &CarPaintMaterials::Reset);
std::array<std::shared_ptr<engine::Material>, CarPaintMaterials::kCarCount + 1>& Slots() {
  static std::array<std::shared_ptr<engine::Material>, CarPaintMaterials::kCarCount + 1> slots;
  return slots;
}
}  // namespace

engine::vec4 CarPaintMaterials::DefaultColor(int carID) {
  static const engine::vec4 colors[] = {
      {0.78f, 0.08f, 0.06f, 1.f},  // Lykan: racing red
      {0.12f, 0.12f, 0.16f, 1.f},  // RollsRoyce: midnight
      {0.42f, 0.44f, 0.30f, 1.f},  // Hummer: olive
      {0.95f, 0.55f, 0.05f, 1.f},  // Dodge: orange
      {0.15f, 0.22f, 0.42f, 1.f},  // GMC: navy
      {0.98f, 0.80f, 0.05f, 1.f},  // Lamborghini: yellow
      {0.10f, 0.30f, 0.20f, 1.f},  // Bentley: racing green
      {0.85f, 0.87f, 0.90f, 1.f},  // Porsche: silver
      {0.10f, 0.55f, 0.85f, 1.f},  // mini-game car: blue
  };
  // The last entry doubles as the fallback, so the table must hold kCarCount + 1 colours.
  return colors[(carID >= 1 && carID <= kCarCount) ? carID - 1 : kCarCount];
}

// Car 3 gets slot 2 and the name CarPaint_3. The defaults are written only on creation, so a later
// repaint lasts until Reset.
std::shared_ptr<engine::Material> CarPaintMaterials::ForCar(int carID) {
  const int slot = (carID >= 1 && carID <= kCarCount) ? carID - 1 : kCarCount;
  auto& m = Slots()[slot];
  if (!m) {
    m = engine::Material::Create("CarPaint", "CarPaint_" + std::to_string(slot + 1));
    m->SetColor("_ChangeColor", DefaultColor(carID));
    m->SetColor("_Specular_Color", {1.f, 1.f, 1.f, 1.f});
    m->SetFloat("_Specular_Intensity", 1.f);
    m->SetFloat("_Glossiness", 0.7f);
    m->SetFloat("_Reflection_intensity", 0.35f);
    m->SetFloat("_Fresnel", 3.f);
    m->SetFloat("_Fresnel_intensity", 0.5f);
    m->SetCubemap("_CubemapD", "City");
  }
  return m;
}

// Drops only the cache's own references: a car still wearing an old paint keeps it alive, while
// the next ForCar makes a new one in the default colour.
void CarPaintMaterials::Reset() {
  for (auto& m : Slots()) m.reset();
}
