/*
 * Each FixedUpdate measures how far both suspensions are extended, shapes the difference through
 * Bias and turns it into a pair of opposite forces on the body. BiasRaw keeps the last bias with
 * its exponent, so the logarithm is needed only when the bias changes.
 */
#include "car/CarAntiRollBar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

float CarAntiRollBar::BiasRaw(float x, float fBias) {
  if (x <= 0.f) return 0.f;
  if (x >= 1.f) return 1.f;
  if (fBias == m_lastBias) return std::pow(x, m_lastExponent);
  if (fBias <= 0.f) return 0.f;
  if (fBias >= 1.f) return 1.f;
  if (fBias == 0.5f) return x;
  // The factor is about -1 / ln 2, which makes the curve pass through fBias at x = 0.5: a bias of
  // 0.25 gives exponent 2, and 0.5 squared is 0.25.
  m_lastExponent = std::log(fBias) * -1.4427f;
  m_lastBias = fBias;
  return std::pow(x, m_lastExponent);
}

float CarAntiRollBar::Bias(float x, float fBias) {
  // Above 0.5 the curve is mirrored: x 0.5 with bias 0.75 gives 1 - 0.25 = 0.75. The sign is put
  // back afterwards, so both directions respond alike.
  const float r = fBias > 0.5f ? 1.f - BiasRaw(1.f - std::fabs(x), 1.f - fBias) : BiasRaw(std::fabs(x), fBias);
  return x < 0.f ? -r : r;
}

float CarAntiRollBar::Extension(const engine::WheelCollider& wheel, bool grounded, const engine::WheelHit& hit) {
  if (!grounded || wheel.suspensionDistance() <= 0.f) return 1.f;
  const engine::vec3 local = wheel.transform().InverseTransformPoint(hit.point);
  // With radius 0.3 and suspension distance 0.2, a hit 0.4 below the wheel's origin gives 0.5.
  return (-local.y - wheel.radius()) / wheel.suspensionDistance();
}

void CarAntiRollBar::Awake() { m_rigidboby = GetComponentInParent<engine::Rigidbody>(); }

void CarAntiRollBar::FixedUpdate() {
  auto* left = wheelL.get();
  auto* right = wheelR.get();
  auto* body = m_rigidboby.get();
  if (!left || !right || !body) return;
  m_onGroundL = left->GetGroundHit(m_wheelHitL);
  m_onGroundR = right->GetGroundHit(m_wheelHitR);
  m_extensionL = Extension(*left, m_onGroundL, m_wheelHitL);
  m_extensionR = Extension(*right, m_onGroundR, m_wheelHitR);
  // Left 0.2 and right 0.8 give 0.6 at a linear bias, so 3000 N at the default settings: up on the
  // compressed left, down on the right.
  m_antiRollRatio = Bias(m_extensionR - m_extensionL, AntiRollBias);
  m_antiRollForce = m_antiRollRatio * AntiRoll * AntiRollFactor;
  const int mode = static_cast<int>(StrictMode);
  const engine::vec3 forceL = left->transform().up() * m_antiRollForce;
  const engine::vec3 forceR = right->transform().up() * -m_antiRollForce;
  if (mode == 2) {
    if (m_onGroundL) body->AddForceAtPosition(forceL, left->transform().position());
    if (m_onGroundR) body->AddForceAtPosition(forceR, right->transform().position());
  } else if (mode == 1) {
    body->AddForceAtPosition(forceL, body->worldCenterOfMass());
    body->AddForceAtPosition(forceR, body->worldCenterOfMass());
  }
}
