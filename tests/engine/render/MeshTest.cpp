/*
 * Checks mesh data without a renderer: normals, bounds, change tracking, submeshes, the shapes
 * MeshBuilder makes, and the queries on Bounds. The rule that ties them together is winding: a
 * triangle listed clockwise as seen from outside has cross(b - a, c - a) pointing outwards.
 * Normals and every builder shape are held to it.
 */
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

using namespace engine;

TEST(MeshTest, RecalculatedNormalsPointToTheSideTheTrianglesAreClockwiseFrom) {
  Mesh m("Quad");
  // Clockwise as seen from -z (a camera at the origin looking at +z sees it from -z).
  m.SetVertices({{-1, -1, 5}, {-1, 1, 5}, {1, 1, 5}, {1, -1, 5}});
  // For the first triangle the edges are (0, 2, 0) and (2, 2, 0), whose cross product is (0, 0,
  // -4), so the normal is -z.
  m.SetTriangles({0, 1, 2, 0, 2, 3});
  m.RecalculateNormals();
  for (const vec3& n : m.normals()) EXPECT_NEAR(glm::distance(n, vec3(0, 0, -1)), 0.f, 1e-5f);
  EXPECT_NEAR(glm::distance(m.bounds().center, vec3(0, 0, 5)), 0.f, 1e-6f);
  // Bounds hold the full size, not half of it, and a flat quad has zero depth.
  EXPECT_NEAR(glm::distance(m.bounds().size, vec3(2, 2, 0)), 0.f, 1e-6f);
}

TEST(MeshTest, EditingStreamsMarksTheMeshChangedAndItsBoundsStale) {
  Mesh m;
  m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  auto before = m.version();
  // EditVertices hands out the stream for writing, so it has to raise the version and drop the old
  // bounds itself; the mesh cannot see the assignment that follows.
  m.EditVertices()[1] = vec3(10, 0, 0);
  EXPECT_GT(m.version(), before);
  EXPECT_NEAR(m.bounds().max().x, 10.f, 1e-6f);
}

TEST(MeshTest, BadTrianglesAndStreamsAreReported) {
  Debug::Capture capture;
  Mesh m("Broken");
  m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  // The fourth index cannot form a triangle: it is dropped and reported, and the mesh stays valid
  // with the first three.
  m.SetTriangles({0, 1, 2, 0});
  EXPECT_EQ(m.GetTriangles().size(), 3u);
  EXPECT_TRUE(capture.Contains("not a multiple of 3"));
  EXPECT_TRUE(m.Validate());
  // A stream of the wrong length is reported when Validate runs, which lets streams be set one
  // after another.
  m.SetUVs({{0, 0}});
  EXPECT_FALSE(m.Validate());
  EXPECT_TRUE(capture.Contains("Broken has 1 uvs for 3 vertices"));
}

TEST(MeshTest, SubmeshesKeepTheirOwnTriangles) {
  Mesh m;
  m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  m.SetTriangles({0, 1, 2}, 0);
  // Filling submesh 2 also creates an empty submesh 1, so the count is 3. triangles() joins them
  // all, and an index past the end gives an empty list.
  m.SetTriangles({1, 3, 2}, 2);
  EXPECT_EQ(m.subMeshCount(), 3);
  EXPECT_TRUE(m.GetTriangles(1).empty());
  EXPECT_EQ(m.triangleCount(), 2);
  EXPECT_EQ(m.triangles().size(), 6u);
  EXPECT_TRUE(m.GetTriangles(7).empty());
}

// Every builder shape must be closed the right way round: each triangle winds clockwise
// seen from outside, so its geometric normal agrees with its vertex normals and points
// away from the shape's centre.
TEST(MeshBuilderTest, EveryShapeFacesOutwardsWithMatchingNormals) {
  // The centre need not be exact: for a convex shape any point inside it gives the same answer.
  // The tower uses the mean of its footprint corners, (0.5, 0.25), at half its height.
  struct Shape { const char* name; std::function<void(MeshBuilder&)> add; vec3 centre; };
  const Shape shapes[] = {
      {"box", [](MeshBuilder& b) { b.AddBox(vec3(1, 2, 3), vec3(2, 1, 4)); }, {1, 2, 3}},
      {"wheel", [](MeshBuilder& b) { b.AddCylinderX(vec3(0, 0.4f, 1), 0.4f, 0.3f, 12); }, {0, 0.4f, 1}},
      {"pole", [](MeshBuilder& b) { b.AddCylinderY(vec3(0.f), 0.2f, 4.f, 8); }, {0, 2, 0}},
      {"cone", [](MeshBuilder& b) { b.AddConeY(vec3(0.f), 1.f, 2.f, 10); }, {0, 0.5f, 0}},
      {"sphere", [](MeshBuilder& b) { b.AddSphere(vec3(0, 1, 0), 1.f, 6, 10); }, {0, 1, 0}},
      {"body", [](MeshBuilder& b) {
         // Profile points are (y, z) pairs. Heights run from 0.3 to 1.4, hence the centre at y =
         // 0.85.
         b.AddExtrudedProfileX({{0.3f, -2}, {1, -2}, {1.4f, -0.5f}, {1.4f, 0.8f}, {0.9f, 2}, {0.3f, 2}}, 1.8f);
       }, {0, 0.85f, 0}},
      {"tower", [](MeshBuilder& b) { b.AddExtrudedFootprintY({{-5, -5}, {5, -5}, {6, 5}, {-4, 6}}, 0, 20); },
       {0.5f, 10, 0.25f}},
      {"turned box", [](MeshBuilder& b) {
         // The rightmost matrix applies first, so the box is stretched along y and then turned.
         b.SetTransform(glm::rotate(glm::mat4(1.f), 0.7f, vec3(0, 1, 0)) * glm::scale(glm::mat4(1.f), vec3(1, 2, 1)));
         b.AddBox(vec3(0.f), vec3(1.f));
       }, {0, 0, 0}},
  };
  for (const Shape& s : shapes) {
    MeshBuilder b;
    s.add(b);
    auto mesh = b.Build(s.name);
    // Stops at a mesh that fails validation, before its arrays are indexed below.
    ASSERT_TRUE(mesh->Validate()) << s.name;
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    const auto& t = mesh->GetTriangles();
    ASSERT_GT(t.size(), 0u) << s.name;
    for (size_t i = 0; i < t.size(); i += 3) {
      vec3 a = v[t[i]], bb = v[t[i + 1]], c = v[t[i + 2]];
      vec3 face = glm::cross(bb - a, c - a);
      if (glm::length(face) < 1e-5f) continue;  // the zero-area triangles at a sphere's poles
      vec3 mid = (a + bb + c) / 3.f;
      // Positive when the face normal points the same way as the line from the centre to the
      // triangle's middle.
      EXPECT_GT(glm::dot(face, mid - s.centre), 0.f) << s.name << " triangle " << i / 3 << " faces inwards";
      EXPECT_GT(glm::dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0.f) << s.name << " normals disagree";
    }
  }
}

TEST(MeshBuilderTest, MergeKeepsSubmeshesAndAppliesTransforms) {
  // SetSubmesh applies to what is added after it, so the large box is in submesh 0 and the small
  // one in submesh 1. Merge joins submeshes by index, which keeps the count at 2.
  auto part = MeshBuilder().AddBox(vec3(0.f), vec3(1.f)).SetSubmesh(1).AddBox(vec3(0, 1, 0), vec3(0.5f)).Build();
  glm::mat4 right = glm::translate(glm::mat4(1.f), vec3(10, 0, 0));
  auto merged = MeshBuilder::Merge({{part.get(), glm::mat4(1.f)}, {part.get(), right}});
  EXPECT_EQ(merged->subMeshCount(), 2);
  EXPECT_EQ(merged->vertexCount(), 2 * part->vertexCount());
  EXPECT_EQ(merged->GetTriangles(0).size(), 2 * part->GetTriangles(0).size());
  // The unit box reaches 0.5 from its middle, so the copy moved by 10 ends at 10.5.
  EXPECT_NEAR(merged->bounds().max().x, 10.5f, 1e-5f);
  EXPECT_NEAR(merged->bounds().min().x, -0.5f, 1e-5f);
}

TEST(BoundsTest, TransformedRayAndDistanceQueries) {
  Bounds b(vec3(0.f), vec3(2.f));
  Bounds turned = b.Transformed(glm::rotate(glm::mat4(1.f), Mathf::PI / 4.f, vec3(0, 1, 0)));
  // The new box encloses the turned one, so x grows to the square's diagonal, 2 x sqrt(2), while
  // y, the turning axis, stays 2.
  EXPECT_NEAR(turned.size.x, 2.f * std::sqrt(2.f), 1e-4f);
  EXPECT_NEAR(turned.size.y, 2.f, 1e-5f);
  float d = 0.f;
  EXPECT_TRUE(b.IntersectRay(Ray(vec3(0, 0, -10), vec3(0, 0, 1)), &d));
  // The ray starts at z = -10 and meets the near face at z = -1.
  EXPECT_NEAR(d, 9.f, 1e-5f);
  EXPECT_FALSE(b.IntersectRay(Ray(vec3(0, 5, -10), vec3(0, 0, 1))));
  // The nearest point is (1, 0, 0), 3 away, and the result is squared.
  EXPECT_NEAR(b.SqrDistance(vec3(4, 0, 0)), 9.f, 1e-5f);
  // This box spans x from 1 to 2 and only touches the face at x = 1, which counts as intersecting.
  EXPECT_TRUE(b.Intersects(Bounds(vec3(1.5f, 0, 0), vec3(1.f))));
  EXPECT_FALSE(b.Intersects(Bounds(vec3(3.f, 0, 0), vec3(1.f))));
}
