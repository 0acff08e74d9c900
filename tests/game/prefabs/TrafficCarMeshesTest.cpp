// The traffic cars are built from the same blocks as the player cars, coarser: cheap enough
// to show many at once.
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "prefabs/traffic/TrafficCarMeshes.h"
#include "prefabs/traffic/TrafficCarModel.h"
#include "support/EngineTest.h"

namespace {
class TrafficCarMeshesTest : public vtest::EngineTest {};

TEST_F(TrafficCarMeshesTest, EachTrafficCarKeepsToItsTriangleAndDrawCallBudget) {
  for (const TrafficCarModel& model : TrafficCarModels::All()) {
    const auto body = TrafficCarMeshes::BodyMesh(model);
    const int triangles = body->triangleCount() + 4 * TrafficCarMeshes::WheelMesh(model.wheelRadius)->triangleCount();
    EXPECT_LE(triangles, 3000) << model.kind;
    EXPECT_EQ(body->subMeshCount(), 3) << model.kind << ": paint, trim and glass, lamps";
    // The body spans the car's size (the box collider), give or take its mirrors and lips.
    const engine::vec3 size = body->bounds().size();
    EXPECT_NEAR(size.z, model.size.z, 0.15f) << model.kind;
    EXPECT_NEAR(body->bounds().max().y, model.size.y, 0.1f) << model.kind;
    EXPECT_LT(size.x, model.size.x + 0.6f) << model.kind;
  }
}
}  // namespace
