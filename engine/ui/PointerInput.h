#pragma once
// The pointers of a frame turned into the interface's events (see UIEvents.h): the mouse,
// every finger of the touch screen and the script commands' pointers, each on its own, so
// several can hold several widgets at once. Part of the UI system.
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UIEvents.h"

namespace engine {

class GameObject;
class UISystem;
class UIRoot;

class PointerInput {
 public:
  static constexpr int kMouse = -1;
  static constexpr int kFirstScriptPointer = 1000;

  // Reads the pointers and delivers their events (the UI system's BeginFrame).
  void Process(UISystem& ui);
  void SetScriptPointer(int id, const vec2& pixels, bool down);

 private:
  struct Raw {
    int id = 0;
    vec2 position{0.f};
    bool down = false;
  };
  struct State {
    bool down = false;
    vec2 position{0.f}, pressPosition{0.f};
    Ref<GameObject> press, drag;
    Ref<UIRoot> root;
    bool dragging = false, clickable = false, pressHeld = false;
  };

  std::vector<Raw> Gather() const;
  void Step(UISystem& ui, int id, State& s, const Raw& raw);
  void Press(UISystem& ui, int id, State& s, const vec2& at);
  void Move(UISystem& ui, int id, State& s, const vec2& to);
  void Release(UISystem& ui, int id, State& s, const vec2& at);
  void StartDrag(int id, State& s, const vec2& delta);
  void LetGoOfPress(int id, State& s, const vec2& at);
  void UpdateHover(UISystem& ui);
  void Scroll(UISystem& ui);
  PointerEvent EventOf(int id, const State& s, const vec2& delta) const;

  std::map<int, State> states_;
  std::map<int, Raw> script_;
  int& PressCount(GameObject* go);
  std::vector<std::pair<Ref<GameObject>, int>> pressCount_;  // pointers holding each object
  std::vector<Ref<GameObject>> hovered_;      // objects told they are hovered
};

}  // namespace engine
