#pragma once
// The trail of a collected box: a few glowing objects (systemReturns) start around the box's
// place on screen and fly along arcs to the HUD's box button (tran_EndPosition), one after
// the other 0.15 of a flight apart, each flight returnTime seconds; then they hide.
// Positions are in the effect's own space (interface units when it sits at the root's origin).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SpecialEffectTreasure3D : public engine::Behaviour {
 public:
  static constexpr float kStagger = 0.15f;  // of a flight between two systems
  engine::vec3 brithPosition{0.f};
  engine::vec3 endPosition{0.f};
  engine::Ref<engine::Transform> tran_EndPosition;
  std::vector<engine::Ref<engine::GameObject>> systemReturns;  // switched off when created
  float brithRange = 100.f;   // units around the birth point
  float returnTime = 0.5f;    // seconds per flight
  int systemReturnLength = 0;
  std::vector<engine::vec3> returnBrithPositions;
  std::vector<engine::vec3> returnCenter;  // control points of the arcs
  float time = 3.f;           // of the run (idle once past 1 + stagger x count)

  // A window point (pixels) where the trail starts.
  void startUpEffect(const engine::vec2& screenPosition);
  // The same from a point in the effect's own space.
  void startUpEffectLocal(const engine::vec3& position);
  bool isRunning() const { return time < EndTime(); }
  // The arc's middle point: along the way by distanceRatio, off to the side by heightRatio.
  static engine::vec3 ControlPoint(const engine::vec3& start, const engine::vec3& end, float distanceRatio,
                                   float heightRatio);
  static engine::vec3 Bezier(const engine::vec3& a, const engine::vec3& control, const engine::vec3& b, float u);

  void Awake() override;
  void LateUpdate() override;

 private:
  float EndTime() const { return 1.f + kStagger * static_cast<float>(systemReturnLength); }
};
