#pragma once
// The road network of a driving scene: junction nodes joined by straight road edges, and the
// blocks (the areas enclosed by roads) found from them. Scene building, lane paths for traffic,
// crossings, the mini map and the box points all read it.
//
// Conventions: positions in metres, y up; roads lie in the x-z plane. Traffic drives on the
// right: on an edge travelled from node a to node b, lane k (0 = next to the centre line) of
// that direction lies (k + 0.5) x laneWidth to the right of the centre line, where right is
// cross(up, direction).
#include <string>
#include <vector>

#include "engine/math/Mathf.h"

enum class JunctionKind {
  DeadEnd = 1,    // one road
  Bend = 2,       // two roads meeting at an angle
  Straight = 3,   // two roads in line (a joint in a long road)
  TJunction = 4,  // three roads
  Crossroad = 5,  // four roads
  Complex = 6,    // five or more
  Isolated = 7,   // no road (only in broken layouts)
};

struct RoadNode {
  int id = 0;                 // index in RoadGraph::nodes()
  engine::vec3 position{0.f};
  JunctionKind kind = JunctionKind::Isolated;
  std::vector<int> edges;     // incident edges, sorted by direction angle (counter-clockwise from +x)
  float clearRadius = 0.f;    // metres from the node to where the roads' own strips begin
};

struct RoadEdge {
  int id = 0;
  int from = 0, to = 0;       // node ids
  int lanesPerDirection = 1;  // 1..4
  float laneWidth = 3.5f;     // metres, 2.5..5
  float sidewalkWidth = 4.f;  // metres, 0 = no sidewalk
  std::string name;

  float halfWidth() const { return lanesPerDirection * laneWidth; }  // centre line to kerb
  float width() const { return 2.f * halfWidth(); }
};

// A piece of land enclosed by roads, outlined counter-clockwise seen from above.
struct RoadBlock {
  int id = 0;
  std::vector<int> nodes;           // outline nodes, in order
  std::vector<int> edges;           // edge i runs from nodes[i] to nodes[i + 1]
  std::vector<engine::vec2> kerb;   // outline moved inwards by each road's half width (x, z)
  float area = 0.f;                 // square metres of the node outline
};

class RoadGraph {
 public:
  int AddNode(const engine::vec3& position);
  // Returns the edge id, or -1 (logged) for an unknown node, a loop, or a duplicate edge.
  int AddEdge(int from, int to, int lanesPerDirection = 1, float laneWidth = 3.5f, float sidewalkWidth = 4.f,
              std::string name = {});
  // The id of the road between nodes a and b (either way round), or -1 when there is none.
  int FindEdge(int a, int b) const;
  // Sorts each node's roads, sets junction kinds and clear radii, and finds the blocks.
  // Call after the last AddEdge; the queries below need it.
  void Finalize();

  const std::vector<RoadNode>& nodes() const { return nodes_; }
  const std::vector<RoadEdge>& edges() const { return edges_; }
  const std::vector<RoadBlock>& blocks() const { return blocks_; }
  const RoadNode& node(int id) const { return nodes_.at(id); }
  const RoadEdge& edge(int id) const { return edges_.at(id); }

  // True when every node can be reached from every other one (an empty graph is connected).
  bool IsConnected() const;
  int CountJunctions(JunctionKind kind) const;
  int OtherEnd(int edgeId, int nodeId) const;
  // Unit direction of travel from `fromNode` along the edge, in the x-z plane.
  engine::vec3 Direction(int edgeId, int fromNode) const;
  // Where the edge's own strip starts and ends (its ends moved out of the junctions).
  engine::vec3 StripStart(int edgeId, int fromNode) const;
  // Centre line of lane `lane` (0 = inner) for travel from `fromNode`: start and end point
  // on the edge's strip, lying to the right of the road's centre line.
  void LaneCentre(int edgeId, int fromNode, int lane, engine::vec3& start, engine::vec3& end) const;
  // The node nearest to a point (planar distance), -1 for an empty graph.
  int NearestNode(const engine::vec3& point) const;
  // Bounds of all nodes widened by the widest road, in x-z: min and max corners.
  void Extent(engine::vec2& min, engine::vec2& max) const;

 private:
  void SortNodeEdges(RoadNode& node);
  void ClassifyNode(RoadNode& node);
  void FindBlocks();
  std::vector<engine::vec2> InsetOutline(const std::vector<int>& nodes, const std::vector<int>& edges) const;

  std::vector<RoadNode> nodes_;
  std::vector<RoadEdge> edges_;
  std::vector<RoadBlock> blocks_;
};
