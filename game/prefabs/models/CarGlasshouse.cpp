/*
 * Builds the cabin that stands on the body as one smooth grid, lofted from the foot of the rear
 * slope to the foot of the windscreen. The stations are chosen first, then each gets a
 * cross-section whose foot follows the body's shoulders and whose height follows the roof line.
 * Colour and submesh are decided per cell from the same station list, so row i of the grid must
 * stay station i.
 */
#include "prefabs/models/CarGlasshouse.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "prefabs/models/CarBodyShape.h"
#include "prefabs/models/CarBodyStyle.h"
#include "prefabs/models/ModelMesh.h"

using engine::vec3;
using engine::vec4;

namespace {
const vec4 kGlass{0.09f, 0.12f, 0.16f, 1.f};
const vec4 kBlackTrim{0.03f, 0.03f, 0.035f, 1.f};
const vec4 kChrome{0.78f, 0.8f, 0.84f, 1.f};
// Seven points make half a row, hence six cells; a whole row has 13 points and 12 cells.
constexpr int kHalfColumns = 6;  // door top, side glass, roof rail, three across the roof
constexpr float kHeightShares[] = {0.f, 0.1f, 0.88f, 1.f};
constexpr float kRoofShares[] = {1.f, 0.6f, 0.25f, 0.f};

struct Context {
  const std::vector<float>* z;
  const CarBodyStyle* style;
  int paint, trim;
};

// Glass where the windows are; the pillars, the roof and the door tops painted.
ModelMesh::CellLook LookOf(int i, int j, const void* context) {
  const auto& c = *static_cast<const Context*>(context);
  const CarBodyStyle& s = *c.style;
  const float z = ((*c.z)[static_cast<size_t>(i)] + (*c.z)[static_cast<size_t>(i) + 1]) * 0.5f;
  // Cells right of the centre line fold back onto the left ones: 6 becomes 5 and 11 becomes 0.
  const int column = j < kHalfColumns ? j : 2 * kHalfColumns - 1 - j;
  const ModelMesh::CellLook paint{c.paint, vec4(1.f)}, glass{c.trim, kGlass};
  switch (column) {
    case 0: return s.chromeTrim ? ModelMesh::CellLook{c.trim, kChrome} : paint;
    case 1:
      // The middle of the cell decides, so the two stations 0.05 either side of the pillar bound a
      // black cell.
      if (std::fabs(z - s.bPillar) < 0.05f) return {c.trim, kBlackTrim};
      return z < s.sideGlassRear ? paint : glass;
    case 2: return paint;
    default: return (z > s.roofFront || (z < s.roofRear && z > s.rearGlassEnd)) ? glass : paint;
  }
}

std::vector<float> GlassStations(const CarBodyStyle& s) {
  std::vector<float> z;
  for (int i = 0; i <= 5; ++i) z.push_back(s.rearFoot + (s.roofRear - s.rearFoot) * static_cast<float>(i) / 5.f);
  for (int i = 1; i <= 3; ++i) z.push_back(s.roofRear + (s.roofFront - s.roofRear) * static_cast<float>(i) / 4.f);
  for (int i = 0; i <= 5; ++i) z.push_back(s.roofFront + (s.windscreenFoot - s.roofFront) * static_cast<float>(i) / 5.f);
  // The B pillar gets stations of its own, so it stands straight.
  if (s.bPillar > s.rearFoot + 0.1f && s.bPillar < s.windscreenFoot - 0.1f) {
    for (float d : {-0.05f, 0.05f}) z.push_back(s.bPillar + d);
  }
  // Stations on these edges let the change from glass to paint fall exactly there.
  for (float edge : {s.sideGlassRear, s.rearGlassEnd}) {
    if (edge > s.rearFoot && edge < s.roofRear) z.push_back(edge);
  }
  std::sort(z.begin(), z.end());
  // Needs the sorted order; stations closer than 1 cm merge into the rearmost, which avoids sliver
  // cells.
  z.erase(std::unique(z.begin(), z.end(), [](float a, float b) { return b - a < 0.01f; }), z.end());
  return z;
}
}  // namespace

// Slightly inboard of and below the shoulder, so the cabin's foot sinks into the body and leaves
// no gap.
float CarGlasshouse::BaseHalfWidth(const CarBodyShape& shape, float z) { return shape.TopEdgeAt(z) - 0.015f; }
float CarGlasshouse::BaseHeight(const CarBodyShape& shape, float z) { return shape.ShoulderAt(z) - 0.01f; }

float CarGlasshouse::RoofAt(const CarBodyShape& shape, float z) {
  const CarBodyStyle& s = shape.style();
  const float base = BaseHeight(shape, z);
  if (z >= s.windscreenFoot || z <= s.rearFoot) return base;
  if (z > s.roofFront) {
    const float t = (s.windscreenFoot - z) / (s.windscreenFoot - s.roofFront);
    // Rises faster at the foot than at the roof: halfway up, t = 0.5 gives 0.55 of the height.
    return base + (s.roofHeight - base) * t * (1.2f - 0.2f * t);
  }
  if (z < s.roofRear) {
    const float t = (z - s.rearFoot) / (s.roofRear - s.rearFoot);
    return base + (s.roofHeight - base) * t * (1.35f - 0.35f * t);
  }
  const float t = (z - s.roofRear) / std::max(s.roofFront - s.roofRear, 0.01f);
  // The 2 cm bulge is zero at both ends, so the roof meets the slopes without a step.
  return s.roofHeight + 0.02f * std::sin(engine::Mathf::PI * t);
}

void CarGlasshouse::Add(ModelMesh& m, const CarBodyShape& shape, int paint, int trim) {
  const CarBodyStyle& s = shape.style();
  const std::vector<float> stations = GlassStations(s);
  ModelMesh::Grid rows;
  for (float z : stations) {
    const float bw = BaseHalfWidth(shape, z), base = BaseHeight(shape, z), roof = RoofAt(shape, z);
    const float rise = std::max(s.roofHeight - base, 0.01f);
    // 0 at the feet, where the section collapses flat onto the base, and 1 along the roof, where
    // inset and crown are full.
    const float k = std::clamp((roof - base) / rise, 0.f, 1.f);
    const float rw = bw - s.roofInset * k, crown = 0.035f * k;
    std::vector<vec3> half;
    for (float h : kHeightShares) half.emplace_back(-(bw + (rw - bw) * h), base + (roof - base) * h, z);
    // Starts at 1 because the last height share already placed the roof's edge.
    for (size_t r = 1; r < std::size(kRoofShares); ++r) {
      const float u = kRoofShares[r], t = 1.f - u;
      half.emplace_back(-rw * u, roof + crown * t * (2.f - t), z);
    }
    std::vector<vec3> row(half);
    for (int p = static_cast<int>(half.size()) - 2; p >= 0; --p) row.emplace_back(-half[p].x, half[p].y, z);
    rows.push_back(std::move(row));
  }
  // Points at locals, so it is valid only until this call returns.
  const Context context{&stations, &s, paint, trim};
  m.SetPlanarUV(shape.width(), shape.length());
  m.AddSmoothGrid(rows, &LookOf, &context);
  m.ClearPlanarUV();
}
