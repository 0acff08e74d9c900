/*
 * Works out from the scroll position which grid row is the first in view, then starts the scale
 * effects of the rows from there on, one after another.
 */
#include "ui/effects/ScrollViewAppear.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "ui/effects/family/Scale.h"

void ScrollViewAppear::StartEffectScrollView() {
  engine::Grid* grid = m_uiCrid.get();
  engine::ScrollView* view = m_uiScrollView.get();
  if (!grid || !view || grid->cellHeight <= 0.f) return;
  grid->Reposition();
  const std::vector<engine::Transform*> rows = grid->GetChildList();
  const engine::Panel* panel = view->GetComponent<engine::Panel>();
  const float clipCentreY = panel ? panel->baseClipRegion.y + panel->clipOffset.y : 0.f;
  // Scrolling down makes the clip centre's y negative. With cells 100 high, offsetY 120 and a
  // centre at -340, (340 - 120) / 100 = 2.2, so row 2 comes first. At the top, a centre of 0 gives
  // -2, which is raised to 0.
  const int first = std::max(0, static_cast<int>(std::floor((-clipCentreY - offsetY) / grid->cellHeight)));
  for (int r = first, n = 0; r < static_cast<int>(rows.size()) && n < kRows; ++r, ++n) {
    // A row without the effect still uses up its turn, so the rows after it keep their delays.
    if (auto* e = rows[static_cast<size_t>(r)]->gameObject().GetComponent<SpecialEffectScale>())
      e->StartEffectAfter(kStep * static_cast<float>(n + 1));
  }
}
