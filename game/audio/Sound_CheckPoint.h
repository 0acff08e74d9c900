#pragma once
// The Trial's check point chime, on the player's car: plays UI_CheckPoint when the car's
// trigger meets a path point (tagged "PlayerPathPoint") of the running Trial course, except
// the course's first point (the start). The mini-game hands the course's player path in
// when a Trial starts and clears it when the run ends; without a path nothing sounds.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class Sound_CheckPoint : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> trialPlayerPathPionts;  // in course order

  void OnTriggerEnter(engine::Collider& other) override;
};
