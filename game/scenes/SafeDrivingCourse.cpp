/*
 * Sets up the SafeDriving course along a route of graph nodes. Stations resamples the route's
 * centre line at a chosen spacing, and the gates, the traffic paths, the start and the finish are
 * all offsets from such stations, positive to the right of travel. Build creates the entity first,
 * since the gate and traffic steps fill in its references and its driving line. That line is
 * appended to in driving order: gates first, then a point beyond the finish.
 */
#include "scenes/SafeDrivingCourse.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "frame/NameTables.h"
#include "minigames/EntitySafeDriving.h"
#include "minigames/FinishCheck.h"
#include "minigames/TrialPlayerPathPionts.h"
#include "scenes/RoadGraph.h"
#include "scenes/SmallGameCourseKit.h"
#include "traffic/AIPathPoints.h"
#include "traffic/AISafeDriving.h"

using engine::GameObject;
using engine::vec3;

namespace {
vec3 RightOf(const vec3& forward) { return engine::Vector3::Cross(engine::Vector3::up, forward); }
float YawOf(const vec3& forward) { return std::atan2(forward.x, forward.z) * engine::Mathf::Rad2Deg; }

// The route's centre line as a polyline: each road's strip from end to end; the junctions
// in between are crossed straight from one strip to the next.
std::vector<SafeDrivingCourse::Station> Corners(const RoadGraph& graph, const std::vector<int>& route) {
  std::vector<SafeDrivingCourse::Station> corners;
  // The route is open: its last node isn't joined back to the first. Pairs without a road are
  // skipped and the line runs straight over them.
  for (size_t i = 0; i + 1 < route.size(); ++i) {
    const int edge = graph.FindEdge(route[i], route[i + 1]);
    if (edge < 0) continue;
    const RoadEdge& e = graph.edge(edge);
    const vec3 dir = graph.Direction(edge, route[i]);
    // Two corners per road, so the stretch between one road's second corner and the next road's
    // first is the junction.
    for (int end : {route[i], route[i + 1]}) {
      corners.push_back({graph.StripStart(edge, end), dir, e.lanesPerDirection, e.laneWidth});
    }
  }
  return corners;
}
}  // namespace

std::vector<SafeDrivingCourse::Station> SafeDrivingCourse::Stations(const RoadGraph& graph,
                                                                    const std::vector<int>& route, float spacing) {
  const std::vector<Station> corners = Corners(graph, route);
  std::vector<Station> out;
  if (corners.size() < 2) return out;
  // Distance into the current segment at which the next station falls; it keeps the spacing even
  // across corners.
  float carried = 0.f;
  for (size_t i = 0; i + 1 < corners.size(); ++i) {
    const vec3 a = corners[i].centre, b = corners[i + 1].centre;
    const float length = glm::length(b - a);
    if (length < 0.01f) continue;
    const vec3 forward = (b - a) / length;
    for (float d = carried; d < length; d += spacing) {
      // Lane count and width come from the corner behind, so a junction keeps those of the road
      // just left. The direction is the segment's own.
      Station s = corners[i];
      s.centre = a + forward * d;
      s.forward = forward;
      out.push_back(s);
    }
    // With spacing 45 and a 100 m segment, stations fall at 0, 45 and 90; fmod gives -10, and
    // adding 45 puts the next one 35 m into the following segment. A segment shorter than the
    // carried distance gets none and just uses it up.
    carried = std::fmod(carried - length, spacing);
    if (carried < 0.f) carried += spacing;
  }
  // The route's exact end always closes the list, so the last gap may be shorter than the spacing.
  out.push_back(corners.back());
  return out;
}

void SafeDrivingCourse::StartOf(const RoadGraph& graph, const std::vector<int>& route, vec3& position, float& yaw) {
  const std::vector<Station> stations = Stations(graph, route, 6.f);
  // Position and yaw keep the caller's values when the route yields no stretch.
  if (stations.size() < 2) return;
  const Station& s = stations[1];
  // Middle of the outer lane: two lanes of 3.5 m put it 5.25 m right of the centre line.
  position = s.centre + RightOf(s.forward) * ((s.lanesPerDirection - 0.5f) * s.laneWidth) + vec3(0.f, 0.6f, 0.f);
  yaw = YawOf(s.forward);
}

void SafeDrivingCourse::BuildTargets(GameObject& root, SmallGameEntity& entity, const std::vector<Station>& stations) {
  GameObject& pathObject = GameObject::Create("TrialPlayerPathPionts", &root.transform());
  auto& path = pathObject.AddComponent<TrialPlayerPathPionts>();
  path.pathName = "Targets";
  const float h = TrialPlayerPathPionts::kCheckpointHeight;
  // The last station is the route's end, where the finish stands, so it gets no gate.
  for (size_t i = 0; i + 1 < stations.size(); ++i) {
    const Station& s = stations[i];
    // Weave: own outer lane, own inner lane, the far carriageway's inner lane, own inner, ...
    const int lanes = s.lanesPerDirection;
    static constexpr int kWeave[] = {1, 0, -1, 0};
    const int step = i == 0 ? 1 : kWeave[i % 4];
    // In lane widths from the centre line. Two lanes of 3.5 m give 5.25, 1.75, -1.75 and 1.75 m;
    // on a single lane the outer and inner choices are the same.
    const float lane = step > 0 ? lanes - 0.5f : step == 0 ? 0.5f : -0.5f;
    const vec3 at = s.centre + RightOf(s.forward) * (lane * s.laneWidth);
    GameObject& point = path.AppendPoint(at + vec3(0.f, h, 0.f), vec3(0.f, YawOf(s.forward), 0.f));
    auto* box = point.GetComponent<engine::BoxCollider>();
    box->SetSize(vec3(s.laneWidth, 5.f, 3.f));
    // The point hangs h above the road, so h is taken off again here and for the gate mesh: the
    // box spans 0 to 5 m above the road.
    box->SetCenter(vec3(0.f, 2.5f - h, 0.f));
    SmallGameCourseKit::AddGateMesh(point, vec3(0.f, -h, 0.f), s.laneWidth + 0.6f, 4.5f, {0.2f, 0.9f, 0.3f, 1.f});
    entity.drivingLine.push_back({at, 12.f});
  }
  path.setPath();
  entity.trialPlayerPathPionts = engine::Ref<TrialPlayerPathPionts>(&path);
}

// Traffic comes towards the car on both carriageways: on the far one as it always drives,
// and on the car's own one against the car (three births in four there), so no lane of the
// stretch stays free and the car has to weave through.
void SafeDrivingCourse::BuildOncomingTraffic(GameObject& root, SmallGameEntity& entity,
                                             const std::vector<Station>& stations) {
  auto& finder = root.AddComponent<AISafeDriving>();
  finder.detectLayer = 1 << LayerManage::AICar();
  for (int side : {-1, 1}) {
    GameObject& go = GameObject::Create(side < 0 ? "OncomingFarSide" : "OncomingOwnSide", &root.transform());
    auto& path = go.AddComponent<AIPathPoints>();
    path.pathName = go.name();
    // Runs from the route's end to its start, because this traffic meets the car. Testing before
    // the decrement lets the unsigned index reach 0 without wrapping.
    for (size_t i = stations.size(); i-- > 0;) {
      const Station& s = stations[i];
      const bool single = s.lanesPerDirection <= 1;
      // One value serves the whole path; each pass overwrites it, so station 0, visited last,
      // decides.
      path.carLaneType = single ? CarLaneType::SingleLane : CarLaneType::DoubleLane;
      // A single-lane path lies so that the traffic's left-hand offset lands on the lane's
      // centre; a two-lane path lies between the lanes, the traffic on both sides of it.
      const float keepLeft = side < 0 ? 1.75f : -1.75f;
      // With one 3.5 m lane the far path lies at -3.5 m and the own-side path at 0. Traffic
      // heading back along the route has its left on the positive side, so 1.75 m of offset brings
      // it to -1.75 and 1.75, the lane centres.
      const float lateral = single ? s.laneWidth * 0.5f + keepLeft : s.lanesPerDirection * s.laneWidth * 0.5f;
      path.AppendPoint(s.centre + RightOf(s.forward) * (lateral * static_cast<float>(side)));
    }
    path.correctDir();
    path.setPath();
    finder.leavePath.emplace_back(&path);
  }
  entity.aiSafeDriving = engine::Ref<AISafeDriving>(&finder);
}

void SafeDrivingCourse::Build(GameObject& root, const RoadGraph& graph, const std::vector<int>& route) {
  auto& entity = root.AddComponent<EntitySafeDriving>();
  entity.entityObject = engine::Ref<GameObject>(&root);
  BuildTargets(root, entity, Stations(graph, route, kTargetSpacing));
  BuildOncomingTraffic(root, entity, Stations(graph, route, 8.f));
  // Only the last station matters here, and it is the route's end whatever the spacing. The route
  // must contain at least one road, or there is no last station to read.
  const std::vector<Station> ends = Stations(graph, route, 1000.f);
  const Station& last = ends.back();
  // Both carriageways, so the finish can't be passed in the far lanes.
  const float width = 2.f * last.lanesPerDirection * last.laneWidth;
  SmallGameCourseKit kit(root);
  const vec3 at = last.centre - last.forward * 4.f;
  GameObject& finish = kit.Volume("FinishCheck", at + vec3(0.f, 2.5f, 0.f), vec3(width, 5.f, 3.f), YawOf(last.forward));
  finish.AddComponent<FinishCheck>();
  SmallGameCourseKit::AddGateMesh(finish, vec3(0.f, -2.5f, 0.f), width + 1.f, 6.f, {0.95f, 0.2f, 0.2f, 1.f});
  // 20 m past the finish, so the line leads through it and doesn't stop there.
  entity.drivingLine.push_back({at + last.forward * 20.f, 12.f});
  kit.Finish();
}
