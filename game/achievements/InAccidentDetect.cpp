/*
 * Passes the layer of whatever was hit to OnHitLayer, which reacts to traffic cars alone. After
 * recording, the component destroys itself, so later collisions are no longer examined.
 */
#include "achievements/InAccidentDetect.h"

#include "achievements/AchievementDetectRecord.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "frame/NameTables.h"

void InAccidentDetect::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject) OnHitLayer(collision.gameObject->layer());
}

void InAccidentDetect::OnHitLayer(int layer) {
  if (layer != LayerManage::AICar()) return;
  AchievementDetectRecord::RecordAchievement(AchievementDetectType::FirstInAccident);
  engine::Destroy(this);
}
