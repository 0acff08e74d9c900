/*
 * Works out a tangent for each key once, in the constructor, so that At has just to find the
 * interval holding z and blend its two keys.
 */
#include "prefabs/models/ProfileCurve.h"

#include <algorithm>
#include <cmath>

ProfileCurve::ProfileCurve(std::vector<Key> keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.z < b.z; });
  for (const Key& k : keys) {
    // The stable sort leaves equal z in the order given, so the first wins; the gap also keeps the
    // secants' divisor above zero.
    if (keys_.empty() || k.z > keys_.back().z + 1e-5f) keys_.push_back(k);
  }
  const size_t n = keys_.size();
  tangents_.assign(n, 0.f);
  if (n < 2) return;
  // Fritsch-Carlson: secant averages, zero at a local peak or dip, limited so that each
  // piece stays monotone.
  std::vector<float> secant(n - 1);
  for (size_t i = 0; i + 1 < n; ++i) secant[i] = (keys_[i + 1].y - keys_[i].y) / (keys_[i + 1].z - keys_[i].z);
  tangents_[0] = secant[0];
  tangents_[n - 1] = secant[n - 2];
  for (size_t i = 1; i + 1 < n; ++i) {
    tangents_[i] = secant[i - 1] * secant[i] <= 0.f ? 0.f : (secant[i - 1] + secant[i]) * 0.5f;
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    if (secant[i] == 0.f) {
      tangents_[i] = tangents_[i + 1] = 0.f;
      continue;
    }
    const float a = tangents_[i] / secant[i], b = tangents_[i + 1] / secant[i];
    const float h = a * a + b * b;
    // With a = b = 4, h is 32 and t about 0.53, so both shrink to about 2.12, where a * a + b * b
    // is 9 again.
    if (h > 9.f) {
      const float t = 3.f / std::sqrt(h);
      tangents_[i] = t * a * secant[i];
      tangents_[i + 1] = t * b * secant[i];
    }
  }
}

float ProfileCurve::At(float z) const {
  if (keys_.empty()) return 0.f;
  if (z <= keys_.front().z) return keys_.front().y;
  if (z >= keys_.back().z) return keys_.back().y;
  // The two returns above leave z strictly inside the keys, so both i and i + 1 are valid.
  const auto hi = std::upper_bound(keys_.begin(), keys_.end(), z, [](float v, const Key& k) { return v < k.z; });
  const size_t i = static_cast<size_t>(hi - keys_.begin()) - 1;
  const float h = keys_[i + 1].z - keys_[i].z, t = (z - keys_[i].z) / h;
  const float t2 = t * t, t3 = t2 * t;
  // Cubic Hermite blend; h scales the tangents because t runs from 0 to 1 over the interval.
  return (2 * t3 - 3 * t2 + 1) * keys_[i].y + (t3 - 2 * t2 + t) * h * tangents_[i] + (-2 * t3 + 3 * t2) * keys_[i + 1].y +
         (t3 - t2) * h * tangents_[i + 1];
}
