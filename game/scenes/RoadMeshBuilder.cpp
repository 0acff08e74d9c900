/*
 * Lays a road graph out as quads, ribbons and triangles in mesh builders picked by position and
 * surface. Build goes over edges, nodes and blocks in turn. Each edge gives a ribbon of asphalt
 * and hands its Marking builder on to the line and zebra code; nodes give the floors that fill the
 * space between strip ends, and blocks give kerb slabs. Nothing is kept between calls: results
 * live in the ChunkedMeshes passed in. Strips, floors and markings all measure from StripStart,
 * which is what makes their ends meet.
 */
#include "scenes/RoadMeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "scenes/PolygonTools.h"

using engine::MeshBuilder;
using engine::vec2;
using engine::vec3;
using engine::vec4;

namespace {
const vec4 kWhite{0.92f, 0.92f, 0.90f, 1.f};
const vec4 kYellow{0.95f, 0.76f, 0.18f, 1.f};
const vec4 kAsphalt{1.f, 1.f, 1.f, 1.f};

// Up cross dir is level and points right: dir (0, 0, 1) gives (1, 0, 0). It has unit length when
// dir is a level unit vector.
vec3 RightOf(const vec3& dir) { return engine::Vector3::Cross(engine::Vector3::up, dir); }

// Decides which road ends get a zebra and a stop line. AddJunction doesn't ask this; it goes by
// clear radius and number of roads.
bool IsJunction(const RoadNode& n) { return n.kind == JunctionKind::TJunction || n.kind == JunctionKind::Crossroad || n.kind == JunctionKind::Complex; }
}  // namespace

void RoadMeshBuilder::Build(const RoadGraph& graph, ChunkedMeshes& meshes) {
  for (const RoadEdge& e : graph.edges()) AddStrip(graph, e, meshes);
  for (const RoadNode& n : graph.nodes()) AddJunction(graph, n, meshes);
  for (const RoadBlock& block : graph.blocks()) {
    float y = 0.f;
    for (int n : block.nodes) y += graph.node(n).position.y;
    // A slab is level, so it sits at the mean height of the nodes round its block.
    AddKerbSlab(block, y / static_cast<float>(block.nodes.size()), meshes);
  }
}

void RoadMeshBuilder::AddFlatRect(MeshBuilder& b, const vec3& c, const vec3& dir, float hl, float hw) {
  const vec3 r = RightOf(dir);
  // Corners run back left, front left, front right, back right. dir must have unit length, since
  // hl and hw are metres along it and its right.
  b.AddQuad(c - dir * hl - r * hw, c + dir * hl - r * hw, c + dir * hl + r * hw, c - dir * hl + r * hw);
}

void RoadMeshBuilder::AddStrip(const RoadGraph& graph, const RoadEdge& e, ChunkedMeshes& meshes) {
  const vec3 start = graph.StripStart(e.id, e.from) + vec3(0.f, kRoadY, 0.f);
  const vec3 end = graph.StripStart(e.id, e.to) + vec3(0.f, kRoadY, 0.f);
  const vec3 dir = engine::Vector3::Normalize(end - start);
  const vec3 r = RightOf(dir) * e.halfWidth();
  const vec3 middle = (start + end) * 0.5f;
  MeshBuilder& asphalt = meshes.At(middle, SceneSurface::Asphalt);
  asphalt.SetColor(kAsphalt).AddRibbon({start - r, end - r}, {start + r, end + r}, 0.125f);
  AddMarkings(graph, e, meshes.At(middle, SceneSurface::Marking));
}

// The floor of a junction: the hull of the road ends meeting there.
void RoadMeshBuilder::AddJunction(const RoadGraph& graph, const RoadNode& node, ChunkedMeshes& meshes) {
  // A floor needs an area kept clear of strips and at least two roads to join.
  if (node.clearRadius <= 0.f || node.edges.size() < 2) return;
  std::vector<vec2> corners;
  for (int id : node.edges) {
    const RoadEdge& e = graph.edge(id);
    const vec3 s = graph.StripStart(id, node.id);
    const vec3 r = RightOf(graph.Direction(id, node.id)) * e.halfWidth();
    for (const vec3& p : {s + r, s - r}) corners.push_back({p.x, p.z});
  }
  // With the node itself among the points, the fan's centre can't fall outside the hull, so no
  // triangle folds over. If the node ends up as a hull corner, the triangles touching it merely
  // have no area.
  corners.push_back({node.position.x, node.position.z});
  const std::vector<vec2> hull = PolygonTools::ConvexHull(corners);
  const float y = node.position.y + kRoadY;
  const vec3 c(node.position.x, y, node.position.z);
  MeshBuilder& b = meshes.At(c, SceneSurface::Asphalt);
  b.SetColor(kAsphalt);
  for (size_t i = 0; i < hull.size(); ++i) {
    // The modulo joins the last hull point to the first and closes the fan.
    const vec2 p = hull[i], q = hull[(i + 1) % hull.size()];
    b.AddTriangle(c, vec3(q.x, y, q.y), vec3(p.x, y, p.y));  // clockwise seen from above
  }
}

void RoadMeshBuilder::AddMarkings(const RoadGraph& graph, const RoadEdge& e, MeshBuilder& b) {
  const vec3 lift(0.f, kRoadY + kMarkingLift, 0.f);
  const vec3 from = graph.StripStart(e.id, e.from) + lift, to = graph.StripStart(e.id, e.to) + lift;
  const bool crossA = IsJunction(graph.node(e.from)), crossB = IsJunction(graph.node(e.to));
  const vec3 dir = engine::Vector3::Normalize(to - from);
  // Lines stop short of the zebra crossings.
  const vec3 a = from + dir * (crossA ? 4.5f : 0.f), z = to - dir * (crossB ? 4.5f : 0.f);
  // The dot product goes negative once the two cut-backs overlap. With crossings at both ends a
  // strip of 10 m or less stops here and gets no markings at all, edge lines and zebras included.
  // It also keeps zero lengths out of AddLine, which divides by the length.
  if (glm::dot(z - a, dir) <= 1.f) return;
  b.SetColor(kYellow);
  if (e.lanesPerDirection >= 2) {
    AddLine(b, a, z, -0.18f, 0.14f, 0.f, 0.f);
    AddLine(b, a, z, 0.18f, 0.14f, 0.f, 0.f);
  } else {
    AddLine(b, a, z, 0.f, 0.14f, 3.f, 4.f);
  }
  b.SetColor(kWhite);
  for (int lane = 1; lane < e.lanesPerDirection; ++lane) {
    // Dividers lie whole lane widths from the centre line: two lanes of 3.5 m each way give one at
    // 3.5 m on either side.
    AddLine(b, a, z, lane * e.laneWidth, 0.13f, 3.f, 6.f);
    AddLine(b, a, z, -lane * e.laneWidth, 0.13f, 3.f, 6.f);
  }
  // Edge lines use the uncut ends, so they run on past the zebras.
  AddLine(b, from, to, e.halfWidth() - 0.35f, 0.16f, 0.f, 0.f);
  AddLine(b, from, to, -(e.halfWidth() - 0.35f), 0.16f, 0.f, 0.f);
  if (crossA) AddCrossing(graph, e, e.from, b);
  if (crossB) AddCrossing(graph, e, e.to, b);
}

// A line parallel to from-to at a sideways offset (right positive); dashed when dash > 0.
void RoadMeshBuilder::AddLine(MeshBuilder& b, const vec3& from, const vec3& to, float offset, float width, float dash,
                              float gap) {
  const float length = glm::length(to - from);
  const vec3 dir = (to - from) / length;
  const vec3 side = RightOf(dir) * offset;
  if (dash <= 0.f) {
    AddFlatRect(b, (from + to) * 0.5f + side, dir, length * 0.5f, width * 0.5f);
    return;
  }
  const float period = dash + gap;
  // n dashes need only n - 1 gaps, hence the added gap. For 50 m with dash 3 and gap 4, 54 / 7
  // gives 7 dashes covering 45 m, the lead is 2.5 m and the first dash is centred at 4 m.
  const int count = std::max(1, static_cast<int>(std::floor((length + gap) / period)));
  const float lead = (length - (count * period - gap)) * 0.5f;  // centres the dashes
  for (int i = 0; i < count; ++i) {
    const float at = lead + i * period + dash * 0.5f;
    AddFlatRect(b, from + dir * at + side, dir, dash * 0.5f, width * 0.5f);
  }
}

// Zebra stripes across the road where it meets a junction, and the stop line of the lanes
// driving into the junction (the right half seen from the road, drive on the right).
void RoadMeshBuilder::AddCrossing(const RoadGraph& graph, const RoadEdge& e, int atNode, MeshBuilder& b) {
  const vec3 mouth = graph.StripStart(e.id, atNode) + vec3(0.f, kRoadY + kMarkingLift, 0.f);
  const vec3 out = graph.Direction(e.id, atNode);  // away from the junction
  const vec3 across = RightOf(out);
  const float usable = e.halfWidth() - 0.6f;
  b.SetColor(kWhite);
  // Stripe centres stay 0.9 m inside the road's edges; a half width of 7 m gives 12, from -6.1 to
  // about 6. The 1e-3 keeps a last stripe that rounding would push just over the limit.
  for (float s = -usable + 0.3f; s <= usable - 0.3f + 1e-3f; s += 1.1f) {
    AddFlatRect(b, mouth + out * 2.f + across * s, out, 1.5f, 0.28f);
  }
  // Traffic heading into the junction drives towards -out; its right is -across.
  const vec3 stop = mouth + out * 4.1f - across * (e.halfWidth() * 0.5f);
  // The rectangle's long side lies along across here. For a half width of 7 m it covers 0.2 to 6.8
  // m from the centre line.
  AddFlatRect(b, stop, across, e.halfWidth() * 0.5f - 0.2f, 0.22f);
}

void RoadMeshBuilder::AddKerbSlab(const RoadBlock& block, float y, ChunkedMeshes& meshes) {
  // Outlines without an area, or with a tiny one, get no slab.
  if (block.kerb.size() < 3 || PolygonTools::Area(block.kerb) < 4.f) return;
  const vec2 c = PolygonTools::Centroid(block.kerb);
  MeshBuilder& b = meshes.At(vec3(c.x, y, c.y), SceneSurface::Sidewalk);
  // The sides start 5 cm below the block's height, so the slab's foot is sunk below road level.
  b.SetColor(vec4(1.f)).AddExtrudedFootprintY(block.kerb, y - 0.05f, y + kKerbHeight, 0.5f);
}
