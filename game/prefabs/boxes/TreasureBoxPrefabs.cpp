// The three treasure box templates: a chest in the grade's colour (green, yellow, red)
// standing in a trigger volume on the "Box" layer that the player car drives into.
#include "audio/Sound_GetItem.h"
#include "boxes/TreasureBox.h"
#include "boxes/TreasureBoxControl.h"
#include "boxes/TreasureBoxShowControl.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "frame/NameTables.h"
#include "prefabs/boxes/TreasureBoxModel.h"

namespace {
constexpr engine::vec3 kTriggerSize{2.f, 2.f, 2.f};  // metres; generous, so a car at speed is caught

void BuildBox(engine::GameObject& root, TreasureBoxGrade grade) {
  root.SetTag(TagManage::Box);
  root.SetLayer(LayerManage::Box());
  // Before the box itself: the chime asks whether the inventory has room before the box
  // takes a slot.
  root.AddComponent<Sound_GetItem>();
  auto& box = root.AddComponent<TreasureBox>();
  box.treasureBoxGrade = grade;
  auto& trigger = root.AddComponent<engine::BoxCollider>();
  trigger.SetSize(kTriggerSize);
  trigger.SetCenter({0.f, kTriggerSize.y / 2.f, 0.f});
  trigger.SetIsTrigger(true);
  auto& show = root.AddComponent<TreasureBoxShowControl>();

  TreasureBoxModel::Add(root, grade, show);
}

const engine::PrefabRegistration green(TreasureBoxControl::PrefabGreen, [](engine::GameObject& r) { BuildBox(r, TreasureBoxGrade::Green); });
const engine::PrefabRegistration yellow(TreasureBoxControl::PrefabYellow,
                                        [](engine::GameObject& r) { BuildBox(r, TreasureBoxGrade::Yellow); });
const engine::PrefabRegistration red(TreasureBoxControl::PrefabRed, [](engine::GameObject& r) { BuildBox(r, TreasureBoxGrade::Red); });
}  // namespace
