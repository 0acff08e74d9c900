/*
 * Reduces car poses to a 64-bit number by hashing the raw bytes of position and rotation, one car
 * at a time, and adding the results.
 */
#include "scenes/PoseHash.h"

#include <cstring>

#include "car/CarControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "traffic/CarAIController.h"

namespace {
constexpr std::uint64_t kPrime = 1099511628211ull;

std::uint64_t HashBytes(std::uint64_t hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * kPrime;
  return hash;
}

std::uint64_t PoseOf(const engine::Transform& transform) {
  const engine::vec3 p = transform.position();
  const engine::quat q = transform.rotation();
  // Seven packed floats without padding, so only pose bits enter the hash. Even 0 and -0 count as
  // different.
  const float values[7] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
  return HashBytes(PoseHash::kStart, values, sizeof(values));
}

template <class T>
std::uint64_t SumOfPoses() {
  std::uint64_t sum = 0;
  // Unsigned addition wraps on overflow and ignores order.
  for (T* car : engine::FindObjectsOfType<T>()) sum += PoseOf(car->transform());
  return sum;
}
}  // namespace

std::uint64_t PoseHash::Cars() { return SumOfPoses<CarControl>() + SumOfPoses<CarAIController>(); }

std::uint64_t PoseHash::Combine(std::uint64_t running, std::uint64_t frame) {
  // Unlike the sum over cars, this chaining depends on the order of frames.
  return HashBytes(running, &frame, sizeof(frame));
}
