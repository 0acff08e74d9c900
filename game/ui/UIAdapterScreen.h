#pragma once
// Stretches a full-width object (a backdrop) in x by a / (5/3) once, when it starts (1.2 on
// a 2:1 screen).
#include "engine/ui/AspectAdapter.h"

class UIAdapterScreen : public engine::AspectAdapter {
 public:
  UIAdapterScreen() : AspectAdapter(Mode::StretchWidth) {}
};
