#pragma once
// The more-games button: opens the more-games page through the bridge, drops its "new"
// sign for good (saved) and tells its listeners (analytics, achievements).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class UIMoreGame : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> sgin;  // the "new" sign
  static inline engine::VoidEvent OnMoreGameClick;

  template <class... A> static void RegisterOnMoreGameClickAction(A&&... a) { OnMoreGameClick.Register(std::forward<A>(a)...); }
  template <class... A> static void UnRegisterOnMoreGameClickAction(A&&... a) { OnMoreGameClick.UnRegister(std::forward<A>(a)...); }
  static void Reset() { OnMoreGameClick.Clear(); }

  void Awake() override;
  void OnEnable() override;
  void Refresh();

 private:
  void OnClick(engine::Button&);
};
