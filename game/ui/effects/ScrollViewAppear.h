#pragma once
// Staggers the start of a list's rows: the rows in view (up to 7 from the first visible
// one) pop in after 0.15 s, 0.30 s, ...
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Grid;
class ScrollView;
}  // namespace engine


class ScrollViewAppear : public engine::Behaviour {
 public:
  static constexpr float kStep = 0.15f;
  static constexpr int kRows = 7;
  engine::Ref<engine::Grid> m_uiCrid;
  engine::Ref<engine::ScrollView> m_uiScrollView;
  float offsetY = 120.f;  // units from the clip window's centre to its first row
  void StartEffectScrollView();
};
