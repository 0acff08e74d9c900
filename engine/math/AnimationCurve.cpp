/*
 * Samples, builds and edits a curve whose keys lie in strictly increasing time. Evaluate first
 * wraps the time into the range of the keys, then finds the segment by binary search and blends
 * its two keys. The constructor and the AddKey and MoveKey calls keep the order and refuse or drop
 * equal times, since the searches and the segment lengths depend on both.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// The time inside [start, end] that a wrap mode maps t to (t lies outside the range).
float Wrap(WrapMode mode, float t, float start, float end) {
  const float span = end - start;
  // An empty range must stop here, since fmod by a zero span gives NaN.
  if (mode == WrapMode::Clamp || span <= 0.f) return std::clamp(t, start, end);
  float offset = std::fmod(t - start, span);
  // fmod keeps the sign of t - start. In the range 1 to 3, t = 0.5 gives -0.5, raised to 1.5, so
  // Loop reads the curve at 2.5.
  if (offset < 0.f) offset += span;
  if (mode == WrapMode::Loop) return start + offset;
  // PingPong: even spans run forwards, odd ones backwards.
  const float cycles = std::floor((t - start) / span);
  // Tested against 0 because an odd negative count leaves -1, not 1. For t = 0.5 in 1 to 3 the
  // count is -1, so the result is 3 - 1.5 = 1.5, the mirror image about the start.
  const bool backwards = static_cast<long long>(cycles) % 2 != 0;
  return backwards ? end - offset : start + offset;
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
  const float dt = b.time - a.time;
  if (dt <= 0.f) return a.value;
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;  // a step
  const float t = (time - a.time) / dt, t2 = t * t, t3 = t2 * t;
  const float h00 = 2.f * t3 - 3.f * t2 + 1.f, h10 = t3 - 2.f * t2 + t;
  const float h01 = -2.f * t3 + 3.f * t2, h11 = t3 - t2;
  // Tangents are slopes per unit of time while t runs from 0 to 1, hence the factor dt. With
  // values 0 and 1 and flat tangents, a quarter of the way gives 0.15625.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  // The sort must be stable so that, of keys at equal times, the first one given survives the loop
  // below.
  std::stable_sort(keys.begin(), keys.end(), ByTime);
  for (const Keyframe& k : keys) {
    if (keys_.empty() || keys_.back().time != k.time) keys_.push_back(k);
  }
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // With equal times the slope is 0 and the constructor drops the second key, leaving a constant
  // v0.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
  return AnimationCurve({{t0, v0, 0.f, slope}, {t1, v1, slope, 0.f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0.f, 0.f}, {t1, v1, 0.f, 0.f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0.f, 0.f}, {t1, value, 0.f, 0.f}});
}

// Needs at least one key, which Evaluate checks before calling.
float AnimationCurve::WrapTime(float time) const {
  const float start = keys_.front().time, end = keys_.back().time;
  if (time < start) return Wrap(preWrapMode, time, start, end);
  if (time > end) return Wrap(postWrapMode, time, start, end);
  return time;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.f;
  // NaN compares false with every key time, so the search would run off the end; it reads the
  // first key instead.
  if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
  const float t = WrapTime(time);
  // The first key after t; the segment is the one before it.
  auto after = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  if (after == keys_.begin()) return keys_.front().value;
  // A time equal to the last key's has no later key, as when Clamp maps 5 to the end of a 0 to 1
  // curve.
  if (after == keys_.end()) return keys_.back().value;
  return Hermite(*(after - 1), *after, t);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key, ByTime);
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) {
  int index = AddKey(Keyframe{time, value, 0.f, 0.f});
  // Smoothing needs the key in place to find its neighbours, whose own tangents stay as they were.
  if (index >= 0) SmoothTangents(index, 0.f);
  return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= length()) return -1;
  for (int i = 0; i < length(); ++i) {
    // All checks come before the erase, so a refused move leaves the curve untouched. With keys at
    // 0, 1 and 2, moving the first to 1.5 returns index 1.
    if (i != index && keys_[static_cast<size_t>(i)].time == key.time) return -1;
  }
  keys_.erase(keys_.begin() + index);
  return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) return;
  keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
  if (index < 0 || index >= length() || keys_.size() < 2) return;
  const size_t i = static_cast<size_t>(index);
  // An end key stands in for its missing neighbour, which leaves the slope to the other one. For
  // (0, 0), (1, 5), (2, 4) the middle key gets 4 / 2 = 2, or 1 at weight 0.5.
  const Keyframe& prev = keys_[i == 0 ? 0 : i - 1];
  const Keyframe& next = keys_[i + 1 == keys_.size() ? i : i + 1];
  const float dt = next.time - prev.time;
  const float slope = dt > 0.f ? (next.value - prev.value) / dt : 0.f;
  const float tangent = slope * (1.f - std::clamp(weight, 0.f, 1.f));
  keys_[i].inTangent = keys_[i].outTangent = tangent;
}

}  // namespace engine
