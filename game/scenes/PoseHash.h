#pragma once
// A fingerprint of where every car is: the player's car and every traffic car, their world
// position and rotation bit for bit. Two runs that drive the same way give the same value
// in every frame; any change in behaviour, however small, changes it.
//
// The value does not depend on the order the cars are found in (each car's pose is hashed
// on its own and the hashes are summed), so it changes only when a pose does.
#include <cstdint>

class PoseHash {
 public:
  // The hash of the poses of every active car in the loaded scene (0 when there is none).
  static std::uint64_t Cars();
  // Folds one frame's hash into a running hash of a whole drive (FNV-1a over the value).
  static std::uint64_t Combine(std::uint64_t running, std::uint64_t frame);
  // The start value of a running hash.
  static constexpr std::uint64_t kStart = 14695981039346656037ull;
};
