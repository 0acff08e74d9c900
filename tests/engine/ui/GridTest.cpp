/*
 * Checks how a Grid sorts its children and places them in cells. Order() joins the child names in
 * the grid's own order, so one string shows the sorting, while local positions show the cell each
 * child got. One group is laid out first in rows and then in columns, and the second part relies
 * on the grid having started in the first.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/Grid.h"

using namespace engine;

namespace {
class GridTest : public vtest::UITest {};

std::string Order(Grid& grid) {
  std::string names;
  for (Transform* t : grid.GetChildList()) names += t->gameObject().name();
  return names;
}
}  // namespace

TEST_F(GridTest, CellsFillLinesInTheChosenOrderAndALayoutAskedBeforeTheStartWaitsForIt) {
  GameObject& root = Root();
  GameObject& box = UIFactory::Group(root.transform(), "Grid");
  Grid& grid = box.AddComponent<Grid>();
  grid.cellWidth = 50.f;
  grid.cellHeight = 20.f;
  grid.maxPerLine = 2;
  for (const char* name : {"c", "a", "d", "b"}) UIFactory::Group(box.transform(), name);
  // The inactive child must take no cell and not appear in Order().
  UIFactory::Group(box.transform(), "hidden").SetActive(false);
  grid.sorting = Grid::Sorting::Alphabetic;
  grid.Reposition();  // not started yet: it lays out when it starts
  EXPECT_EQ(box.transform().Find("d")->localPosition(), vec3(0.f));
  RunFrames(1);
  EXPECT_EQ(Order(grid), "abcd");
  EXPECT_EQ(box.transform().Find("b")->localPosition(), vec3(50.f, 0.f, 0.f));
  EXPECT_EQ(box.transform().Find("c")->localPosition(), vec3(0.f, -20.f, 0.f));
  EXPECT_EQ(box.transform().Find("d")->localPosition(), vec3(50.f, -20.f, 0.f));
  grid.arrangement = Grid::Arrangement::Vertical;
  grid.sorting = Grid::Sorting::Custom;
  // Greater-than sorts backwards, so d, c, b, a fill the cells.
  grid.compare = [](const Transform& x, const Transform& y) { return x.gameObject().name() > y.gameObject().name(); };
  grid.Reposition();
  EXPECT_EQ(Order(grid), "dcba");
  EXPECT_EQ(box.transform().Find("c")->localPosition(), vec3(0.f, -20.f, 0.f));  // down the first column
  EXPECT_EQ(box.transform().Find("b")->localPosition(), vec3(50.f, 0.f, 0.f));
}
