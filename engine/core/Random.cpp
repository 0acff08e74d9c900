/*
 * Draws every value from one shared Mersenne Twister with a fixed default seed, so runs repeat
 * until InitState picks another sequence. The shape functions reject points that fall outside,
 * which means the number of draws per call varies.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {
std::mt19937& Generator() {
  static std::mt19937 generator(0x5eed1234u);
  return generator;
}
// 24 random bits spread over [0, 1] inclusive.
float Unit() { return static_cast<float>(Generator()() >> 8) / static_cast<float>((1u << 24) - 1); }
}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }
float Random::value() { return Unit(); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the - 1: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
  return dist(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Unit();
}

glm::vec2 Random::insideUnitCircle() {
  while (true) {
    glm::vec2 p(Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (p.x * p.x + p.y * p.y <= 1.f) return p;
  }
}

glm::vec3 Random::insideUnitSphere() {
  while (true) {
    glm::vec3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.f) return p;
  }
}

glm::vec3 Random::onUnitSphere() {
  while (true) {
    glm::vec3 p = insideUnitSphere();
    float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    // A vector this close to zero would lose its direction to rounding, so another is drawn.
    if (len > 1e-4f) return p / len;
  }
}

}  // namespace engine
