#pragma once
// A sprite whose width or height grows or shrinks smoothly to a new value (the performance
// bars of the car screens): SetWidth and SetHeight run a durationTime animation in whole
// units from the current size. Several may run at once; the last to write a frame wins.
#include "engine/core/Coroutine.h"
#include "engine/ui/Sprite.h"

class UISpriteDynamic : public engine::Sprite {
 public:
  using engine::Sprite::Sprite;
  float durationTime = 0.2f;  // seconds

  // Animated (the widget's own setters still set at once: Widget::SetWidth); on a sprite that
  // is switched off, which runs no routine, the size is set at once.
  void SetWidth(float _width);
  void SetHeight(float _height);
  // The routines, for callers that choose the origin.
  engine::Coroutine DynamicWidth(float _width, float originWidth);
  engine::Coroutine DynamicHeight(float _height, float originHeight);

 private:
  engine::Coroutine Dynamic(float target, float origin, bool width);
};
