#include "minigames/DestructionBoxTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "frame/NameTables.h"
#include "minigames/DestructionBoxs.h"
#include "minigames/SmallGameControl.h"
#include "minigames/SmallGameEvents.h"
#include "minigames/SmallGameFlow.h"

void DestructionBoxTrigger::Awake() {
  if (!IsRandomMessy) return;
  engine::vec3 euler = transform().eulerAngles();
  euler.y = engine::Random::Range(0.f, 360.f);
  transform().SetEulerAngles(euler);
}

void DestructionBoxTrigger::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().layer() != LayerManage::PlayerCar()) return;
  // Each collider of the car enters on its own, maybe in the same step: a crate that has
  // just fallen scores no more.
  if (!gameObject().activeInHierarchy()) return;
  // Boxes count only while the run's clock runs, not after its end.
  if (SmallGameFlow::Phase() != SmallGamePhase::Running) return;
  SmallGameEvents::OnSmallGameBoxHit.Raise(transform().position());
  SmallGameControl::AddSmallGameCurrentScore(1);
  DestructionBoxs* holder = thisParent.get();
  if (!holder) return;
  gameObject().SetActive(false);
  holder->OnBoxHit();
}
