/*
 * Sizes and places a scroll indicator from one ratio, the window's width over the list's width.
 * Measure stores the ratio and the floor's length, and LateUpdate uses them to turn the list's
 * offset into the bar's. The ratio is taken in OnEnable alone, so a changed child count counts
 * from the next enabling.
 */
#include "ui/UIMyScrollViewBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

void UIMyScrollViewBar::OnEnable() { Measure(); }

void UIMyScrollViewBar::Measure() {
  engine::ScrollView* view = scrollView.get();
  engine::Sprite* bar = sprProgressBar.get();
  engine::Sprite* floor = sprFloor.get();
  if (!view || !bar || !floor) return;
  const engine::Panel* panel = view->GetComponent<engine::Panel>();
  scrollViewLength = panel ? panel->baseClipRegion.z : 0.f;
  float listLength = 0.f;
  if (const engine::Grid* g = grid.get()) listLength = g->cellWidth * static_cast<float>(g->transform().childCount());
  // A window of 400 on a list of 1000 gives 0.4. An empty list, or one that fits the window, gives
  // 1 and the bar fills the floor.
  progressBarToFloorRatio = listLength > 0.f ? std::clamp(scrollViewLength / listLength, 0.f, 1.f) : 1.f;
  progressBarFloorLength = floor->width();
  progressBarLength = progressBarToFloorRatio * progressBarFloorLength;
  bar->SetWidth(std::floor(progressBarLength));
}

void UIMyScrollViewBar::LateUpdate() {
  engine::ScrollView* view = scrollView.get();
  engine::Sprite* bar = sprProgressBar.get();
  if (!view || !bar || !sprFloor.get()) return;
  const float room = std::max(0.f, progressBarFloorLength - bar->width());
  engine::vec3 p = bar->transform().localPosition();
  // The view's x falls as the list scrolls on, hence the minus: at x = -300 and ratio 0.4 the bar
  // stands at 120. The clamp keeps it on the floor when the list is pulled past an end.
  p.x = std::clamp(progressBarToFloorRatio * -view->transform().localPosition().x, 0.f, room);
  bar->transform().SetLocalPosition(p);
}
