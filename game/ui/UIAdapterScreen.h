#pragma once
// Stretches a full-width object (a backdrop) in x by a / (5/3) once, when it starts (1.2 on
// a 2:1 screen).
#include "engine/ui/WindowShapeAdapter.h"

class UIAdapterScreen : public engine::WindowShapeAdapter {
 public:
  UIAdapterScreen() : WindowShapeAdapter(Mode::StretchWidth) {}
};
