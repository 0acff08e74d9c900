#pragma once
// A chain of small parts running round a rectangle (a light chasing along a frame): every
// 1 / flowSpeed seconds the oldest part jumps ahead of the newest one, turning at the corners
// clockwise (right, down, left, up).
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/math/Mathf.h"

namespace engine {
class GameObject;
}

enum class MoveDirection { Right = 1, Down = 2, Left = 3, Up = 4 };

class SpecialEffectSnakeFlow : public engine::Behaviour {
 public:
  float Rect_Width = 10.f;       // units
  float Rect_Height = 10.f;      // units
  float partSide_Length = 5.f;   // units between parts
  int snakeLength = 20;          // parts
  float flowSpeed = 10.f;        // steps per second
  engine::Prefab partSnake;      // one part; its copies are made when the chain starts
  MoveDirection moveDirection = MoveDirection::Right;
  float offsetDistance = 0.f;    // seconds since the last step
  std::deque<engine::Ref<engine::GameObject>> parts;  // oldest first

  void Start() override;
  void Update() override;
  // Turns at a corner by the newest part's place; returns the direction the step uses.
  MoveDirection TurnAt(const engine::vec3& newest);
  static engine::vec3 Step(MoveDirection d);

 private:
  void Advance();
};
