#pragma once
// The one seedable random generator of the process. Tests and headless runs seed it so
// that every run with the same seed and inputs is the same.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Random {
 public:
  static void InitState(std::uint32_t seed);
  // Uniform in [0, 1] (both ends included).
  static float value();
  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  static glm::vec2 insideUnitCircle();
  static glm::vec3 insideUnitSphere();
  static glm::vec3 onUnitSphere();
};

}  // namespace engine
