#pragma once
// The car test track "TestTrack": a long flat asphalt straight with wide run-off, a 10 %
// slope with a plateau, a jump ramp, walls round the edge and a low-friction patch.
// Layout (x right, z forward, ground top at y = 0):
//   straight       x -150..150, z -100..2900
//   spawn          (0, 0, 0) heading +z ("SpawnPoint")
//   slope          foot at (70, 0, 20), 10 % up along +z for 60 m, plateau 40 m ("Slope")
//   ramp           foot at (-70, 0, 30), 1.2 m high over 8 m along +z ("Ramp")
//   patch          centre (115, 0, 60), 20 x 120 m, dynamic friction 0.1 ("Ice")
//   walls          along x = -150 and x = 150, across z = -100, and a crash wall at
//                  (0, 0, -60) 20 m wide ("CrashWall")
#include "engine/math/Mathf.h"

namespace engine {
class GameObject;
}

class TestTrack {
 public:
  static constexpr const char* kSceneName = "TestTrack";
  static inline const engine::vec3 kSpawn{0.f, 0.f, 0.f};
  static inline const engine::vec3 kSlopeFoot{70.f, 0.f, 20.f};
  static constexpr float kSlopeGrade = 10.f;  // percent
  static constexpr float kSlopeLength = 60.f;
  static inline const engine::vec3 kRampFoot{-70.f, 0.f, 30.f};
  static constexpr float kRampHeight = 1.2f;
  static constexpr float kRampLength = 8.f;
  static inline const engine::vec3 kPatchCenter{115.f, 0.f, 60.f};
  static constexpr float kPatchFriction = 0.1f;

  // Builds the scene's objects (the registered scene builder).
  static void Build();
  // Puts a player car model (1..9) on the track; nullptr (logged) when its prefab is missing.
  static engine::GameObject* SpawnCar(int modelId, const engine::vec3& position, float yawDegrees);
};
