// The wheels stay in their arches: seen from the side no pixel of a wheel shows outside its
// arch, and no part of the body lies where a wheel can go, at full bump, full droop and
// full lock, for every car; the models keep to their triangle and draw-call budgets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "prefabs/cars/CarModelTuning.h"
#include "prefabs/models/CarBodyShape.h"
#include "prefabs/models/CarBodyStyle.h"
#include "prefabs/models/CarModelBuilder.h"
#include "support/EngineTest.h"

namespace {
using engine::vec3;

struct WheelPose {
  vec3 centre;     // car frame
  float steerDeg;  // about the car's up axis
  bool left, front;
};

// Every place a wheel can be: three heights (droop, rest, bump) by three steer angles
// (full lock either way and straight) for the front wheels.
std::vector<std::vector<WheelPose>> PoseSets(const CarModelTuning& t) {
  std::vector<std::vector<WheelPose>> sets;
  const float lock = t.data.MaxSteerAngle;
  for (float travel : {-0.5f, 0.f, 0.5f}) {
    for (float steer : {-lock, 0.f, lock}) {
      std::vector<WheelPose> set;
      for (int i = 0; i < 4; ++i) {
        const bool left = i % 2 == 0, front = i < 2;
        const vec3 c((left ? -0.5f : 0.5f) * t.track, t.wheelRadius + travel * t.suspensionDistance,
                     (front ? 0.5f : -0.5f) * t.wheelbase);
        set.push_back({c, front ? steer : 0.f, left, front});
      }
      sets.push_back(set);
    }
  }
  return sets;
}

glm::mat4 PoseMatrix(const WheelPose& p) {
  return glm::translate(glm::mat4(1.f), p.centre) * glm::rotate(glm::mat4(1.f), glm::radians(p.steerDeg), vec3(0.f, 1.f, 0.f));
}

// An orthographic side view with a depth buffer: each pixel keeps the id of the nearest
// triangle (0 empty, 1 body, 2.. wheels).
class SideView {
 public:
  static constexpr float kPixel = 0.005f;  // m
  SideView(float zMin, float zMax, float yMin, float yMax, float viewerSide)
      : z0_(zMin), y0_(yMin), w_(static_cast<int>((zMax - zMin) / kPixel) + 1), h_(static_cast<int>((yMax - yMin) / kPixel) + 1),
        side_(viewerSide), depth_(static_cast<size_t>(w_ * h_), 1e9f), id_(static_cast<size_t>(w_ * h_), 0) {}

  void Draw(const engine::Mesh& mesh, const glm::mat4& m, int id) {
    const auto& v = mesh.vertices();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
      const auto& tri = mesh.GetTriangles(s);
      for (size_t i = 0; i + 2 < tri.size(); i += 3) {
        Triangle(vec3(m * engine::vec4(v[tri[i]], 1.f)), vec3(m * engine::vec4(v[tri[i + 1]], 1.f)),
                 vec3(m * engine::vec4(v[tri[i + 2]], 1.f)), id);
      }
    }
  }
  // Calls f(z, y, id) for every covered pixel centre.
  template <class F> void ForEachPixel(F f) const {
    for (int py = 0; py < h_; ++py) {
      for (int px = 0; px < w_; ++px) {
        const int id = id_[static_cast<size_t>(py * w_ + px)];
        if (id) f(z0_ + (px + 0.5f) * kPixel, y0_ + (py + 0.5f) * kPixel, id);
      }
    }
  }

 private:
  void Triangle(const vec3& a, const vec3& b, const vec3& c, int id) {
    // Screen: (z, y); depth: distance from the viewer on the side_ side of the car.
    const float ax = (a.z - z0_) / kPixel, ay = (a.y - y0_) / kPixel, bx = (b.z - z0_) / kPixel, by = (b.y - y0_) / kPixel;
    const float cx = (c.z - z0_) / kPixel, cy = (c.y - y0_) / kPixel;
    const float area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    if (std::fabs(area) < 1e-9f) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({ax, bx, cx})))),
              x1 = std::min(w_ - 1, static_cast<int>(std::ceil(std::max({ax, bx, cx}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({ay, by, cy})))),
              y1 = std::min(h_ - 1, static_cast<int>(std::ceil(std::max({ay, by, cy}))));
    const float da = side_ * 10.f - side_ * a.x, db = side_ * 10.f - side_ * b.x, dc = side_ * 10.f - side_ * c.x;
    for (int py = y0; py <= y1; ++py) {
      for (int px = x0; px <= x1; ++px) {
        const float x = px + 0.5f, y = py + 0.5f;
        const float wa = ((bx - x) * (cy - y) - (by - y) * (cx - x)) / area;
        const float wb = ((cx - x) * (ay - y) - (cy - y) * (ax - x)) / area;
        const float wc = 1.f - wa - wb;
        if (wa < 0.f || wb < 0.f || wc < 0.f) continue;
        const float d = wa * da + wb * db + wc * dc;
        const size_t k = static_cast<size_t>(py * w_ + px);
        if (d < depth_[k]) {
          depth_[k] = d;
          id_[k] = id;
        }
      }
    }
  }

  float z0_, y0_;
  int w_, h_;
  float side_;
  std::vector<float> depth_;
  std::vector<int> id_;
};

class CarWheelArchTest : public vtest::EngineTest {};

TEST_F(CarWheelArchTest, NoPixelOfAWheelShowsOutsideItsArchFromEitherSide) {
  for (int id = 1; id <= CarModelTuning::kModelCount; ++id) {
    const CarModelTuning& t = CarModelTuning::ForModel(id);
    const CarBodyStyle& s = CarBodyStyle::ForModel(id);
    const CarBodyShape shape(t, s);
    const auto body = CarModelBuilder::ExteriorMesh(t, s);
    const auto wheelLeft = CarModelBuilder::WheelMesh(t, s, true), wheelRight = CarModelBuilder::WheelMesh(t, s, false);
    for (const auto& poses : PoseSets(t)) {
      for (float viewer : {-1.f, 1.f}) {
        SideView view(-t.bodySize.z * 0.5f - 0.3f, t.bodySize.z * 0.5f + 0.3f, -0.3f, 2.5f, viewer);
        view.Draw(*body, glm::mat4(1.f), 1);
        for (size_t w = 0; w < poses.size(); ++w) view.Draw(poses[w].left ? *wheelLeft : *wheelRight, PoseMatrix(poses[w]), 2 + static_cast<int>(w));
        int outside = 0;
        view.ForEachPixel([&](float z, float y, int pixelId) {
          if (pixelId < 2) return;
          const WheelArch& arch = shape.arches()[poses[static_cast<size_t>(pixelId - 2)].front ? 0 : 1];
          const bool inside = z >= arch.rearEnd() - SideView::kPixel && z <= arch.frontEnd() + SideView::kPixel &&
                              y <= arch.EdgeAt(z, shape.SillAt(z)) + SideView::kPixel;
          if (!inside) ++outside;
        });
        EXPECT_EQ(outside, 0) << "car " << id << " viewed from " << (viewer < 0 ? "the left" : "the right") << ", steer "
                              << poses[0].steerDeg << ", wheel height " << poses[0].centre.y;
      }
    }
  }
}

// A body point lies in the room a wheel sweeps when the tyre, at some height of its travel
// and some steer angle up to full lock, contains it (grown by a margin a little larger
// than the spacing of the points sampled on each triangle).
bool InSweptRoom(const vec3& p, const WheelPose& rest, float radius, float halfWidth, float travel, float lockDeg) {
  constexpr float kMargin = 0.012f;
  const vec3 d = p - rest.centre;
  const float dy = std::max(0.f, std::fabs(d.y) - travel * 0.5f);
  const float r = radius + kMargin;
  if (dy >= r) return false;
  const float reachZ = std::sqrt(r * r - dy * dy);
  const int steps = lockDeg > 0.f ? 40 : 0;
  for (int k = 0; k <= steps; ++k) {
    const float a = glm::radians(steps ? -lockDeg + 2.f * lockDeg * k / steps : 0.f);
    const float lx = d.x * std::cos(a) + d.z * std::sin(a), lz = -d.x * std::sin(a) + d.z * std::cos(a);
    if (std::fabs(lx) <= halfWidth + kMargin && std::fabs(lz) <= reachZ) return true;
  }
  return false;
}

TEST_F(CarWheelArchTest, NoPartOfTheBodyLiesWhereAWheelCanGo) {
  constexpr float kSpacing = 0.01f;  // m between points sampled on a triangle
  for (int id = 1; id <= CarModelTuning::kModelCount; ++id) {
    const CarModelTuning& t = CarModelTuning::ForModel(id);
    const CarBodyStyle& s = CarBodyStyle::ForModel(id);
    const auto body = CarModelBuilder::ExteriorMesh(t, s);
    // The wheel itself stays within the tyre's radius and width that the rooms assume.
    const engine::Bounds wheel = CarModelBuilder::WheelMesh(t, s, true)->bounds();
    EXPECT_LE(wheel.max().x - wheel.min().x, s.tyreWidth + 1e-4f) << id;
    EXPECT_LE(std::max(wheel.max().y, wheel.max().z), t.wheelRadius + 1e-4f) << id;
    const std::vector<WheelPose> rest = PoseSets(t)[4];  // rest height, straight ahead
    const auto& v = body->vertices();
    int inside = 0;
    for (int sub = 0; sub < body->subMeshCount(); ++sub) {
      const auto& tri = body->GetTriangles(sub);
      for (size_t i = 0; i + 2 < tri.size(); i += 3) {
        const vec3 a = v[tri[i]], b = v[tri[i + 1]], c = v[tri[i + 2]];
        const float longest = std::max({glm::length(b - a), glm::length(c - b), glm::length(a - c)});
        const int n = std::max(1, static_cast<int>(std::ceil(longest / kSpacing)));
        for (const WheelPose& w : rest) {
          // Only triangles near this wheel need the close look.
          const vec3 lo = glm::min(a, glm::min(b, c)) - w.centre, hi = glm::max(a, glm::max(b, c)) - w.centre;
          const float reach = t.wheelRadius + s.tyreWidth + t.suspensionDistance;
          if (lo.x > reach || hi.x < -reach || lo.y > reach || hi.y < -reach || lo.z > reach || hi.z < -reach) continue;
          const float lock = w.front ? t.data.MaxSteerAngle : 0.f;
          for (int p = 0; p <= n; ++p) {
            for (int q = 0; p + q <= n; ++q) {
              const vec3 point = a + (b - a) * (static_cast<float>(p) / n) + (c - a) * (static_cast<float>(q) / n);
              if (InSweptRoom(point, w, t.wheelRadius, s.tyreWidth * 0.5f, t.suspensionDistance, lock)) ++inside;
            }
          }
        }
      }
    }
    EXPECT_EQ(inside, 0) << "car " << id << ": body points in a wheel's room";
  }
}

TEST_F(CarWheelArchTest, EachCarKeepsToItsTriangleAndDrawCallBudget) {
  for (int id = 1; id <= CarModelTuning::kModelCount; ++id) {
    const CarModelTuning& t = CarModelTuning::ForModel(id);
    const CarBodyStyle& s = CarBodyStyle::ForModel(id);
    const auto body = CarModelBuilder::ExteriorMesh(t, s);
    const int triangles = body->triangleCount() + 2 * CarModelBuilder::WheelMesh(t, s, true)->triangleCount() +
                          2 * CarModelBuilder::WheelMesh(t, s, false)->triangleCount();
    EXPECT_LE(triangles, 8000) << id;
    EXPECT_GT(triangles, 3000) << id << ": a real model, not a box";
    EXPECT_EQ(body->subMeshCount(), CarModelBuilder::kSubmeshCount) << id;
    for (int sub = 0; sub < body->subMeshCount(); ++sub) EXPECT_FALSE(body->GetTriangles(sub).empty()) << id << " submesh " << sub;
  }
}
}  // namespace
