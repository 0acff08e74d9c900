#pragma once
// The menu stage's show car: puts the selected car's show model on the turntable, at that
// car's stage position. The model wears its car's shared paint material, which the scene's
// paint setter keeps in the car's recorded colour. The cameras look at its child "Com".
#include <array>

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "frame/Singleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ShowCarControl : public Singleton<ShowCarControl> {
 public:
  static constexpr int kCarCount = 8;
  // Stage position per car id - 1, under the stage object (metres).
  std::array<engine::vec3, kCarCount> m_showCarPositions{};
  engine::Ref<engine::Transform> stage;  // the turntable the model stands on (else the scene root)
  engine::Ref<engine::Transform> currentCom;
  int lastCarID = -1;
  engine::Ref<engine::GameObject> currentShowCar;
  int loadedModels = 0;  // show models made so far (a re-show of the same car makes none)

  // Shows the selected car unless it is shown already.
  void ShowCurrentPlayerCar();
  void HideCurrentPlayerCar();
  engine::GameObject* GetCurrentPlayerCar() const { return currentShowCar.get(); }

 private:
  void FindCom(engine::GameObject& model);
};
