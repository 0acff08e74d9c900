#pragma once
// The physics settings every world and every query share: gravity, whether queries see
// triggers by default, and the layer collision matrix (symmetric; applies to collisions and
// triggers, not to queries). Physics forwards its settings calls here; the world reads the
// matrix rows when it adds an object and refreshes its filters when the version moves.
#include <cstdint>

#include "engine/math/Mathf.h"

namespace engine {

class PhysicsSettings {
 public:
  static vec3 gravity();
  // m/s^2, default (0, -9.81, 0); a gravity that is not finite is refused with a log line.
  static void SetGravity(const vec3& g);
  static bool queriesHitTriggers();  // default true
  static void SetQueriesHitTriggers(bool hit);

  // Layers 0..31; others are refused with a log line (and read as colliding).
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  // Back to every layer colliding with every layer, default gravity, triggers hit by queries.
  static void Reset();
};

// Group and mask bits for an object on a layer (the layer collision matrix row).
int LayerGroup(int layer);
int LayerMaskFor(int layer);
// Bumped whenever the matrix changes.
unsigned LayerMatrixVersion();

}  // namespace engine
