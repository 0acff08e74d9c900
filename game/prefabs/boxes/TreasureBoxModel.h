#pragma once
// The visible chest of a treasure box template, as a child "Model" of the box object.
#include "boxes/TreasureBoxShowControl.h"
#include "data/GameEnums.h"

namespace engine {
class GameObject;
}

struct TreasureBoxModel {
  static void Add(engine::GameObject& root, TreasureBoxGrade grade, TreasureBoxShowControl& show);
};
