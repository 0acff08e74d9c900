/*
 * Stores a road network as nodes and edges addressed by index, then derives junction kinds, clear
 * radii and enclosed blocks from it. Nodes are added first, then edges, which are checked and
 * clamped on entry; Finalize sorts and classifies every node and then traces the blocks. The lane
 * and strip queries work from the clear radii, so before Finalize they would run right to the node
 * centres. Everything angular is done in the x-z plane, with z taking the place of y.
 */
#include "scenes/RoadGraph.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Debug.h"

using engine::vec2;
using engine::vec3;

namespace {
vec2 Planar(const vec3& p) { return {p.x, p.z}; }

float AngleOf(const vec2& d) { return std::atan2(d.y, d.x); }

float Cross2(const vec2& a, const vec2& b) { return a.x * b.y - a.y * b.x; }

// Half-edge h = 2 * edge + side: side 0 runs from -> to, side 1 to -> from.
int HalfEdgeStart(const RoadEdge& e, int side) { return side == 0 ? e.from : e.to; }
int HalfEdgeEnd(const RoadEdge& e, int side) { return side == 0 ? e.to : e.from; }
}  // namespace

int RoadGraph::AddNode(const vec3& position) {
  RoadNode node;
  // The id is the index in the list. Nodes are never removed, so ids stay valid.
  node.id = static_cast<int>(nodes_.size());
  node.position = position;
  nodes_.push_back(node);
  return node.id;
}

int RoadGraph::AddEdge(int from, int to, int lanesPerDirection, float laneWidth, float sidewalkWidth,
                       std::string name) {
  const int count = static_cast<int>(nodes_.size());
  // Rejects bad ids before anything is changed, because the code below indexes nodes_ without a
  // check.
  if (from < 0 || to < 0 || from >= count || to >= count || from == to) {
    engine::Debug::LogError("RoadGraph: road " + std::to_string(from) + "-" + std::to_string(to) +
                            " joins unknown or equal nodes; road skipped");
    return -1;
  }
  // FindEdge identifies a road by its two nodes, so a second road between the same pair could not
  // be told apart.
  if (FindEdge(from, to) >= 0) {
    engine::Debug::LogError("RoadGraph: second road between nodes " + std::to_string(from) + " and " +
                            std::to_string(to) + "; road skipped");
    return -1;
  }
  RoadEdge edge;
  edge.id = static_cast<int>(edges_.size());
  edge.from = from;
  edge.to = to;
  // Out-of-range values are adjusted rather than refused: 6 lanes become 4 and a lane width of 2
  // becomes 2.5.
  edge.lanesPerDirection = std::clamp(lanesPerDirection, 1, 4);
  edge.laneWidth = std::clamp(laneWidth, 2.5f, 5.f);
  edge.sidewalkWidth = std::max(0.f, sidewalkWidth);
  edge.name = name.empty() ? "Road_" + std::to_string(edge.id) : std::move(name);
  edges_.push_back(edge);
  // Both ends list the edge, in order of insertion until Finalize sorts them by angle.
  nodes_[from].edges.push_back(edge.id);
  nodes_[to].edges.push_back(edge.id);
  return edge.id;
}

int RoadGraph::FindEdge(int a, int b) const {
  for (const RoadEdge& e : edges_) {
    if ((e.from == a && e.to == b) || (e.from == b && e.to == a)) return e.id;
  }
  return -1;
}

void RoadGraph::Finalize() {
  // Every node must be sorted before FindBlocks runs, because tracing steps from one road to its
  // neighbour in the sorted list. ClassifyNode needs the same order to measure gaps between
  // adjacent roads.
  for (RoadNode& node : nodes_) {
    SortNodeEdges(node);
    ClassifyNode(node);
  }
  FindBlocks();
}

void RoadGraph::SortNodeEdges(RoadNode& node) {
  std::sort(node.edges.begin(), node.edges.end(), [&](int a, int b) {
    // Both directions are taken outwards from this node, so an edge sorts differently at its two
    // ends. The other functions use the order as a cycle, so it does not matter which road comes
    // first.
    return AngleOf(Planar(Direction(a, node.id))) < AngleOf(Planar(Direction(b, node.id)));
  });
}

// Kind by the number of roads; the clear radius keeps the junction free of road strips: where
// two neighbouring roads meet at angle t, their kerbs cross half a width / tan(t / 2) out.
void RoadGraph::ClassifyNode(RoadNode& node) {
  const size_t n = node.edges.size();
  float widest = 0.f;
  for (int e : node.edges) widest = std::max(widest, edges_[e].halfWidth());
  node.clearRadius = 0.f;
  switch (n) {
    case 0: node.kind = JunctionKind::Isolated; return;
    case 1: node.kind = JunctionKind::DeadEnd; return;
    case 2: {
      // Both directions point away from the node, so roads in line give -1. The limit of -0.985
      // accepts a deviation of up to about 10 degrees.
      const float dot = engine::Vector3::Dot(Direction(node.edges[0], node.id), Direction(node.edges[1], node.id));
      node.kind = dot < -0.985f ? JunctionKind::Straight : JunctionKind::Bend;
      break;
    }
    case 3: node.kind = JunctionKind::TJunction; break;
    case 4: node.kind = JunctionKind::Crossroad; break;
    default: node.kind = JunctionKind::Complex; break;
  }
  // A joint in a straight road keeps radius 0, so the strips on both sides meet at the node
  // without a hole.
  if (node.kind == JunctionKind::Straight) return;
  float smallest = engine::Mathf::PI;
  for (size_t i = 0; i < n; ++i) {
    const float a = AngleOf(Planar(Direction(node.edges[i], node.id)));
    const float b = AngleOf(Planar(Direction(node.edges[(i + 1) % n], node.id)));
    float gap = b - a;
    // The step from the last road back to the first comes out negative. Roads at -90, 0 and 90
    // degrees give gaps of 90, 90 and -180 + 360 = 180, so the smallest is 90.
    if (gap <= 0.f) gap += 2.f * engine::Mathf::PI;
    smallest = std::min(smallest, gap);
  }
  // The lower limit of 0.3 keeps the tangent away from zero for very sharp angles. With a half
  // width of 7 and a gap of 60 degrees, the reach is 7 / tan(30) = 12.1.
  const float reach = widest / std::tan(std::clamp(smallest, 0.3f, engine::Mathf::PI) * 0.5f);
  // Never less than the widest half width, even for wide angles: at 120 degrees the reach of 4.0
  // is raised to 7. The upper limit stops sharp junctions from swallowing their roads.
  node.clearRadius = std::clamp(reach, widest, 3.f * widest);
}

// Traces every face of the planar road graph, keeping the face on the left; faces that turn
// counter-clockwise (positive area) are blocks, the one clockwise face is the outside.
void RoadGraph::FindBlocks() {
  blocks_.clear();
  // Each road is walked once in each direction, as it borders a face on either side. Marking the
  // half-edges makes every face come up once.
  std::vector<bool> used(edges_.size() * 2, false);
  for (size_t start = 0; start < used.size(); ++start) {
    if (used[start]) continue;
    std::vector<int> outlineNodes, outlineEdges;
    size_t h = start;
    float area = 0.f;
    // The walk ends when it returns to a used half-edge; the guard only caps the number of steps.
    for (size_t guard = 0; guard <= used.size() && !used[h]; ++guard) {
      used[h] = true;
      const RoadEdge& e = edges_[h / 2];
      const int side = static_cast<int>(h % 2);
      const int u = HalfEdgeStart(e, side), v = HalfEdgeEnd(e, side);
      outlineNodes.push_back(u);
      outlineEdges.push_back(e.id);
      area += Cross2(Planar(nodes_[u].position), Planar(nodes_[v].position)) * 0.5f;
      // At v, the next road clockwise from the one we came in on.
      const std::vector<int>& around = nodes_[v].edges;
      const auto back = std::find(around.begin(), around.end(), e.id) - around.begin();
      // The list runs counter-clockwise, so the entry before ours is the next one clockwise. With
      // roads [4, 7, 9] and arrival on 4, index (0 + 2) % 3 picks 9. At a dead end the only entry
      // is the same road, so the walk turns back along its other side.
      const int nextEdge = around[(back + around.size() - 1) % around.size()];
      h = static_cast<size_t>(nextEdge) * 2 + (edges_[nextEdge].from == v ? 0 : 1);
    }
    // Drops the outside face, whose area is negative, together with roads that enclose nothing
    // (area 0) and slivers of up to one square metre.
    if (area <= 1.f) continue;
    RoadBlock block;
    block.id = static_cast<int>(blocks_.size());
    block.nodes = std::move(outlineNodes);
    block.edges = std::move(outlineEdges);
    block.area = area;
    block.kerb = InsetOutline(block.nodes, block.edges);
    blocks_.push_back(std::move(block));
  }
}

// Each outline side moves inwards (to its left) by its road's half width; corners are where
// neighbouring moved sides cross, or the moved node itself where two sides are in line.
std::vector<vec2> RoadGraph::InsetOutline(const std::vector<int>& outline, const std::vector<int>& sides) const {
  const size_t n = outline.size();
  std::vector<vec2> origin(n), dir(n);
  for (size_t i = 0; i < n; ++i) {
    const vec2 a = Planar(nodes_[outline[i]].position), b = Planar(nodes_[outline[(i + 1) % n]].position);
    dir[i] = glm::normalize(b - a);
    const vec2 left(-dir[i].y, dir[i].x);
    // Each side uses its own road's half width, so a block between narrow and wide roads is inset
    // unevenly. Two lanes of 3.5 move a side by 7.
    origin[i] = a + left * edges_[sides[i]].halfWidth();
  }
  std::vector<vec2> kerb(n);
  for (size_t i = 0; i < n; ++i) {
    const size_t prev = (i + n - 1) % n;
    const float denom = Cross2(dir[prev], dir[i]);
    // Also true where the outline doubles back at a dead end, since opposite directions are
    // parallel too.
    if (std::fabs(denom) < 1e-3f) {
      kerb[i] = origin[i];
      continue;
    }
    // How far along the previous moved side, in metres, it meets the current one.
    const float t = Cross2(origin[i] - origin[prev], dir[i]) / denom;
    kerb[i] = origin[prev] + dir[prev] * t;
  }
  return kerb;
}

bool RoadGraph::IsConnected() const {
  if (nodes_.empty()) return true;
  std::vector<bool> seen(nodes_.size(), false);
  // Roads work in both directions, so reaching every node from node 0 proves that any node can
  // reach any other.
  std::vector<int> stack{0};
  seen[0] = true;
  while (!stack.empty()) {
    const int n = stack.back();
    stack.pop_back();
    for (int e : nodes_[n].edges) {
      const int other = OtherEnd(e, n);
      if (!seen[other]) {
        // Marked when pushed, not when popped, so a node enters the stack only once even in a
        // loop.
        seen[other] = true;
        stack.push_back(other);
      }
    }
  }
  return std::all_of(seen.begin(), seen.end(), [](bool s) { return s; });
}

int RoadGraph::CountJunctions(JunctionKind kind) const {
  return static_cast<int>(std::count_if(nodes_.begin(), nodes_.end(), [&](const RoadNode& n) { return n.kind == kind; }));
}

int RoadGraph::OtherEnd(int edgeId, int nodeId) const {
  const RoadEdge& e = edges_.at(edgeId);
  // Expects nodeId to be one of the edge's ends; for any other node it returns `from`.
  return e.from == nodeId ? e.to : e.from;
}

vec3 RoadGraph::Direction(int edgeId, int fromNode) const {
  const vec3 a = nodes_.at(fromNode).position, b = nodes_.at(OtherEnd(edgeId, fromNode)).position;
  // Height is dropped before normalising, so a sloping road still has a unit direction in the
  // plane.
  return engine::Vector3::Normalize(vec3(b.x - a.x, 0.f, b.z - a.z));
}

vec3 RoadGraph::StripStart(int edgeId, int fromNode) const {
  const RoadNode& n = nodes_.at(fromNode);
  return n.position + Direction(edgeId, fromNode) * n.clearRadius;
}

void RoadGraph::LaneCentre(int edgeId, int fromNode, int lane, vec3& start, vec3& end) const {
  const RoadEdge& e = edges_.at(edgeId);
  const vec3 dir = Direction(edgeId, fromNode);
  const vec3 right = engine::Vector3::Cross(engine::Vector3::up, dir);
  // Lanes outside the range fall back to the nearest existing one. Lane 1 at a width of 3.5 lies
  // 1.5 x 3.5 = 5.25 from the centre line.
  const float offset = (std::clamp(lane, 0, e.lanesPerDirection - 1) + 0.5f) * e.laneWidth;
  start = StripStart(edgeId, fromNode) + right * offset;
  // Uses the same `right` as the start; taking it from the far end would flip the side and make
  // the lane cross the road.
  end = StripStart(edgeId, OtherEnd(edgeId, fromNode)) + right * offset;
}

int RoadGraph::NearestNode(const vec3& point) const {
  int best = -1;
  float bestDistance = 0.f;
  for (const RoadNode& n : nodes_) {
    const float d = glm::length(Planar(n.position) - Planar(point));
    // The strict comparison lets the lower id win a tie.
    if (best < 0 || d < bestDistance) {
      best = n.id;
      bestDistance = d;
    }
  }
  return best;
}

void RoadGraph::Extent(vec2& min, vec2& max) const {
  min = vec2(0.f);
  max = vec2(0.f);
  if (nodes_.empty()) return;
  float widest = 0.f;
  // Half width plus one sidewalk, from centre line to outer edge: 7 + 4 widens the bounds by 11 on
  // each side. An empty graph returns zeros for both corners.
  for (const RoadEdge& e : edges_) widest = std::max(widest, e.halfWidth() + e.sidewalkWidth);
  min = max = Planar(nodes_[0].position);
  for (const RoadNode& n : nodes_) {
    min = glm::min(min, Planar(n.position));
    max = glm::max(max, Planar(n.position));
  }
  min -= vec2(widest);
  max += vec2(widest);
}
