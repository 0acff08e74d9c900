#pragma once
// A scene with one mini-game of each type and small courses (no cars): a Destruction yard
// of three crates, a Trial path of six checkpoints (0..5), a SafeDriving stretch with four
// targets. The run flow works on them without a car swap, as in a scene without cars.
#include <string>

#include "engine/core/GameObject.h"
#include "minigames/SmallGameIndivid.h"
#include "support/GameTest.h"

namespace vtest {

class SmallGameFixture : public GameTest {
 protected:
  void SetUp() override;

  SmallGameIndivid* destruction = nullptr;
  SmallGameIndivid* trial = nullptr;
  SmallGameIndivid* safeDriving = nullptr;

  // Enters the mini-game and presses the start button (EXPECTs both to succeed).
  void EnterAndBegin(SmallGameIndivid& individ);
  // A collider of the player's car layer, to drive into trigger volumes.
  engine::Collider& PlayerCarCollider();

 private:
  SmallGameIndivid& Add(engine::GameObject& control, SmallGameType type, const std::string& name);
  engine::GameObject* playerCar_ = nullptr;
};

}  // namespace vtest
