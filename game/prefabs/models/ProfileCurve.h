#pragma once
// A smooth curve y(z) through key points, as a designer draws a car's lines: monotone
// between neighbouring keys (no overshoot above a roof or below a sill), flat beyond the
// first and last key.
#include <vector>

class ProfileCurve {
 public:
  struct Key {
    float z;
    float y;
  };
  ProfileCurve() = default;
  // Keys in any order; two keys at one z keep the first.
  explicit ProfileCurve(std::vector<Key> keys);
  float At(float z) const;
  bool empty() const { return keys_.empty(); }

 private:
  std::vector<Key> keys_;       // by z, ascending
  std::vector<float> tangents_;  // dy/dz at each key
};
