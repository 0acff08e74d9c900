/*
 * Each frame Update hands over to the touch path or the mouse path, and both write the same
 * deltaMove, isMove and touch0Pos. A touch drag is tied to one fingerId while isInActiveState is
 * set, a mouse drag to mouseHeld_. EndDrag clears the touch state and the movement.
 */
#include "cameras/GestureRecognition.h"

#include "engine/app/DeviceInfo.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"

using engine::Input;
using engine::TouchPhase;
using engine::vec2;

bool GestureRecognition::IsAllowed(const vec2& point, const vec2& screen) const {
  for (const engine::Rect& r : exceptRegions) {
    const float x0 = r.x * screen.x, y0 = r.y * screen.y;
    const float x1 = (r.x + r.width) * screen.x, y1 = (r.y + r.height) * screen.y;
    // The comparisons are strict, so the edge itself is allowed: x 0.5 and width 0.25 on a screen
    // 1000 pixels wide block what lies between 500 and 750.
    if (point.x > x0 && point.x < x1 && point.y > y0 && point.y < y1) return false;
  }
  return true;
}

vec2 GestureRecognition::ScreenSize() const {
  return vec2(static_cast<float>(engine::DeviceInfo::screenWidth()), static_cast<float>(engine::DeviceInfo::screenHeight()));
}

bool GestureRecognition::OnInterface(const vec2& point) const {
  engine::UISystem* ui = engine::UISystem::Instance();
  return ui && ui->PressTargetAt(point) != nullptr;
}

void GestureRecognition::Update() {
  // The second test lets UpdateTouches run once more after the touches are gone, so the drag is
  // ended before the mouse path takes over.
  if (Input::touchCount() > 0 || (isInActiveState && fingerId >= 0)) {
    UpdateTouches();
  } else {
    UpdateMouse();
  }
}

void GestureRecognition::OnDisable() {
  EndDrag();
  // EndDrag does not clear this; left set, a re-enabled area could carry on with the old press.
  mouseHeld_ = false;
}

void GestureRecognition::EndDrag() {
  isInActiveState = false;
  isMove = false;
  fingerId = -1;
  deltaMove = vec2(0.f);
}

// Follows one finger: the first that began outside the excluded rectangles (and off the
// buttons) becomes the drag; it ends when that finger lifts or slides onto an excluded
// rectangle. A finger resting still keeps the last movement, as a held drag does.
void GestureRecognition::UpdateTouches() {
  const auto& touches = Input::touches();
  if (touches.empty()) {
    EndDrag();
    return;
  }
  const vec2 screen = ScreenSize();
  const engine::Touch* followed = nullptr;
  for (const engine::Touch& t : touches) {
    if (isInActiveState && t.fingerId == fingerId) followed = &t;
  }
  if (!followed) {
    // The followed finger is no longer in the list. Another finger that began in this frame may
    // take over straight away.
    if (isInActiveState) EndDrag();
    for (const engine::Touch& t : touches) {
      if (t.phase == TouchPhase::Began && IsAllowed(t.position, screen) && !OnInterface(t.position)) {
        followed = &t;
        break;
      }
    }
    if (!followed) {
      isMove = false;
      deltaMove = vec2(0.f);
      return;
    }
    isInActiveState = true;
    fingerId = followed->fingerId;
  }
  // This is checked every frame, while OnInterface is asked only at the start, so a running drag
  // may pass over a button.
  if (!IsAllowed(followed->position, screen)) {
    EndDrag();
    return;
  }
  switch (followed->phase) {
    case TouchPhase::Began:
      touch0Pos = followed->position;
      break;
    case TouchPhase::Moved:
      deltaMove = followed->deltaPosition;
      touch0Pos = followed->position;
      // A movement of (2, 1) gives 5 and does not pass, (2, 2) gives 8 and does. Once set, isMove
      // stays true until the drag ends.
      if (glm::dot(deltaMove, deltaMove) > kTouchMoveThreshold) isMove = true;
      break;
    case TouchPhase::Stationary:
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      EndDrag();
      break;
  }
}

// The mouse: a press off the interface starts the drag, holding moves it, release ends it.
void GestureRecognition::UpdateMouse() {
  const vec2 pointer = Input::mousePosition();
  if (Input::GetMouseButtonDown(0) && !OnInterface(pointer)) {
    mouseHeld_ = true;
    touch0Pos = pointer;
    isMove = true;
    deltaMove = vec2(0.f);
    return;
  }
  if (mouseHeld_ && Input::GetMouseButton(0)) {
    // Measured from the previous frame's pointer; the press frame only stores the starting point
    // and reports no movement.
    deltaMove = pointer - touch0Pos;
    touch0Pos = pointer;
    if (glm::dot(deltaMove, deltaMove) >= kMouseMoveThreshold) isMove = true;
    return;
  }
  // A press that began on the interface ends up here for as long as it is held, so it cannot turn
  // into a drag later.
  mouseHeld_ = false;
  isMove = false;
  deltaMove = vec2(0.f);
}
