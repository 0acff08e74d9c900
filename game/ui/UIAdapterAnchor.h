#pragma once
// Fits a group laid out for the 5:3 reference screen into the window once, when it starts:
// all axes scale by (5/3) / a on a wider screen and a / (5/3) on a narrower one (a = width /
// height), so the group never grows past its design (0.8333 on 2:1).
#include "engine/ui/WindowShapeAdapter.h"

class UIAdapterAnchor : public engine::WindowShapeAdapter {
 public:
  UIAdapterAnchor() : WindowShapeAdapter(Mode::Fit) {}
};
