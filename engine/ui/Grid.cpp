/*
 * Places child transforms in cells by writing their local positions. Reposition and LateUpdate
 * both lead to Layout, which collects and sorts the children, moves them and then raises
 * onReposition. Before Start a request is only remembered.
 */
#include "engine/ui/Grid.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollView.h"

namespace engine {

void Grid::Start() {
  started_ = true;
  Layout();
}

void Grid::Reposition() {
  if (!started_) {
    repositionNow = true;  // laid out when it starts
    return;
  }
  Layout();
}

void Grid::LateUpdate() {
  if (repositionNow) Layout();
}

std::vector<Transform*> Grid::GetChildList() {
  std::vector<Transform*> list;
  for (Transform* child : transform().children()) {
    if (hideInactive && !child->gameObject().activeSelf()) continue;
    list.push_back(child);
  }
  Sort(list);
  return list;
}

void Grid::Sort(std::vector<Transform*>& list) {
  // The stable sort keeps children that compare equal in tree order.
  auto by = [&](auto less) { std::stable_sort(list.begin(), list.end(), less); };
  switch (sorting) {
    case Sorting::Alphabetic: by([](const Transform* a, const Transform* b) { return a->gameObject().name() < b->gameObject().name(); }); break;
    case Sorting::Horizontal: by([](const Transform* a, const Transform* b) { return a->localPosition().x < b->localPosition().x; }); break;
    // y grows upwards, so the larger y comes first: top to bottom.
    case Sorting::Vertical: by([](const Transform* a, const Transform* b) { return a->localPosition().y > b->localPosition().y; }); break;
    case Sorting::Custom:
      if (compare) by([this](const Transform* a, const Transform* b) { return compare(*a, *b); });
      break;
    case Sorting::None: break;
  }
}

void Grid::Layout() {
  // Cleared first, so a listener of onReposition can set it again for a later LateUpdate.
  repositionNow = false;
  const std::vector<Transform*> list = GetChildList();
  for (size_t i = 0; i < list.size(); ++i) {
    const int n = static_cast<int>(i);
    const int along = maxPerLine > 0 ? n % maxPerLine : n;
    const int line = maxPerLine > 0 ? n / maxPerLine : 0;
    const int col = arrangement == Arrangement::Horizontal ? along : line;
    const int row = arrangement == Arrangement::Horizontal ? line : along;
    vec3 p = list[i]->localPosition();
    p.x = static_cast<float>(col) * cellWidth;
    p.y = -static_cast<float>(row) * cellHeight;
    list[i]->SetLocalPosition(p);
  }
  if (keepWithinPanel) {
    if (ScrollView* view = GetComponentInParent<ScrollView>()) view->RestrictWithinBounds(true);
  }
  onReposition.Raise();
}

}  // namespace engine
