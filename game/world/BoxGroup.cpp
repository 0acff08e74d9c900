/*
 * Makes a stack fall and recover as one. GetBoxDetect must run first, while the boxes stand in
 * place, since it links them to the group and records where Stand puts them back. A touch then
 * drops them all and starts the timer for recoveryOriginal.
 */
#include "world/BoxGroup.h"

#include "engine/core/GameObject.h"
#include "world/BoxDetect.h"
#include "world/CrashDetect.h"
#include "world/PropBody.h"

void BoxGroup::GetBoxDetect() {
  group_Boxs.clear();
  for (BoxDetect* box : gameObject().GetComponentsInChildren<BoxDetect>(true)) {
    box->thisParent = engine::Ref<BoxGroup>(this);
    box->rigidbodyMass = BoxDetect::MassFor(box->gameObject().name(), box->rigidbodyMass);
    box->originPosition = box->transform().position();
    box->originEulerAngles = box->transform().eulerAngles();
    group_Boxs.emplace_back(box);
  }
}

void BoxGroup::DetectTriggerEnter(BoxDetect& detectBox, engine::GameObject& car) {
  // One fallen box is enough to ignore further touches, so a falling stack keeps its first hit
  // box, car and timer.
  if (!standing()) return;
  currentDetectBox = engine::Ref<BoxDetect>(&detectBox);
  thisCollider = engine::Ref<engine::GameObject>(&car);
  for (auto& ref : group_Boxs) {
    if (BoxDetect* box = ref.get()) box->Fall(&car);
  }
  Invoke("recoveryOriginal", CrashDetect::kRecoverySeconds, [this] { recoveryOriginal(); });
}

void BoxGroup::recoveryOriginal() {
  BoxDetect* hit = currentDetectBox.get();
  // Measured from where the hit box lies now, not from its origin. If that box is gone, the stack
  // stands up without waiting.
  if (hit && PropBody::CarWithin(thisCollider.get(), hit->transform().position(), safeDistance)) {
    Invoke("recoveryOriginal", CrashDetect::kRetrySeconds, [this] { recoveryOriginal(); });
    return;
  }
  for (auto& ref : group_Boxs) {
    if (BoxDetect* box = ref.get()) box->Stand();
  }
}

bool BoxGroup::standing() const {
  for (const auto& ref : group_Boxs) {
    if (const BoxDetect* box = ref.get(); box && !box->isOriginal) return false;
  }
  return true;
}
