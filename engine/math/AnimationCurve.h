#pragma once
// A keyframed curve of one value over time: cubic Hermite segments between keys, each key
// with its own in and out tangent (value per second), and a wrap mode on each side for
// times before the first key and after the last. The interface's effects read their easing
// from one: c(t) for t in the curve's range.
//
//   AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);  // two keys, tangent 1 inside
//   line.Evaluate(0.25f) == 0.25f; line.Evaluate(-1) == 0 (Clamp holds the first value)
//
// A tangent of +/- infinity makes its segment a step: the curve holds the left key's value
// up to the right key.
#include <cstddef>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.f;        // seconds (or any unit the user picks)
  float value = 0.f;
  float inTangent = 0.f;   // slope arriving at the key, value per unit of time
  float outTangent = 0.f;  // slope leaving the key
};

enum class WrapMode {
  Clamp,     // hold the end key's value
  Loop,      // repeat the range
  PingPong,  // repeat it forwards, then backwards
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are sorted by time (of keys at the same time the first is kept).
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line: two keys whose tangents are the line's slope.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Slow at both ends: two keys with flat tangents.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // The value at a time; 0 for a curve without keys, the key's value for a single key.
  float Evaluate(float time) const;

  // Adds a key in time order; -1 (nothing added) when a key already has that time.
  int AddKey(const Keyframe& key);
  // A key whose tangents follow its neighbours (as SmoothTangents with weight 0).
  int AddKey(float time, float value);
  // Replaces key index (kept in time order); the key's new index, -1 for a bad index or
  // a time another key holds.
  int MoveKey(int index, const Keyframe& key);
  void RemoveKey(int index);  // a bad index is ignored
  // Sets both tangents of a key to the slope through its neighbours; weight 0..1 flattens
  // them towards 0 (1 = flat). End keys take the slope towards their one neighbour.
  void SmoothTangents(int index, float weight);

  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  const Keyframe& operator[](int index) const { return keys_[static_cast<size_t>(index)]; }

  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

 private:
  float WrapTime(float time) const;
  std::vector<Keyframe> keys_;
};

}  // namespace engine
