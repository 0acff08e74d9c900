#include "prefabs/models/CarBodyMesh.h"

#include <algorithm>

#include "prefabs/models/CarBodyShape.h"
#include "prefabs/models/CarBodyStyle.h"
#include "prefabs/models/ModelMesh.h"

using engine::vec3;
using engine::vec4;

namespace {
const vec4 kLiner{0.05f, 0.05f, 0.055f, 1.f};
}  // namespace

void CarBodyMesh::AddShell(ModelMesh& m, const CarBodyShape& shape, int paint) {
  ModelMesh::Grid rows;
  for (float z : shape.Stations()) rows.push_back(shape.Section(z));
  m.SetSubmesh(paint).SetColor(vec4(1.f));
  m.SetPlanarUV(shape.width(), shape.length());
  m.AddSmoothGrid(rows);
  m.ClearPlanarUV();
}

// Each arch gets a liner under its edge from the side panel in to the inner wall, and the
// wall itself; both face the wheel.
void CarBodyMesh::AddWheelHouses(ModelMesh& m, const CarBodyShape& shape, int trim) {
  m.SetSubmesh(trim).SetColor(kLiner);
  for (const WheelArch& a : shape.arches()) {
    const std::vector<float> stations = a.Stations(shape.style().archSegments);
    for (float side : {-1.f, 1.f}) {
      ModelMesh::Grid liner;
      std::vector<vec3> wall;
      for (float z : stations) {
        const float y = a.EdgeAt(z, shape.SillAt(z));
        const float outer = shape.SideXAt(z, y);
        liner.push_back({vec3(side * a.innerX, y, z), vec3(side * outer, y, z)});
        wall.emplace_back(side * a.innerX, y, z);
      }
      // Rows run forward; the column runs outwards. On the left side that faces down into
      // the arch; the right side is the mirror image, so its columns run inwards instead.
      if (side > 0.f) {
        for (auto& row : liner) std::swap(row[0], row[1]);
      }
      m.AddFacetedGrid(liner);
      const float mid = (a.rearEnd() + a.frontEnd()) * 0.5f;
      const float low = shape.SillAt(mid);
      m.AddFlatPolygon(wall, vec3(side, 0.f, 0.f), vec3(side * a.innerX, (low + a.bumpCenterY) * 0.5f, mid));
    }
  }
}

// A flat floor at the sills, narrowed between the wheel houses' inner walls.
void CarBodyMesh::AddFloor(ModelMesh& m, const CarBodyShape& shape, int trim) {
  m.SetSubmesh(trim).SetColor(vec4(0.08f, 0.08f, 0.09f, 1.f));
  const std::vector<float> stations = shape.Stations();
  for (size_t i = 0; i + 1 < stations.size(); ++i) {
    const float z0 = stations[i], z1 = stations[i + 1], mid = (z0 + z1) * 0.5f;
    float half = std::min(shape.SideXAt(z0, shape.SillAt(z0)), shape.SideXAt(z1, shape.SillAt(z1)));
    for (const WheelArch& a : shape.arches()) {
      if (mid > a.rearEnd() && mid < a.frontEnd()) half = std::min(half, a.innerX);
    }
    const float y0 = shape.SillAt(z0) + 0.005f, y1 = shape.SillAt(z1) + 0.005f;
    // Facing down: seen from below, the corners run clockwise.
    m.AddFlatQuad(vec3(-half, y0, z0), vec3(half, y0, z0), vec3(half, y1, z1), vec3(-half, y1, z1));
  }
}

// The nose and the tail close the loft with its last sections, from the sill up.
void CarBodyMesh::AddEnds(ModelMesh& m, const CarBodyShape& shape, int paint) {
  m.SetSubmesh(paint).SetColor(vec4(1.f));
  m.SetPlanarUV(shape.width(), shape.length());
  const std::vector<float> stations = shape.Stations();
  for (float z : {stations.front(), stations.back()}) {
    const std::vector<vec3> ring = shape.Section(z);
    const float low = ring.front().y, high = shape.TopAt(z);
    m.AddFlatPolygon(ring, vec3(0.f, 0.f, z > 0.f ? 1.f : -1.f), vec3(0.f, low + (high - low) * 0.45f, z));
  }
  m.ClearPlanarUV();
}
