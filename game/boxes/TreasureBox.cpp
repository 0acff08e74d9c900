#include "boxes/TreasureBox.h"

#include "boxes/TreasureBoxControl.h"
#include "boxes/TreasureBoxManage.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "frame/NameTables.h"

void TreasureBox::OnTriggerEnter(engine::Collider& other) { OnObjectEnter(other.gameObject()); }

void TreasureBox::OnObjectEnter(engine::GameObject& other) {
  if (isHited) return;
  // The full-inventory test comes before the test of who entered: any object entering
  // a box then shows the tip, and the box stays for later.
  if (TreasureBoxManage::IsFullMyreasureBox()) {
    engine::Debug::Log("TreasureBox: " + FullInventoryTip);
    OnFullInventoryTip.Raise();
    return;
  }
  if (other.layer() != LayerManage::PlayerCar()) return;
  isHited = true;
  const engine::vec3 position = transform().position();
  gameObject().SetActive(false);
  if (TreasureBoxControl* control = m_Control.get()) control->recycle(*this);
  TreasureBoxManage::AddMyTreasureBox(treasureBoxGrade, position, group);
}
