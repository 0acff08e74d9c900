/*
 * Makes a chain appear to flow by moving one part per step. Start lays the parts out from near the
 * top left corner, and Advance continues from the last of them; both find their way with TurnAt
 * and Step, which share moveDirection. The order of parts matters, since the back is taken as the
 * head.
 */
#include "ui/effects/family/SnakeFlow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

engine::vec3 SpecialEffectSnakeFlow::Step(MoveDirection d) {
  switch (d) {
    case MoveDirection::Right: return {1.f, 0.f, 0.f};
    case MoveDirection::Down: return {0.f, -1.f, 0.f};
    case MoveDirection::Left: return {-1.f, 0.f, 0.f};
    case MoveDirection::Up: return {0.f, 1.f, 0.f};
  }
  return {1.f, 0.f, 0.f};
}

// The new direction counts from the following step, so a part past the corner test still goes one
// step straight on. With width 100 and side 10, x = 35 is above 30: the step goes right to 45 and
// the next one goes down.
MoveDirection SpecialEffectSnakeFlow::TurnAt(const engine::vec3& p) {
  const MoveDirection used = moveDirection;
  const float side = partSide_Length, w = Rect_Width / 2.f, h = Rect_Height / 2.f;
  switch (moveDirection) {
    case MoveDirection::Right: if (p.x > w - 2.f * side) moveDirection = MoveDirection::Down; break;
    case MoveDirection::Down: if (p.y < 2.f * side - h) moveDirection = MoveDirection::Left; break;
    case MoveDirection::Left: if (p.x < 2.f * side - w) moveDirection = MoveDirection::Up; break;
    case MoveDirection::Up: if (p.y > h - 2.f * side) moveDirection = MoveDirection::Right; break;
  }
  return used;
}

void SpecialEffectSnakeFlow::Start() {
  if (!partSnake.build) return;
  engine::vec3 p(1.5f * partSide_Length - Rect_Width / 2.f, Rect_Height / 2.f - partSide_Length / 2.f, 0.f);
  for (int i = 0; i < snakeLength; ++i) {
    if (i > 0) p += Step(TurnAt(p)) * partSide_Length;
    engine::GameObject* part = engine::Instantiate(partSnake, p, engine::Quaternion::identity, &transform());
    if (!part) return;
    // Advance reads local positions back, so the layout is stored as one.
    part->transform().SetLocalPosition(p);
    parts.emplace_back(part);
  }
}

void SpecialEffectSnakeFlow::Update() {
  if (parts.empty() || flowSpeed <= 0.f) return;
  offsetDistance += engine::Time::deltaTime();
  // Catches up after a long frame: at flowSpeed 10, 0.25 seconds makes two steps and keeps about
  // 0.05.
  while (offsetDistance >= 1.f / flowSpeed) {
    offsetDistance -= 1.f / flowSpeed;
    Advance();
  }
}

void SpecialEffectSnakeFlow::Advance() {
  engine::GameObject* newest = parts.back().get();
  engine::GameObject* oldest = parts.front().get();
  if (!newest || !oldest) return;
  const engine::vec3 from = newest->transform().localPosition();
  const MoveDirection used = TurnAt(from);
  oldest->transform().SetLocalPosition(from + Step(used) * partSide_Length);
  parts.push_back(parts.front());
  parts.pop_front();
}
