/*
 * Turns each treasure-box event into a trail that starts at the box's place on screen. Awake
 * subscribes the handler, which projects the world position through the main camera and passes the
 * flat screen point to the effect; OnDestroy drops the subscription.
 */
#include "ui/effects/UIEffectTreasureBox.h"

#include "boxes/TreasureBoxManage.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "frame/NameTables.h"
#include "ui/effects/family/Treasure3D.h"

void UIEffectTreasureBox::Awake() {
  onGet_ = TreasureBoxManage::OnGetTreasureBox.Subscribe(this, &UIEffectTreasureBox::OnGetTreasureBox);
}

void UIEffectTreasureBox::OnDestroy() { onGet_.Reset(); }

void UIEffectTreasureBox::OnGetTreasureBox(TreasureBoxGrade, engine::vec3 position, int) {
  // The search by tag runs only while the reference is empty; later events reuse the camera found
  // here.
  if (!mainCamera.get()) {
    if (engine::GameObject* cam = engine::GameObject::FindWithTag(TagManage::MainCamera)) {
      mainCamera = cam->GetComponent<engine::Camera>();
    }
  }
  engine::Camera* camera = mainCamera.get();
  if (!camera) {
    engine::Debug::LogWarning("mainCamera no find  !!! ");
    return;
  }
  const engine::vec3 screen = camera->WorldToScreenPoint(position);
  if (SpecialEffectTreasure3D* effect = effectTreasure.get()) effect->startUpEffect(engine::vec2(screen.x, screen.y));
}
