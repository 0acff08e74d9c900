#pragma once
// Couples the left and right suspensions of one axle: the more one side is compressed than
// the other, the more force pushes the body back level.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/WheelCollider.h"

namespace engine {
class Rigidbody;
}

class CarAntiRollBar : public engine::Behaviour {
 public:
  engine::Ref<engine::WheelCollider> wheelL;
  engine::Ref<engine::WheelCollider> wheelR;
  float AntiRoll = 5000.f;      // N at a full extension difference
  float AntiRollBias = 0.5f;    // 0..1 shaping of the response (0.5 = linear)
  float AntiRollFactor = 1.f;   // written every frame by the controller (stabilizer)
  float m_extensionL = 0.f;     // 0 = fully compressed, 1 = fully extended (or airborne)
  float m_extensionR = 0.f;
  bool m_onGroundL = false;
  bool m_onGroundR = false;
  engine::WheelHit m_wheelHitL;
  engine::WheelHit m_wheelHitR;
  float m_antiRollRatio = 0.f;
  float m_antiRollForce = 5.f;
  float m_lastExponent = 0.f;
  float m_lastBias = -1.f;
  // 1: forces at the centre of mass whatever the grounding; 2: at each grounded wheel.
  float StrictMode = 2.f;
  engine::Ref<engine::Rigidbody> m_rigidboby;

  float Bias(float x, float fBias);
  float BiasRaw(float x, float fBias);
  // Extension of a wheel from its ground hit: 0 compressed .. 1 extended; airborne counts 1.
  static float Extension(const engine::WheelCollider& wheel, bool grounded, const engine::WheelHit& hit);

  void Awake() override;
  void FixedUpdate() override;
};
