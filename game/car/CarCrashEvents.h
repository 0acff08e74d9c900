#pragma once
// The player car's crash reactions, for whoever shows or plays them: raised by CarDamage
// when the car's body starts touching something at a relative speed of at least its
// minForce, except through a wheel. The follow camera shakes on it; the car sound plays
// the named clip at the given volume and pitch at the point.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class GameObject;
}

// Which crash clip a hit calls for, by what was hit.
enum class CarCrashClip { Metal = 0, Box = 1, Tree = 2 };

struct CarCrash {
  engine::Ref<engine::GameObject> car;  // the car that crashed
  engine::vec3 point{0.f};              // world position of the first contact
  engine::vec3 normal{0.f};             // unit, from the other collider towards the car
  engine::vec3 relativeVelocity{0.f};   // the other's velocity relative to the car, m/s
  CarCrashClip clip = CarCrashClip::Metal;
  float volume = 0.3f;  // 0.3..1
  float pitch = 0.8f;   // 0.8..1.2

  // The clip by the layer of the object hit: the Box layer a box crash, the Tree layer a
  // tree crash, anything else metal.
  static CarCrashClip ClipFor(int layer);
  // Volume and pitch grow with the impact speed (m/s) from 5 (0.3, 0.8) to 80 (1, 1.2).
  static constexpr float kMinCrashForce = 5.f, kMaxCrashForce = 80.f, kMinCrashVolume = 0.3f;
  static void LoudnessFor(float relativeSpeed, float& volume, float& pitch);
};

struct CarCrashEvents {
  static inline engine::Event<const CarCrash&> OnCarCrash;
  static void Reset() { OnCarCrash.Clear(); }
};
