/*
 * Knocks a single prop over and stands it up again. Assignmen must have recorded the pose and
 * colliders before the first hit, because KnockOver and StandUp work on that list. OnTriggerEnter
 * filters for the player's car and passes it to Hit, which drops the prop, starts the recovery
 * timer and raises the crash events.
 */
#include "world/CrashDetect.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "frame/NameTables.h"
#include "world/CrashEvents.h"
#include "world/FireHydrantEffectControl.h"
#include "world/PropBody.h"
#include "world/SenceEffectControl.h"

void CrashDetect::Assignmen() {
  originPosition = transform().position();
  originEulerAngles = transform().eulerAngles();
  myColliders.clear();
  for (engine::Collider* c : gameObject().GetComponentsInChildren<engine::Collider>(true)) myColliders.emplace_back(c);
}

void CrashDetect::OnTriggerEnter(engine::Collider& other) {
  if (!isOriginal || other.gameObject().layer() != LayerManage::PlayerCar()) return;
  engine::Rigidbody* carBody = other.attachedRigidbody();
  Hit(carBody ? carBody->gameObject() : other.gameObject());
}

void CrashDetect::Hit(engine::GameObject& car) {
  if (!isOriginal) return;
  tranCollision = engine::Ref<engine::GameObject>(&car);
  m_rigidbody = engine::Ref<engine::Rigidbody>(PropBody::KnockOver(gameObject(), myColliders, rigidbodyMass, &car));
  Invoke("recoveryOriginal", kRecoverySeconds, [this] { recoveryOriginal(); });
  SenceEffectControl* effects = SenceEffectControl::Instance();
  // Without a spray control no event is raised at all, not even for a street light.
  if (FireHydrantEffectControl* spray = effects ? effects->m_fireHydrantEffectControl.get() : nullptr) {
    if (crashType == CrashType::StreetLight) {
      // Listeners get the recorded standing position, as the prop itself is now free to move.
      CrashEvents::OnCrash.Raise(CrashType::StreetLight, originPosition);
    } else if (crashType == CrashType::FireHydrant) {
      CrashEvents::OnScreenWaterSplash.Raise();
      spray->Play(originPosition);
      CrashEvents::OnCrash.Raise(CrashType::FireHydrant, originPosition);
    }
  }
  isOriginal = false;
}

void CrashDetect::recoveryOriginal() {
  if (isOriginal) return;
  // The distance is taken from where the prop lies. With the car staying near, attempts come 20,
  // 30 and 40 s after the hit.
  if (PropBody::CarWithin(tranCollision.get(), transform().position(), safeDistance)) {
    Invoke("recoveryOriginal", kRetrySeconds, [this] { recoveryOriginal(); });
    return;
  }
  PropBody::StandUp(gameObject(), myColliders, m_rigidbody, originPosition, originEulerAngles);
  isOriginal = true;
}
