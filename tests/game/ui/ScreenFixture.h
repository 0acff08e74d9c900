#pragma once
// Screens for the framework's tests: a screen behaviour that records its hooks (and whether
// its object was switched on when each ran), and helpers that build a screen root with a
// SpecialEffectControl and transitions on it.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/GameTest.h"
#include "ui/effects/transitions/TransitionControl.h"
#include "ui/effects/transitions/AlphaTransition.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace vtest {

class UITestScreen : public UISpecialEffectUser {
 public:
  struct Call {
    std::string hook;
    bool active;
  };
  std::vector<Call> calls;
  std::vector<std::string> Hooks() const {
    std::vector<std::string> out;
    for (const Call& c : calls) out.push_back(c.hook);
    return out;
  }
  void HelpShowFront() override { Record("ShowFront"); }
  void HelpShowBack() override { Record("ShowBack"); }
  void HelpHideFront() override { Record("HideFront"); }
  void HelpHideBack() override { Record("HideBack"); }

 private:
  void Record(const char* hook) { calls.push_back({hook, gameObject().activeInHierarchy()}); }
};

class ScreenTest : public GameTest {
 protected:
  // A switched-off screen root with a control and a recording screen behaviour.
  template <class Screen = UITestScreen>
  Screen& MakeScreen(const std::string& name, engine::Transform* parent = nullptr) {
    engine::GameObject& go = engine::GameObject::Create(name, parent);
    go.AddComponent<SpecialEffectControl>();
    Screen& screen = go.AddComponent<Screen>();
    go.SetActive(false);
    return screen;
  }
  // A transition effect of type T on a new child of the screen (or on the root itself).
  template <class T>
  T& AddEffect(engine::Component& screen, float duration, bool onRoot = false) {
    engine::GameObject& target =
        onRoot ? screen.gameObject() : engine::GameObject::Create("effect", &screen.transform());
    T& effect = target.template AddComponent<T>();
    effect.durationTime = duration;
    screen.template GetComponent<SpecialEffectControl>()->AddEffectObject(target);
    return effect;
  }
};

}  // namespace vtest
