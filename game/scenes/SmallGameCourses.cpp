/*
 * Creates the mini-games listed in a scene's layout under one control object. For each game
 * AddSmallGame makes a root with its rules and rewards, a template that can build the course,
 * markers for the start and the return, and an entrance pad on the road. Destruction and Trial
 * courses have a place and frame of their own, while SafeDriving runs on the scene's road graph in
 * world coordinates. SpotOnRoad and Footprint answer where an entrance lies and how much ground a
 * course takes up.
 */
#include "scenes/SmallGameCourses.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/SmallGameControl.h"
#include "minigames/SmallGameEntrance.h"
#include "minigames/SmallGameIndivid.h"
#include "minigames/SmallGameKeys.h"
#include "scenes/DestructionCourse.h"
#include "scenes/SafeDrivingCourse.h"
#include "scenes/SceneMaterials.h"
#include "scenes/SceneRoadNetwork.h"
#include "scenes/TrialCourse.h"

using engine::GameObject;
using engine::vec3;
using engine::vec4;

namespace {
constexpr float kReturnAhead = 14.f;  // m past the entrance where the player's car comes back

vec4 TypeColor(SmallGameType type) {
  switch (type) {
    case SmallGameType::Destruction: return {0.95f, 0.55f, 0.10f, 1.f};
    case SmallGameType::Trial: return {0.10f, 0.70f, 0.95f, 1.f};
    case SmallGameType::SafeDriving: return {0.25f, 0.85f, 0.30f, 1.f};
  }
  return {1.f, 1.f, 1.f, 1.f};
}

// The rules and rewards of each type: a Destruction yard of 50 crates needs 30 in a minute.
SmallGameInfoStruct Record(const LayoutSmallGame& game) {
  SmallGameInfoStruct info;
  info.smallGameName = game.name;
  info.smallGameType = static_cast<SmallGameType>(game.type);
  info.smallGameLevel = game.level;
  // The limits are filled in alike for every type; only the gold differs below.
  info.limitTime = 60.f;
  info.requirementCount = 30;
  info.SafeDrivingMaxToHitTimes = 10;
  switch (info.smallGameType) {
    case SmallGameType::Destruction: info.rewardGoldNum = 40; break;
    case SmallGameType::Trial: info.rewardGoldNum = 1500; break;
    case SmallGameType::SafeDriving: info.rewardGoldNum = 1800; break;
  }
  return info;
}

// Position and yaw are in world space although the object is parented, so callers convert points
// in a course's frame with TransformPoint first.
GameObject& MarkerAt(const std::string& name, GameObject& parent, const vec3& position, float yaw) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  go.transform().SetPositionAndRotation(position, engine::Quaternion::Euler(0.f, yaw, 0.f));
  return go;
}

// A coloured pad on the road with a post and a sign of the type's colour; driving onto it
// offers the mini-game.
void BuildEntrance(GameObject& individ, const RoadSpot& spot, SmallGameType type) {
  GameObject& entrance = MarkerAt("Entrance", individ, spot.position, spot.yaw);
  auto& volume = entrance.AddComponent<engine::BoxCollider>();
  volume.SetIsTrigger(true);
  volume.SetSize(vec3(6.f, 3.f, 7.f));
  // Half the height, so the trigger box rests on the road instead of being half sunk into it.
  volume.SetCenter(vec3(0.f, 1.5f, 0.f));
  entrance.AddComponent<SmallGameEntrance>();
  engine::MeshBuilder b;
  const vec4 color = TypeColor(type);
  // The scaling darkens the rim but also lowers alpha to 0.9; the added 0.1 brings it back to 1.
  // The two discs after it are smaller and sit slightly higher, so they show as rings instead of
  // flickering in the same plane.
  b.SetColor(color * 0.9f + vec4(0.f, 0.f, 0.f, 0.1f)).AddCylinderY(vec3(0.f, 0.03f, 0.f), 3.f, 0.04f, 20);
  b.SetColor({0.95f, 0.95f, 0.95f, 1.f}).AddCylinderY(vec3(0.f, 0.035f, 0.f), 2.2f, 0.045f, 20);
  b.SetColor(color).AddCylinderY(vec3(0.f, 0.04f, 0.f), 1.6f, 0.05f, 20);
  b.SetColor({0.25f, 0.25f, 0.28f, 1.f}).AddBox(vec3(3.6f, 2.f, 0.f), vec3(0.2f, 4.f, 0.2f));
  b.SetColor(color).AddBox(vec3(3.6f, 4.3f, 0.f), vec3(0.3f, 1.2f, 2.2f));
  GameObject& look = GameObject::Create("EntranceLook", &entrance.transform());
  look.transform().SetLocalPosition(vec3(0.f));
  look.transform().SetLocalRotation(engine::Quaternion::identity);
  look.AddComponent<engine::MeshFilter>(b.Build("Entrance"));
  look.AddComponent<engine::MeshRenderer>(SceneMaterials::ForSurface(SceneSurface::Props));
}

engine::PrefabBuilder CourseTemplate(const LayoutSmallGame& game, std::shared_ptr<const BuiltScene> scene) {
  switch (static_cast<SmallGameType>(game.type)) {
    case SmallGameType::Destruction: return [](GameObject& root) { DestructionCourse::Build(root); };
    case SmallGameType::Trial: return [](GameObject& root) { TrialCourse::Build(root); };
    case SmallGameType::SafeDriving:
      // The builder can run long after this function has returned, so it holds its own copy of the
      // route and a shared pointer that keeps the road graph alive.
      return [route = game.route, scene](GameObject& root) { SafeDrivingCourse::Build(root, scene->graph, route); };
  }
  return {};
}

void AddSmallGame(GameObject& control, const LayoutSmallGame& game, const std::shared_ptr<const BuiltScene>& scene) {
  const RoadGraph& graph = scene->graph;
  const SmallGameType type = static_cast<SmallGameType>(game.type);
  const bool onRoads = type == SmallGameType::SafeDriving;
  // Road courses use graph positions directly, so their root stays at the world origin without
  // yaw; any offset would shift the course off the roads.
  const vec3 origin = onRoads ? vec3(0.f) : vec3(game.origin.x, 0.f, game.origin.y);
  GameObject& root = MarkerAt(game.name, control, origin, onRoads ? 0.f : game.yaw);
  auto& individ = root.AddComponent<SmallGameIndivid>();
  // Assigns the whole record, so it must come before the two marker references are stored in it
  // below.
  individ.smallGameInfoStruct = Record(game);
  individ.templateEntity = {"SmallGames/" + game.name, "Course", CourseTemplate(game, scene)};
  vec3 start(0.f);
  float startYaw = game.yaw;
  // Needs the root already placed and turned, because the start position is given in the course's
  // frame.
  if (type == SmallGameType::Destruction) start = root.transform().TransformPoint(DestructionCourse::StartPosition());
  if (type == SmallGameType::Trial) start = root.transform().TransformPoint(TrialCourse::StartPosition());
  if (onRoads) SafeDrivingCourse::StartOf(graph, game.route, start, startYaw);
  GameObject& startMarker = MarkerAt("SmallCarPosition", root, start, startYaw);
  individ.smallGameInfoStruct.tranSmallCarPosition = engine::Ref<GameObject>(&startMarker);
  const RoadSpot spot = SmallGameCourses::SpotOnRoad(graph, game.entranceFrom, game.entranceTo, game.entranceAlong);
  // The entrance trigger reaches 3.5 m ahead of the spot, so the returning car appears 10.5 m
  // beyond its edge and does not set it off again. With a yaw of 90 the offset is 14 m along +x.
  const vec3 ahead = engine::Quaternion::Euler(0.f, spot.yaw, 0.f) * vec3(0.f, 0.f, kReturnAhead);
  GameObject& returnMarker = MarkerAt("CurrentCarPosition", root, spot.position + ahead + vec3(0.f, 0.6f, 0.f), spot.yaw);
  individ.smallGameInfoStruct.tranCurrentCarPosition = engine::Ref<GameObject>(&returnMarker);
  BuildEntrance(root, spot, type);
}
}  // namespace

RoadSpot SmallGameCourses::SpotOnRoad(const RoadGraph& graph, int a, int b, float along) {
  RoadSpot spot;
  const int edge = graph.FindEdge(a, b);
  // Nodes without a road between them give a default RoadSpot, with no error reported.
  if (edge < 0) return spot;
  vec3 start, end;
  // Node a is the start of travel, so along counts from a, and swapping a and b moves the spot to
  // the opposite side of the road.
  graph.LaneCentre(edge, a, graph.edge(edge).lanesPerDirection - 1, start, end);
  spot.position = engine::Vector3::Lerp(start, end, along);
  const vec3 dir = graph.Direction(edge, a);
  spot.yaw = std::atan2(dir.x, dir.z) * engine::Mathf::Rad2Deg;
  return spot;
}

// Packs a ground circle into a vec3 as x, z and radius. Returns false and leaves circle untouched
// for types without a yard of their own, such as SafeDriving.
bool SmallGameCourses::Footprint(const LayoutSmallGame& game, vec3& circle) {
  vec3 centre;
  float radius = 0.f;
  switch (static_cast<SmallGameType>(game.type)) {
    case SmallGameType::Destruction: centre = vec3(0.f, 0.f, 45.f), radius = 75.f; break;
    case SmallGameType::Trial: centre = vec3(TrialCourse::kBendRadius, 0.f, 200.f), radius = 240.f; break;
    default: return false;
  }
  // The centre is turned with the course before its origin is added: a Destruction game at (100,
  // 200) with yaw 90 turns (0, 0, 45) into (45, 0, 0), giving the circle (145, 200, 75).
  const vec3 at = engine::Quaternion::Euler(0.f, game.yaw, 0.f) * centre + vec3(game.origin.x, 0.f, game.origin.y);
  circle = vec3(at.x, at.z, radius);
  return true;
}

GameObject& SmallGameCourses::Build(const std::shared_ptr<const BuiltScene>& scene) {
  GameObject& control = GameObject::Create("SmallGameControl");
  for (const LayoutSmallGame& game : scene->layout.smallGames) AddSmallGame(control, game, scene);
  // The control components are added once all the games are in place below this object.
  control.AddComponent<SmallGameControl>();
  control.AddComponent<SmallGameKeys>();
  return control;
}
