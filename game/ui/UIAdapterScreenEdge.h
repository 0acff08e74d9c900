#pragma once
// A frame along the screen's edges: x stretched by a / (5/3) and y fitted as UIAdapterAnchor
// does, once, when it starts.
#include "engine/ui/WindowShapeAdapter.h"

class UIAdapterScreenEdge : public engine::WindowShapeAdapter {
 public:
  UIAdapterScreenEdge() : WindowShapeAdapter(Mode::StretchWidthFitHeight) {}
};
