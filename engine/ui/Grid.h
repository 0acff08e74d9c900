#pragma once
// Lays out its children in cells: along a row (Horizontal) or a column (Vertical), wrapping
// after maxPerLine cells (0: one line), the first cell's centre at the grid's origin and
// later ones to the right and down. The order comes from sorting: as they are in the
// tree, by name, by their current x or y, or by a comparison of the caller's; subclasses
// may sort in their own way. Inactive children take no cell when hideInactive.
//
// Reposition() lays out at once when the grid has started, else at its start; setting
// repositionNow lays out after this frame's updates. Inside a scroll view,
// keepWithinPanel brings the content back into the window afterwards.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class Transform;

class Grid : public Behaviour {
 public:
  enum class Arrangement { Horizontal, Vertical };
  enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };

  Arrangement arrangement = Arrangement::Horizontal;
  float cellWidth = 100.f, cellHeight = 100.f;  // units
  int maxPerLine = 0;
  Sorting sorting = Sorting::None;
  std::function<bool(const Transform& a, const Transform& b)> compare;  // for Custom
  bool hideInactive = true;
  bool keepWithinPanel = false;
  bool repositionNow = false;
  Event<> onReposition;

  void Reposition();
  // The children that take cells, in cell order.
  std::vector<Transform*> GetChildList();

  void Start() override;
  void LateUpdate() override;

 protected:
  virtual void Sort(std::vector<Transform*>& children);

 private:
  void Layout();
  bool started_ = false;
};

}  // namespace engine
