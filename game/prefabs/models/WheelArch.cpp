#include "prefabs/models/WheelArch.h"

#include <algorithm>
#include <cmath>

WheelArch WheelArch::ForWheel(float z, float halfTrack, float r, float width, float travel, float lockDegrees) {
  const float lock = lockDegrees * engine::Mathf::Deg2Rad;
  const float halfW = width * 0.5f;
  // Seen from the side the tyre turned by any angle stays within this radius.
  const float reach = lock > 0.f ? std::sqrt(r * r + halfW * halfW) : r;
  // Seen from above it reaches this far inboard of its centre at full lock.
  const float inboard = lock > 0.f ? r * std::sin(lock) + halfW * std::cos(lock) : halfW;
  WheelArch a;
  a.centerZ = z;
  a.bumpCenterY = r + travel * 0.5f;
  a.radius = reach + kClearance;
  a.flare = 0.05f;
  a.innerX = halfTrack - inboard - kClearance;
  a.outerX = halfTrack + halfW;
  return a;
}

float WheelArch::EdgeAt(float z, float sillY) const {
  const float dz = std::fabs(z - centerZ);
  if (dz <= radius) return bumpCenterY + std::sqrt(std::max(0.f, radius * radius - dz * dz));
  if (dz >= radius + flare) return sillY;
  const float t = (dz - radius) / flare;
  return bumpCenterY + (sillY - bumpCenterY) * t;
}

std::vector<float> WheelArch::Stations(int segments) const {
  std::vector<float> z;
  z.reserve(static_cast<size_t>(segments) + 3);
  z.push_back(rearEnd());
  for (int i = 0; i <= segments; ++i) {
    const float a = engine::Mathf::PI * (1.f - static_cast<float>(i) / segments);
    z.push_back(centerZ + radius * std::cos(a));
  }
  z.push_back(frontEnd());
  return z;
}
