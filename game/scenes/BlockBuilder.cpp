/*
 * Turns a scene's blocks and garage placements into building lots, trees and lamp posts, then into
 * chunked geometry. Plan does the layout and touches no mesh; Build runs Plan, draws colours and
 * tree sizes from a second generator, and returns the plan. Garages are planned first because the
 * building lots must keep clear of them. The random draws are seeded from the layout, so their
 * order is part of the result: an added or removed draw changes what follows it.
 */
#include "scenes/BlockBuilder.h"

#include <algorithm>
#include <cmath>

#include "cameras/CameraViewBlockers.h"
#include "scenes/PolygonTools.h"
#include "scenes/RoadMeshBuilder.h"

using engine::MeshBuilder;
using engine::vec2;
using engine::vec3;
using engine::vec4;

namespace {
constexpr float kPavementY = RoadMeshBuilder::kKerbHeight;
constexpr float kWindowPitch = 3.2f;  // metres per facade texture cell

float Uniform(std::mt19937& rng, float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }

vec3 At(const vec2& p, float y) { return {p.x, y, p.y}; }

// A quarter turn in the x-z plane: (1, 0) becomes (0, 1). Along a counter-clockwise outline this
// points into the block, which the lots and the kerb offsets rely on.
vec2 Left(const vec2& d) { return {-d.y, d.x}; }

// How far the outline reaches inwards from side i.
float Thickness(const std::vector<vec2>& poly, size_t i) {
  // Takes the corner farthest from the side's line, measured at right angles: a long side of a 40
  // by 20 m rectangle gives 20.
  const vec2 a = poly[i], d = glm::normalize(poly[(i + 1) % poly.size()] - a);
  float t = 0.f;
  for (const vec2& v : poly) t = std::max(t, glm::dot(v - a, Left(d)));
  return t;
}
}  // namespace

BlockContents BlockBuilder::Plan(const SceneLayout& layout, const RoadGraph& graph,
                                 const std::vector<GaragePlacement>& garages) {
  BlockContents out;
  for (const GaragePlacement& g : garages) out.garages.push_back(GarageLot(graph, g));
  for (const RoadBlock& block : graph.blocks()) {
    // Each block has its own generator, so a different number of draws in one block leaves the
    // other blocks as they were.
    std::mt19937 rng(layout.seed * 7919u + static_cast<unsigned>(block.id) * 104729u);
    PlanBlock(layout, graph, block, out.garages, rng, out);
    PlanStreetFurniture(block, out);
  }
  return out;
}

BlockContents BlockBuilder::Build(const SceneLayout& layout, const RoadGraph& graph,
                                  const std::vector<GaragePlacement>& garages, ChunkedMeshes& meshes) {
  BlockContents plan = Plan(layout, graph, garages);
  std::mt19937 rng(layout.seed);
  const auto& palette = layout.buildings.palette;
  for (const BuildingLot& lot : plan.buildings) {
    // An empty palette gives light grey and uses no draw. The 1 added to alpha keeps the
    // brightness factor from making the wall translucent.
    const vec4 color = palette.empty() ? vec4(0.8f) : palette[rng() % palette.size()];
    AddBuilding(lot, color * Uniform(rng, 0.85f, 1.05f) + vec4(0, 0, 0, 1), meshes);
  }
  for (const vec3& t : plan.trees) AddTree(t, Uniform(rng, 0.8f, 1.25f), meshes);
  for (const StreetLamp& lamp : plan.lampPosts) AddLampPost(lamp.foot, lamp.arm, meshes);
  for (const BuildingLot& g : plan.garages) AddGarage(g, meshes);
  // Lawns of the yards behind the buildings.
  for (const RoadBlock& block : graph.blocks()) {
    // The building line lies at most 4 m in and lots are at most lotDepth deep, so the lawn starts
    // behind them. Small blocks have no yard left and are skipped.
    const auto yard = PolygonTools::Inset(block.kerb, 4.f + layout.buildings.lotDepth);
    if (yard.empty()) continue;
    MeshBuilder& b = meshes.At(At(PolygonTools::Centroid(yard), 0.f), SceneSurface::Props);
    b.SetColor({0.36f, 0.55f, 0.27f, 1.f}).AddExtrudedFootprintY(yard, kPavementY, kPavementY + 0.03f);
  }
  return plan;
}

float BlockBuilder::HeightFor(const SceneLayout& layout, const vec2& where, std::mt19937& rng) {
  const BuildingStyle& s = layout.buildings;
  // 1 at the scene's origin, falling to 0 at downtownRadius and beyond; the max avoids a division
  // by zero.
  const float t = std::clamp(1.f - glm::length(where) / std::max(1.f, s.downtownRadius), 0.f, 1.f);
  // Squaring t gathers the tall buildings near the centre: with a lift of 3, halfway out (t = 0.5)
  // the factor is 1.5, against 3 at the origin.
  const float base = Uniform(rng, s.minHeight, s.maxHeight) * (1.f + (s.downtownLift - 1.f) * t * t);
  // A base of 20 m is 6.25 cells, rounded to 6, so the height is 19.2 + 0.6 = 19.8 m.
  return std::round(base / kWindowPitch) * kWindowPitch + 0.6f;  // whole floors plus a parapet
}

// Corners 0 and 1 are the street side and the other two lie depth metres to the left of dir;
// AddGarage relies on this order to place its door. dir must be a unit vector.
BuildingLot BlockBuilder::MakeLot(const vec2& a, const vec2& dir, float from, float to, float depth, float height) {
  BuildingLot lot;
  const vec2 p0 = a + dir * from, p1 = a + dir * to, in = Left(dir) * depth;
  lot.footprint = {p0, p1, p1 + in, p0 + in};
  lot.center = At(PolygonTools::Centroid(lot.footprint), 0.f);
  lot.along = vec3(dir.x, 0.f, dir.y);
  lot.width = to - from;
  lot.depth = depth;
  lot.height = height;
  return lot;
}

// Buildings stand along each side of the building line; a side leaves its far corner to the
// next side's first building, so corners are filled once.
void BlockBuilder::PlanBlock(const SceneLayout& layout, const RoadGraph& graph, const RoadBlock& block,
                             const std::vector<BuildingLot>& garages, std::mt19937& rng, BlockContents& out) {
  float pavement = 4.f;
  // The narrowest pavement around the block sets the inset for all its sides, kept within 1 to 4
  // m.
  for (int e : block.edges) pavement = std::min(pavement, graph.edge(e).sidewalkWidth);
  const std::vector<vec2> line = PolygonTools::Inset(block.kerb, std::max(pavement, 1.f));
  if (line.empty()) return;
  const size_t n = line.size();
  std::vector<float> depth(n);
  // Half the thickness less 1 m leaves a 2 m gap between opposite rows: a block 30 m thick allows
  // 14 m on each side.
  for (size_t i = 0; i < n; ++i) depth[i] = std::min(layout.buildings.lotDepth, Thickness(line, i) * 0.5f - 1.f);
  for (size_t i = 0; i < n; ++i) {
    // A side too shallow for buildings stays empty; the span below uses the same 5 m limit, so no
    // corner is reserved for such a side.
    if (depth[i] < 5.f) continue;
    const vec2 a = line[i], d = glm::normalize(line[(i + 1) % n] - a);
    const float next = depth[(i + 1) % n];
    // An 80 m side whose neighbour is 14 m deep keeps 66 m; with a lotWidth of 20 that rounds to 3
    // lots.
    const float span = glm::length(line[(i + 1) % n] - a) - (next >= 5.f ? next : 0.f);
    const int lots = std::max(1, static_cast<int>(std::round(span / layout.buildings.lotWidth)));
    std::vector<float> cuts{0.f};
    // Running totals of random weights. Dividing by the last one below makes the lots uneven in
    // width but exactly as long together as the span.
    for (int k = 0; k < lots; ++k) cuts.push_back(cuts.back() + Uniform(rng, 0.7f, 1.3f));
    for (int k = 0; k < lots; ++k) {
      // Half a metre off each side of an inner cut leaves 1 m between neighbours, while the row's
      // two ends stay flush.
      const float from = span * cuts[k] / cuts.back() + (k == 0 ? 0.f : 0.5f);
      const float to = span * cuts[k + 1] / cuts.back() - (k == lots - 1 ? 0.f : 0.5f);
      // Drawn for every lot, and the depth and height draws follow even if it stays empty, so
      // changing fillChance does not alter the other lots' sizes.
      const bool filled = Uniform(rng, 0.f, 1.f) <= layout.buildings.fillChance;
      // The first lot fills the corner that the previous side left free, so it takes the full
      // depth.
      const float lotDepth = k == 0 ? depth[i] : depth[i] * Uniform(rng, 0.7f, 1.f);
      BuildingLot lot = MakeLot(a, d, from, to, lotDepth, HeightFor(layout, a + d * from, rng));
      lot.block = block.id;
      const bool nearGarage = std::any_of(garages.begin(), garages.end(), [&](const BuildingLot& g) {
        // Compares centre distance with half of both widths plus 2 m: a 14 m garage and a 20 m lot
        // need 19 m.
        return glm::length(vec2(g.center.x - lot.center.x, g.center.z - lot.center.z)) < 0.5f * (g.width + lot.width) + 2.f;
      });
      if (filled && !nearGarage && to - from > 4.f) out.buildings.push_back(lot);
    }
  }
}

// Street trees and lamp posts along the kerbs, clear of the junction corners.
void BlockBuilder::PlanStreetFurniture(const RoadBlock& block, BlockContents& out) {
  const std::vector<vec2>& kerb = block.kerb;
  for (size_t i = 0; i < kerb.size(); ++i) {
    const vec2 a = kerb[i], b = kerb[(i + 1) % kerb.size()];
    const float length = glm::length(b - a);
    const vec2 d = (b - a) / length, in = Left(d);
    // Trees stand every 24 m with a lamp midway: a 60 m side gets trees at 10 and 34 m and lamps
    // at 22 and 46 m. Sides of 20 m or less get nothing, which also keeps the undefined direction
    // of a zero-length side unused.
    for (float s = 10.f; s < length - 10.f; s += 24.f) {
      out.trees.push_back(At(a + d * s + in * 1.4f, kPavementY));
      const vec2 lamp = a + d * (s + 12.f) + in * 0.6f;
      if (s + 12.f < length - 10.f) {
        out.lampPosts.push_back({At(lamp, kPavementY), vec3(-in.x, 0.f, -in.y)});
      }
    }
  }
}

// The garage sits on the building line on the garage's right, its door to the road.
BuildingLot BlockBuilder::GarageLot(const RoadGraph& graph, const GaragePlacement& g) {
  const RoadEdge& e = graph.edge(g.edge);
  const float toLine = e.laneWidth * 0.5f + std::max(e.sidewalkWidth, 1.f);  // from the kerb-side lane
  const vec3 frontMiddle = g.position + g.roadside * toLine;
  // Running backwards puts MakeLot's inward side on the garage's right, away from the road.
  const vec2 dir(-g.forward.x, -g.forward.z);  // the door wall runs against the driving direction
  // Half of the 14 m front, so the door is centred on the garage's position.
  const vec2 start = vec2(frontMiddle.x, frontMiddle.z) - dir * 7.f;
  BuildingLot lot = MakeLot(start, dir, 0.f, 14.f, 12.f, 7.f);
  // The placement is at car start height; taking that off gives the ground.
  lot.center.y = g.position.y - SceneTableWriter::kCarStartHeight;
  return lot;
}

// Walls with the window texture tiled one cell per floor and bay; the roof and a low
// parapet take the plain corner of the texture so only the vertex colour shows.
void BlockBuilder::AddBuilding(const BuildingLot& lot, const vec4& color, ChunkedMeshes& meshes) {
  MeshBuilder& b = meshes.At(lot.center, SceneSurface::Facade);
  // The walls begin 10 cm below the pavement so no gap shows at their foot.
  const float y0 = kPavementY - 0.1f, y1 = kPavementY + lot.height;
  // Offsets the windows by 0 to 4 cells according to position, so similar neighbours look
  // different without using a random draw.
  const float shift = std::fmod(std::fabs(lot.center.x * 0.37f + lot.center.z * 0.61f), 4.f);
  b.SetColor(color);
  const auto& f = lot.footprint;
  for (size_t i = 0; i < f.size(); ++i) {
    const vec2 p0 = f[i], p1 = f[(i + 1) % f.size()];
    // Whole window columns only, at least one: a 20 m wall gets 6, slightly stretched.
    const float u1 = std::round(glm::length(p1 - p0) / kWindowPitch);
    b.AddQuad(At(p0, y0), At(p0, y1), At(p1, y1), At(p1, y0), {shift, 0.f}, {shift + std::max(1.f, u1), lot.height / kWindowPitch});
  }
  // The roof is a darker shade; 0.55 + 0.45 brings an alpha of 1 back to 1.
  b.SetColor(color * 0.55f + vec4(0, 0, 0, 0.45f));
  const vec3 c = At(PolygonTools::Centroid(f), y1);
  for (size_t i = 0; i < f.size(); ++i) {
    const vec2 p = f[i], q = f[(i + 1) % f.size()];
    // q comes before p so that the roof faces up.
    b.AddTriangle(c, At(q, y1), At(p, y1));
  }
  if (lot.height > 30.f) {  // roof plant on the towers
    MeshBuilder& props = meshes.At(lot.center, SceneSurface::Props);
    props.SetColor({0.55f, 0.56f, 0.58f, 1.f}).AddBox(c + vec3(0.f, 1.5f, 0.f), vec3(lot.width * 0.3f, 3.f, lot.depth * 0.3f));
  }
}

// At scale 1 the lower cone spans 1.6 to 4.8 m and the upper one 3.3 to 5.9 m, so they overlap.
// Blockers are added here and not in Plan, so planning alone registers none.
void BlockBuilder::AddTree(const vec3& foot, float scale, ChunkedMeshes& meshes) {
  MeshBuilder& b = meshes.At(foot, SceneSurface::Foliage);
  b.SetColor({0.40f, 0.28f, 0.18f, 1.f}).AddCylinderY(foot, 0.18f * scale, 2.2f * scale, 5);
  b.SetColor({0.22f, 0.44f, 0.18f, 1.f}).AddConeY(foot + vec3(0.f, 1.6f * scale, 0.f), 1.9f * scale, 3.2f * scale, 7);
  b.SetColor({0.28f, 0.52f, 0.22f, 1.f}).AddConeY(foot + vec3(0.f, 3.3f * scale, 0.f), 1.4f * scale, 2.6f * scale, 7);
  // The trunk, and the dense middle of the crown, hide the car from a camera behind them.
  CameraViewBlockers::Add({foot, 0.18f * scale, 1.6f * scale});
  // Narrower than the lower cone's 1.9 m, so the thin outer leaves do not count as blocking.
  CameraViewBlockers::Add({foot + vec3(0.f, 1.6f * scale, 0.f), 1.1f * scale, 3.6f * scale});
}

void BlockBuilder::AddLampPost(const vec3& foot, const vec3& arm, ChunkedMeshes& meshes) {
  MeshBuilder& b = meshes.At(foot, SceneSurface::Props);
  b.SetColor({0.25f, 0.27f, 0.30f, 1.f}).AddCylinderY(foot, 0.09f, 6.5f, 5);
  CameraViewBlockers::Add({foot, 0.09f, 6.5f});
  // The box takes sizes along the world axes, so the arm's reach is split over x and z: an arm
  // along x is 1.72 m by 0.12 m.
  b.AddBox(foot + arm * 0.8f + vec3(0.f, 6.45f, 0.f), vec3(std::fabs(arm.x) * 1.6f + 0.12f, 0.1f, std::fabs(arm.z) * 1.6f + 0.12f));
  b.SetColor({1.f, 0.93f, 0.7f, 1.f}).AddBox(foot + arm * 1.5f + vec3(0.f, 6.35f, 0.f), vec3(0.5f, 0.12f, 0.5f));
}

// A low workshop with a wide dark door facing the road and a red sign band above it.
void BlockBuilder::AddGarage(const BuildingLot& lot, ChunkedMeshes& meshes) {
  BuildingLot body = lot;
  AddBuilding(body, {0.72f, 0.73f, 0.76f, 1.f}, meshes);
  MeshBuilder& b = meshes.At(lot.center, SceneSurface::Props);
  const vec2 p0 = lot.footprint[0], p1 = lot.footprint[1];
  // 5 cm in front of the wall, so door and wall do not flicker in the same plane.
  const vec2 d = glm::normalize(p1 - p0), out = -Left(d) * 0.05f;
  // 2.5 m in from each end leaves a 9 m door in the 14 m front.
  const vec2 q0 = p0 + d * 2.5f + out, q1 = p1 - d * 2.5f + out;
  const float y = lot.center.y + kPavementY;
  b.SetColor({0.16f, 0.17f, 0.19f, 1.f}).AddQuad(At(q0, y), At(q0, y + 4.2f), At(q1, y + 4.2f), At(q1, y));
  // Adding out again puts the sign 10 cm off the wall, in front of the door's plane.
  b.SetColor({0.80f, 0.14f, 0.12f, 1.f})
      .AddQuad(At(q0 + out, y + 4.7f), At(q0 + out, y + 5.9f), At(q1 + out, y + 5.9f), At(q1 + out, y + 4.7f));
}
