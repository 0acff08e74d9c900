#pragma once
// Thin standing things that block the driving camera's view without being walls to the
// physics: lamp posts, tree trunks and crowns. The scene builder registers each as an
// upright cylinder; the wall avoidance casts its probe against them as well as against the
// colliders, so the camera never sits behind a lamp post with the car out of sight.
// Cleared when a scene is built (and by the one reset).
#include <vector>

#include "engine/math/Mathf.h"

class CameraViewBlockers {
 public:
  struct Cylinder {
    engine::vec3 foot;   // centre of the base, world metres
    float radius = 0.f;  // metres
    float height = 0.f;  // metres above the foot
  };

  static void Add(const Cylinder& cylinder) { All().push_back(cylinder); }
  static void Clear() { All().clear(); }
  static int Count() { return static_cast<int>(All().size()); }
  // The distance along the unit direction from origin at which a sphere of probeRadius
  // first touches a cylinder, if that is within maxDistance; the nearest one wins. The
  // sphere is taken as its cross-section on the cylinder's axis height range.
  static bool Cast(const engine::vec3& origin, const engine::vec3& direction, float maxDistance, float probeRadius,
                   float& distance);

 private:
  static std::vector<Cylinder>& All();
};
