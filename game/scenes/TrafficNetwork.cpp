/*
 * Turns a road graph into the objects that traffic drives by. Build sets up the collision layers,
 * then visits each node that has roads: the roads become arms, and the arms yield leave paths,
 * entry triggers and, at crossroads and T-junctions, stop-line volumes with lamp posts. One arm
 * index k runs through all of these, so they pair up by position in the node's edge list. The path
 * registry is added after the last crossing, then the navigation mesh is built from the same
 * strips, and BuildSceneTraffic adds the car manager on top.
 */
#include "scenes/TrafficNetwork.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "frame/NameTables.h"
#include "prefabs/traffic/TrafficCarMeshes.h"
#include "scenes/RoadGraph.h"
#include "traffic/AICrossing.h"
#include "traffic/AICrossingDetectAIEnter.h"
#include "traffic/AIPathPoints.h"
#include "traffic/AICarManager.h"
#include "traffic/AIPaths.h"
#include "traffic/TrafficLight.h"
#include "traffic/TrafficLightsControl.h"

using namespace engine;

namespace {

// For dir (0, 0, 1) this gives (1, 0, 0). The result is a unit vector only while dir is a
// horizontal unit vector.
vec3 RightOf(const vec3& dir) { return Vector3::Cross(Vector3::up, dir); }

// One arm of a node: the road leaving it, with the frame of that direction.
struct Arm {
  int edge = 0;
  vec3 dir{0.f};     // unit, away from the node
  vec3 right{0.f};   // right of dir
  vec3 strip{0.f};   // where the road's own strip starts
  float halfWidth = 0.f;
  float length = 0.f;  // strip length to the other end
};

// The length runs from strip start to strip start, so the junction areas at both ends are left out
// of it.
Arm MakeArm(const RoadGraph& g, const RoadNode& node, int edge) {
  Arm a;
  a.edge = edge;
  a.dir = g.Direction(edge, node.id);
  a.right = RightOf(a.dir);
  a.strip = g.StripStart(edge, node.id);
  a.halfWidth = g.edge(edge).halfWidth();
  a.length = glm::length(g.StripStart(edge, g.OtherEnd(edge, node.id)) - a.strip);
  return a;
}

// Node 7 with arm 2 gives "AIPath_007_2".
std::string Numbered(const char* prefix, int a, int b) {
  char name[48];
  std::snprintf(name, sizeof name, "%s_%03d_%d", prefix, a, b);
  return name;
}

// The path leaving `node` along the arm, on the right-hand carriageway.
void BuildLeavePath(const RoadGraph& g, const RoadNode& node, const Arm& arm, int k, const TrafficNetworkSettings& s,
                    Transform& crossing) {
  const RoadEdge& e = g.edge(arm.edge);
  bool single = e.lanesPerDirection <= 1;
  // With a 3.5 m lane and a 1.75 m offset, a single-lane path lies 3.5 m right of the centre line,
  // and a car shifted 1.75 m to the left drives at 1.75 m, the middle of its lane. With more lanes
  // the path runs along the middle of the carriageway instead.
  float lateral = single ? e.laneWidth * 0.5f + s.laneOffset : e.halfWidth() * 0.5f;
  GameObject& go = GameObject::Create(Numbered("AIPath", node.id, k), &crossing);
  auto& path = go.AddComponent<AIPathPoints>();
  path.pathName = go.name();
  path.carLaneType = single ? CarLaneType::SingleLane : CarLaneType::DoubleLane;
  // Rounding up keeps the gaps at or below the spacing: 100 m at 8 m gives 13 gaps and 14 points,
  // about 7.7 m apart. The minimum of two points puts one at each end and keeps the division by
  // points - 1 valid on a very short arm.
  int points = std::max(2, static_cast<int>(std::ceil(arm.length / s.pointSpacing)) + 1);
  for (int i = 0; i < points; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(points - 1);
    path.AppendPoint(arm.strip + arm.dir * (arm.length * t) + arm.right * lateral);
  }
  path.correctDir();
  path.setPath();
}

// A trigger box across the arriving carriageway of the arm, `distance` m before the junction.
GameObject& ArrivingBox(const std::string& name, const Arm& arm, float distance, float depth, float height,
                        Transform* parent) {
  GameObject& go = GameObject::Create(name, parent);
  // On a short road the box moves closer to the junction: 26 m asked for on a 30 m arm becomes 18
  // m.
  float along = std::min(distance, arm.length * 0.6f);
  // The arm points away from the node, so arriving traffic, which keeps to its own right, is on
  // the arm's left; hence the minus sign. The box faces the junction, as the arriving cars do.
  vec3 centre = arm.strip + arm.dir * along - arm.right * (arm.halfWidth * 0.5f);
  go.transform().SetPositionAndRotation(centre, Quaternion::LookRotation(-arm.dir));
  go.SetLayer(TrafficNetwork::kVolumeLayer);
  auto& box = go.AddComponent<BoxCollider>();
  box.SetIsTrigger(true);
  // The 0.4 m taken off leaves 0.2 m free at the centre line and at the road edge. The centre is
  // raised by half the height so that the box stands on the road.
  box.SetSize(vec3(std::max(arm.halfWidth - 0.4f, 1.f), height, depth));
  box.SetCenter(vec3(0.f, height * 0.5f, 0.f));
  return go;
}

TrafficLight& BuildLight(const Arm& arm, int nodeId, int k, const TrafficNetworkSettings& s, Transform& junction) {
  GameObject& anchor = GameObject::Create(Numbered("StopLine", nodeId, k), &junction);
  float along = std::min(s.stopLineDistance, arm.length * 0.4f);
  anchor.transform().SetPosition(arm.strip + arm.dir * along - arm.right * (arm.halfWidth * 0.5f));
  GameObject& volume = ArrivingBox(Numbered("TrafficLight", nodeId, k), arm, s.stopLineDistance, s.stopLineDepth,
                                   2.f, &junction);
  volume.SetTag("TrafficLight");
  auto& light = volume.AddComponent<TrafficLight>();
  // The light refers to the separate stop-line anchor here, not to the trigger volume that carries
  // the component.
  light.thisCollider = &anchor;
  // The lamp post stands on the kerb to the right of the arriving traffic.
  GameObject& post = GameObject::Create(Numbered("LightPost", nodeId, k), &junction);
  post.transform().SetPositionAndRotation(arm.strip + arm.dir * 1.f - arm.right * (arm.halfWidth + 1.f),
                                          Quaternion::LookRotation(arm.dir));
  const char* names[3] = {"Red", "Yellow", "Green"};
  GameObject* lamps[3];
  // Red hangs at 4.2 m, yellow at 3.75 m and green at 3.3 m. The order of the names must match the
  // lamp indices assigned to the light below.
  for (int i = 0; i < 3; ++i) {
    lamps[i] = &GameObject::Create(names[i], &post.transform());
    lamps[i]->transform().SetLocalPosition(vec3(0.f, 4.2f - 0.45f * i, 0.f));
  }
  TrafficCarMeshes::DressLightPost(post, lamps);
  light.lightRed = lamps[0];
  light.lightYellow = lamps[1];
  light.lightGreen = lamps[2];
  return light;
}

void BuildLights(const RoadNode& node, const std::vector<Arm>& arms, const TrafficNetworkSettings& s,
                 Transform& root, TrafficNetworkReport& report) {
  bool cross = node.kind == JunctionKind::Crossroad, three = node.kind == JunctionKind::TJunction;
  // Bends and dead ends get no lights, and the report then stays unchanged.
  if (!s.lights || !(cross || three)) return;
  GameObject& go = GameObject::Create(Numbered("TrafficLights", node.id, 0), &root);
  go.transform().SetPosition(node.position);
  auto& control = go.AddComponent<TrafficLightsControl>();
  control.trafficLightType = cross ? TrafficLightsControl::TrafficLightType::CrossWay
                                   : TrafficLightsControl::TrafficLightType::ThreeWay;
  for (size_t k = 0; k < arms.size(); ++k) {
    control.trafficLights.emplace_back(&BuildLight(arms[k], node.id, static_cast<int>(k), s, go.transform()));
  }
  // Neighbouring junctions start their cycles at different moments.
  control.time = std::fmod(static_cast<float>(node.id) * 13.f, control.CycleLength());
  (cross ? report.crossWays : report.threeWays) += 1;
}

void BuildCrossing(const RoadGraph& g, const RoadNode& node, const TrafficNetworkSettings& s, Transform& root,
                   TrafficNetworkReport& report) {
  GameObject& go = GameObject::Create(Numbered("Crossing", node.id, 0), &root);
  go.transform().SetPosition(node.position);
  auto& crossing = go.AddComponent<AICrossing>();
  std::vector<Arm> arms;
  // The order of node.edges decides every k below, so entry k and leave path k belong to the same
  // road.
  for (int e : node.edges) arms.push_back(MakeArm(g, node, e));
  for (size_t k = 0; k < arms.size(); ++k) BuildLeavePath(g, node, arms[k], static_cast<int>(k), s, go.transform());
  report.paths += static_cast<int>(arms.size());
  // A dead end has nowhere to send an arriving car but back: no entry, the car leaves the road there.
  if (arms.size() >= 2) {
    for (size_t k = 0; k < arms.size(); ++k) {
      GameObject& entry = ArrivingBox(Numbered("CrossingDetect", node.id, static_cast<int>(k)), arms[k],
                                      s.entryDistance, s.entryDepth, 3.f, &go.transform());
      entry.SetTag(TagManage::CrossingDetect);
      entry.AddComponent<AICrossingDetectAIEnter>();
    }
    report.entries += static_cast<int>(arms.size());
  }
  crossing.Setup();  // its children exist now (Awake may have run before they did)
  ++report.crossings;
  // The lights hang under the root and not under the crossing, so their volumes are not among the
  // crossing's own children.
  BuildLights(node, arms, s, root, report);
}

}  // namespace

// Each road gives one quad. Both ends use the direction seen from e.from, so the left and right
// corners stay paired and the quad does not twist.
NavMeshGeometry TrafficNetwork::RoadSurface(const RoadGraph& graph) {
  NavMeshGeometry geometry;
  for (const RoadEdge& e : graph.edges()) {
    vec3 a = graph.StripStart(e.id, e.from), b = graph.StripStart(e.id, e.to);
    vec3 side = RightOf(graph.Direction(e.id, e.from)) * e.halfWidth();
    geometry.AddQuad(a - side, a + side, b + side, b - side);
  }
  for (const RoadNode& node : graph.nodes()) {
    // A dead end, or a node without a clear radius, has no junction area to fill.
    if (node.edges.size() < 2 || node.clearRadius <= 0.f) continue;
    // The junction area: a fan from the node through the strip-start corners, counter-clockwise.
    std::vector<vec3> ring;
    // Each arm adds its right corner, then its left. With the roads in counter-clockwise order the
    // ring runs the same way round, and its triangles alternate between the mouth of a road and
    // the gap to the next one. Four roads give eight corners and eight triangles, the modulo
    // closing the last. Another edge order would make the fan overlap itself.
    for (int e : node.edges) {
      Arm arm = MakeArm(graph, node, e);
      ring.push_back(arm.strip + arm.right * arm.halfWidth);
      ring.push_back(arm.strip - arm.right * arm.halfWidth);
    }
    for (size_t i = 0; i < ring.size(); ++i) geometry.AddTriangle(node.position, ring[i], ring[(i + 1) % ring.size()]);
  }
  return geometry;
}

void TrafficNetwork::DefineVolumeLayer() {
  // A name that is already defined is kept, so this can run again for each scene built.
  if (LayerMask::LayerToName(kVolumeLayer).empty()) LayerMask::Define(kVolumeLayer, "TrafficVolume");
  // The last argument is true for 31 of the 32 layers, the volume layer itself included, and false
  // for the sensor layer, which switches that one pair back on even if it was ignored before.
  for (int layer = 0; layer < 32; ++layer) {
    Physics::IgnoreLayerCollision(kVolumeLayer, layer, layer != kSensorLayer);
  }
}

void TrafficNetwork::DefineSensorLayer() {
  Physics::IgnoreLayerCollision(kSensorLayer, kSensorLayer);
  Physics::IgnoreLayerCollision(kSensorLayer, LayerManage::Wall());
  Physics::IgnoreLayerCollision(kSensorLayer, LayerManage::Tree());
}

TrafficNetworkReport TrafficNetwork::Build(const RoadGraph& graph, const TrafficNetworkSettings& settings,
                                           Transform* parent) {
  TrafficNetworkReport report;
  DefineVolumeLayer();
  DefineSensorLayer();
  GameObject& root = GameObject::Create("AIPaths", parent);
  for (const RoadNode& node : graph.nodes()) {
    if (!node.edges.empty()) BuildCrossing(graph, node, settings, root.transform(), report);
  }
  // The registry last: it collects the crossings when it wakes.
  root.AddComponent<AIPaths>();
  // With the mesh switched off, the navigation fields of the report keep their zero and empty
  // defaults.
  if (settings.navMesh) {
    auto& surface = GameObject::Create("RoadNavMesh", parent).AddComponent<NavMeshSurface>();
    NavMeshBuildResult built = surface.Build(RoadSurface(graph));
    report.navPolygons = built.polygons;
    report.navBuildSeconds = built.seconds;
    report.navError = built.error;
  }
  return report;
}

AICarManager& TrafficNetwork::BuildSceneTraffic(const RoadGraph& graph, const TrafficNetworkSettings& settings,
                                                TrafficNetworkReport* report) {
  // The network comes before the manager, so the paths and crossings exist when the manager is
  // created. A failed navigation mesh is logged but does not stop the build.
  TrafficNetworkReport built = Build(graph, settings);
  if (!built.navError.empty()) Debug::LogError("TrafficNetwork: the road navigation mesh failed: " + built.navError);
  if (report) *report = built;
  return GameObject::Create("AICarManager").AddComponent<AICarManager>();
}
