// The small interface adapters: the aspect adapters on a 2:1 screen, the list panel that
// keeps its content undistorted, the scroll indicator under a horizontal list, and the
// map quad.
#include <gtest/gtest.h>

#include "engine/app/DeviceInfo.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UIFactory.h"
#include "support/GameTest.h"
#include "ui/LogoMain.h"
#include "ui/SubPanelPosition.h"
#include "ui/UIAdapterAnchor.h"
#include "ui/UIAdapterScreen.h"
#include "ui/UIAdapterScreenEdge.h"
#include "ui/UIMyScrollViewBar.h"

using engine::GameObject;
using engine::vec3;

namespace {
class ScreenAdaptersTest : public vtest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::SpriteAtlas::Shared().SetCacheFolder(saveFolder_ / "cache");
  }
  // The screen size is set before the root is built, so whatever is created under the root starts
  // with the size under test.
  GameObject& Root(int width, int height) {
    engine::DeviceInfo::SetScreenSize(width, height);
    return engine::UIFactory::Root("UIRoot");
  }
};
}  // namespace

TEST_F(ScreenAdaptersTest, ShapeAdaptersScaleForATwoToOneScreen) {
  GameObject& root = Root(960, 480);
  GameObject& anchor = GameObject::Create("Anchor", &root.transform());
  anchor.AddComponent<UIAdapterAnchor>();
  GameObject& screen = GameObject::Create("Screen", &root.transform());
  screen.AddComponent<UIAdapterScreen>();
  GameObject& edge = GameObject::Create("Edge", &root.transform());
  // Starting from 2 instead of 1 shows that the adapter multiplies the scale it finds: 2 x 1.2 =
  // 2.4 across and 2 x 0.8333 = 1.667 upwards.
  edge.transform().SetLocalScale(vec3(2.f));
  edge.AddComponent<UIAdapterScreenEdge>();
  RunFrames(1);
  const vec3 anchorScale = anchor.transform().localScale(), screenScale = screen.transform().localScale();
  const vec3 edgeScale = edge.transform().localScale();
  // The two factors in this test are inverses: 0.8333 is 1 / 1.2. The anchor shrinks on x and z,
  // while the screen adapter widens x and leaves y at 1.
  EXPECT_NEAR(anchorScale.x, 0.8333333f, 1e-4f);
  EXPECT_NEAR(anchorScale.z, 0.8333333f, 1e-4f);
  EXPECT_NEAR(screenScale.x, 1.2f, 1e-4f);
  EXPECT_FLOAT_EQ(screenScale.y, 1.f);
  EXPECT_NEAR(edgeScale.x, 2.4f, 1e-4f);
  EXPECT_NEAR(edgeScale.y, 2.f * 0.8333333f, 1e-4f);
  // A factor applied again each frame would turn 1.2 into 1.44 after one more frame, so a few
  // extra frames expose it.
  RunFrames(3);
  EXPECT_NEAR(screen.transform().localScale().x, 1.2f, 1e-4f) << "applied once, not every frame";
}

TEST_F(ScreenAdaptersTest, ListPanelTakesAnEvenScaleAndWidensItsWindow) {
  GameObject& root = Root(960, 480);
  GameObject& frame = GameObject::Create("Frame", &root.transform());
  frame.transform().SetLocalScale(vec3(1.2f, 1.f, 1.f));  // stretched like a full-width frame
  GameObject& list = GameObject::Create("List", &frame.transform());
  auto& panel = list.AddComponent<engine::Panel>();
  // The window is 600 wide and 100 high; z and w hold these two sizes and are the values read back
  // below.
  panel.SetClipRegion(engine::vec4(0.f, 0.f, 600.f, 100.f));
  GameObject& badge = GameObject::Create("Badge", &list.transform());
  auto& sub = list.AddComponent<SubPanelPosition>();
  sub.screenDirection = ScreenDirection::Horizontal;
  // Together with the 480 unit high screen this gives a factor of 480 / 240 = 2, which takes the
  // window's height from 100 to 200 while its width stays 600.
  sub.size = 240.f;
  sub.childs.emplace_back(&badge.transform());
  RunFrames(1);
  // The frame alone would give the list 1.2 across and 1 upwards, which distorts its content. The
  // list has to end with 1.2 on both axes and still hang under the same frame.
  EXPECT_NEAR(list.transform().lossyScale().x, 1.2f, 1e-4f);
  EXPECT_NEAR(list.transform().lossyScale().y, 1.2f, 1e-4f);
  EXPECT_EQ(list.transform().parent(), &frame.transform());
  EXPECT_NEAR(panel.baseClipRegion.z, 600.f, 1e-3f);
  EXPECT_NEAR(panel.baseClipRegion.w, 200.f, 1e-3f) << "480 units of screen over the designed 240";
  EXPECT_EQ(badge.transform().parent(), &list.transform());
  // The list is now 1.2 high on screen, so the badge can only measure 1 if its own scale makes up
  // for it, about 1 / 1.2 = 0.8333.
  EXPECT_NEAR(badge.transform().lossyScale().y, 1.f, 1e-4f) << "a listed child keeps its size on screen";
}

TEST_F(ScreenAdaptersTest, ScrollIndicatorShowsTheShareInViewAndFollowsTheList) {
  GameObject& root = Root(1280, 720);
  engine::ScrollView& view =
      engine::UIFactory::Scroller(root.transform(), "List", engine::vec2(0.f), engine::vec2(300.f, 80.f), true, 1);
  view.restrictWithinPanel = false;  // the test places the list itself
  auto& grid = GameObject::Create("Grid", &view.transform()).AddComponent<engine::Grid>();
  grid.cellWidth = 100.f;
  // Twelve cells of 100 make a content 1200 wide against a view of 300.
  for (int i = 0; i < 12; ++i) GameObject::Create("Cell", &grid.transform());
  engine::Sprite& floor = engine::UIFactory::Sliced(root.transform(), "Floor", "ScrollBar_bg", engine::vec2(0.f, -60.f),
                                                    engine::vec2(200.f, 10.f));
  engine::Sprite& bar = engine::UIFactory::Sliced(floor.transform(), "Bar", "ScrollBar_thumb", engine::vec2(0.f),
                                                  engine::vec2(10.f, 10.f));
  GameObject& indicatorObject = GameObject::Create("Indicator", &root.transform());
  // Kept off until all four references are set, so the component does not come on without them.
  // The ratio and bar width are read right after SetActive(true), with no frame run.
  indicatorObject.SetActive(false);
  auto& indicator = indicatorObject.AddComponent<UIMyScrollViewBar>();
  indicator.sprProgressBar = &bar;
  indicator.sprFloor = &floor;
  indicator.scrollView = &view;
  indicator.grid = &grid;
  indicatorObject.SetActive(true);
  EXPECT_FLOAT_EQ(indicator.progressBarToFloorRatio, 0.25f);  // 300 of 1200 units in view
  // A quarter of the 200 wide floor is 50.
  EXPECT_FLOAT_EQ(bar.width(), 50.f);
  struct Case {
    float listX, barX;
  };
  // At -200 the bar stands at 50, which is 200 x the 0.25 ratio. At -2000 it stops at 150, the
  // floor's 200 less the bar's own 50, and a list pulled the other way to 300 leaves it at 0.
  for (const Case& c : {Case{0.f, 0.f}, Case{-200.f, 50.f}, Case{-2000.f, 150.f}, Case{300.f, 0.f}}) {
    vec3 p = view.transform().localPosition();
    p.x = c.listX;
    view.transform().SetLocalPosition(p);
    RunFrames(1);
    EXPECT_NEAR(bar.transform().localPosition().x, c.barX, 1e-3f) << "list at " << c.listX;
  }
}

TEST_F(ScreenAdaptersTest, LogoMainBuildsOneQuadFacingBack) {
  GameObject& go = GameObject::Create("MapPicture");
  auto shared = engine::Mesh::Create("Shared");
  // The object is off while the mesh filter is added and the sizes are set, so the quad is built
  // with 40 and 20 when it is switched on.
  go.SetActive(false);
  go.AddComponent<engine::MeshFilter>(shared);
  auto& logo = go.AddComponent<LogoMain>();
  logo.length = 40.f;
  logo.width = 20.f;
  go.SetActive(true);
  const auto& mesh = go.GetComponent<engine::MeshFilter>()->sharedMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->name, "MiniMap");
  // Length runs along x and width along y, both centred on the origin: 40 gives -20 to 20 and 20
  // gives -10 to 10. The corners go round from the lower left.
  EXPECT_EQ(mesh->vertices(),
            (std::vector<vec3>{{-20.f, -10.f, 0.f}, {20.f, -10.f, 0.f}, {20.f, 10.f, 0.f}, {-20.f, 10.f, 0.f}}));
  // The order 0, 2, 1 turns the face towards negative z, which agrees with the normals checked
  // next; swapping two indices would make the face and its normal disagree.
  EXPECT_EQ(mesh->triangles(), (std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2}));
  EXPECT_EQ(mesh->normals()[2], vec3(0.f, 0.f, -1.f));
  EXPECT_EQ(mesh->uv()[2], engine::vec2(1.f, 1.f));
  // The filter was given this mesh, so a quad written into it in place would show up as vertices
  // here.
  EXPECT_EQ(shared->vertices().size(), 0u) << "a mesh shared with others is left alone";
}
