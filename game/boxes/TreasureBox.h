#pragma once
// A live treasure box standing at a box point. The player car driving into its trigger
// volume collects it into the box inventory; with a full inventory a tip is shown and the
// box stays.
#include <string>

#include "data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class TreasureBoxControl;

class TreasureBox : public engine::Behaviour {
 public:
  static inline const std::string FullInventoryTip = "You have 5 bonus boxes already...";
  // Raised when something enters a box while the inventory is full; the UI effect layer
  // plays its tip banner (TipType.TreasureBox) for it.
  static inline engine::VoidEvent OnFullInventoryTip;

  int pointID = 0;
  engine::Ref<TreasureBoxControl> m_Control;
  TreasureBoxGrade treasureBoxGrade = TreasureBoxGrade::Green;  // set by the template
  int group = 1;         // area of the box point
  bool isHited = false;  // collected; guards the frames before the object is gone

  void OnTriggerEnter(engine::Collider& other) override;
  // The collection rule for an object entering the trigger volume.
  void OnObjectEnter(engine::GameObject& other);
};
