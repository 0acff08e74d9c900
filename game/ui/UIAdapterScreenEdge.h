#pragma once
// A frame along the screen's edges: x stretched by a / (5/3) and y fitted as UIAdapterAnchor
// does, once, when it starts.
#include "engine/ui/AspectAdapter.h"

class UIAdapterScreenEdge : public engine::AspectAdapter {
 public:
  UIAdapterScreenEdge() : AspectAdapter(Mode::StretchWidthFitHeight) {}
};
