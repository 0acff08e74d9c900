/*
 * Holds the shared gravity, trigger and layer settings in one process-wide object. The collision
 * matrix has one 32-bit row per layer, and each edit writes both halves so it stays symmetric.
 * Matrix edits raise a version number, so a reader that saved the last one can tell that its
 * copied masks are stale.
 */
#include "engine/physics/PhysicsSettings.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"

namespace engine {
namespace {

struct Settings {
  vec3 gravity{0.f, -9.81f, 0.f};
  bool queriesHitTriggers = true;
  std::array<std::uint32_t, 32> collides;  // row per layer: bit set = collides
  unsigned version = 1;
  Settings() { collides.fill(~0u); }
};

Settings& S() {
  static Settings s;
  return s;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

}  // namespace

vec3 PhysicsSettings::gravity() { return S().gravity; }
void PhysicsSettings::SetGravity(const vec3& g) {
  if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z)) {
    Debug::LogWarning("Physics: gravity is not finite; keeping the current one");
    return;
  }
  S().gravity = g;
}
bool PhysicsSettings::queriesHitTriggers() { return S().queriesHitTriggers; }
void PhysicsSettings::SetQueriesHitTriggers(bool hit) { S().queriesHitTriggers = hit; }

void PhysicsSettings::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b)) {
    Debug::LogWarning("Physics: IgnoreLayerCollision layers " + std::to_string(a) + ", " + std::to_string(b) +
                      " must be 0..31; nothing changed");
    return;
  }
  auto& rows = S().collides;
  // Both rows change together: ignoring layers 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
  if (ignore) {
    rows[a] &= ~(1u << b);
    rows[b] &= ~(1u << a);
  } else {
    rows[a] |= 1u << b;
    rows[b] |= 1u << a;
  }
  ++S().version;
}

bool PhysicsSettings::GetIgnoreLayerCollision(int a, int b) {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return (S().collides[a] & (1u << b)) == 0;
}

void PhysicsSettings::Reset() {
  S().gravity = vec3(0.f, -9.81f, 0.f);
  S().queriesHitTriggers = true;
  S().collides.fill(~0u);
  ++S().version;
}

// A layer outside 0..31 falls back to bit 0, the group of layer 0, with a mask of all bits. The
// range check also keeps the shift and the row index valid.
int LayerGroup(int layer) { return ValidLayer(layer) ? static_cast<int>(1u << layer) : 1; }
int LayerMaskFor(int layer) { return ValidLayer(layer) ? static_cast<int>(S().collides[layer]) : -1; }
unsigned LayerMatrixVersion() { return S().version; }

}  // namespace engine
