/*
 * Turns a SceneLayout into game objects with meshes, materials, layers and colliders. Build drives
 * the work: it derives the road graph and the garages first, because the steps after them are
 * shaped by that data. Land, sea and hills become objects of their own, while roads and blocks
 * pour their geometry into one shared ChunkedMeshes that BuildChunks turns into objects at the
 * end. The BuiltScene is returned and is also held by the SceneRoadNetwork on the "Roads" object.
 */
#include "scenes/SceneGenerator.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "frame/NameTables.h"
#include "scenes/PolygonTools.h"
#include "scenes/RoadMeshBuilder.h"
#include "scenes/SceneColliders.h"
#include "scenes/SceneLayouts.h"
#include "scenes/SceneMaterials.h"
#include "scenes/SmallGameCourses.h"

using engine::GameObject;
using engine::MeshBuilder;
using engine::vec2;
using engine::vec3;
using engine::vec4;

namespace {
constexpr float kGroundY = -0.02f;  // metres: the land lies just under the asphalt

GameObject& AddMeshObject(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material, int layer, GameObject& parent) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  go.SetLayer(layer);
  go.AddComponent<engine::MeshFilter>(mesh);
  go.AddComponent<engine::MeshRenderer>(std::move(material));
  return go;
}

void AddMeshCollider(GameObject& go, const engine::Mesh& mesh) {
  SceneColliders::AddMesh(go, mesh.vertices(), mesh.triangles());
}

// The land around the roads. Over a street grid the roads and blocks cover everything inside
// the outer roads, so the land there is left out: nothing is drawn twice.
void AddLand(MeshBuilder& b, const SceneLayout& layout, const RoadGraph& graph, float north) {
  const float half = layout.groundSize * 0.5f;
  if (!layout.streetGrid) {
    b.AddPlane(vec3(0.f, kGroundY, (north - half) * 0.5f), layout.groundSize, north + half, 0.25f);
    return;
  }
  // The box around the junction centres, so its sides run along the centre lines of the outer
  // roads.
  vec2 lo(1e9f), hi(-1e9f);
  float inner = 1e9f;
  for (const RoadNode& n : graph.nodes()) {
    lo = glm::min(lo, vec2(n.position.x, n.position.z));
    hi = glm::max(hi, vec2(n.position.x, n.position.z));
  }
  for (const RoadEdge& e : graph.edges()) inner = std::min(inner, e.halfWidth());
  // The narrowest half width sets the inset, so the land's inner edge ends beneath an outer road
  // of any width. With inner = 3.5, a west side at x = -200 moves to -197, half a metre short of
  // the road's inner edge.
  lo += vec2(inner - 0.5f);  // just under the outer roads
  hi -= vec2(inner - 0.5f);
  // Shifting out, clamping and shifting back keeps the hole at least 2 * inner away from the sides
  // of the land. With half = 450 and inner = 3.5, lo.x cannot fall below -443; otherwise the
  // values come back unchanged.
  lo = glm::max(lo - vec2(2.f * inner), vec2(-half, -half));
  hi = glm::min(hi + vec2(2.f * inner), vec2(half, north));
  lo += vec2(2.f * inner);
  hi -= vec2(2.f * inner);
  auto rect = [&](float x0, float z0, float x1, float z1) {
    if (x1 - x0 < 0.1f || z1 - z0 < 0.1f) return;
    b.AddPlane(vec3((x0 + x1) * 0.5f, kGroundY, (z0 + z1) * 0.5f), x1 - x0, z1 - z0, 0.25f);
  };
  // The south and north strips take the full width, and the west and east ones fill only the span
  // between them, so the four meet without overlapping.
  rect(-half, -half, half, lo.y);
  rect(-half, hi.y, half, north);
  rect(-half, lo.y, lo.x, hi.y);
  rect(hi.x, lo.y, half, hi.y);
}

// Measures to the centre line of each road in the x-z plane, so the clearance passed in has to
// include the road's half width.
bool ClearOfRoads(const RoadGraph& graph, const vec2& p, float clearance) {
  for (const RoadEdge& e : graph.edges()) {
    const vec3 a = graph.node(e.from).position, b = graph.node(e.to).position;
    if (PolygonTools::DistanceToSegment(p, {a.x, a.z}, {b.x, b.z}) < clearance) return false;
  }
  return true;
}
bool ClearOfCourses(const SceneLayout& layout, const vec2& p, float radius) {
  for (const LayoutSmallGame& game : layout.smallGames) {
    vec3 circle;
    // Footprint fills circle with the centre in x and y and the radius in z. A game for which it
    // returns false keeps nothing away.
    if (SmallGameCourses::Footprint(game, circle) && glm::length(p - vec2(circle.x, circle.y)) < radius + circle.z) {
      return false;
    }
  }
  return true;
}
}  // namespace

int SceneGenerator::LayerFor(SceneSurface surface) {
  switch (surface) {
    case SceneSurface::Asphalt:
    case SceneSurface::Marking:
    case SceneSurface::Sidewalk: return LayerManage::Ground();
    case SceneSurface::Facade: return LayerManage::Wall();
    case SceneSurface::Foliage: return LayerManage::Tree();
    // Props end up here, as does any surface added to the enum without a case of its own.
    default: return 0;
  }
}

const char* SceneGenerator::SurfaceName(SceneSurface surface) {
  // The enum value is the index, so the names must stay in the order of SceneSurface.
  static const char* names[] = {"Asphalt", "Marking", "Sidewalk", "Facade", "Foliage", "Props"};
  return names[static_cast<int>(surface)];
}

std::shared_ptr<const BuiltScene> SceneGenerator::Build(const SceneLayout& layout) {
  auto scene = std::make_shared<BuiltScene>();
  scene->layout = layout;
  scene->graph = SceneLayouts::BuildGraph(layout);
  scene->garages = SceneTableWriter::PlaceGarages(layout, scene->graph);
  const float half = layout.groundSize * 0.5f;
  // The bounds are the whole ground square even with a sea: a 900 m ground gives -450..450
  // although the land stops at coastZ.
  scene->boundsMin = vec2(-half);
  scene->boundsMax = vec2(half);
  // Starts at the land's height, so roads above it leave the value alone and only a junction lying
  // deeper lowers it.
  scene->lowestGround = kGroundY;
  for (const RoadNode& n : scene->graph.nodes()) scene->lowestGround = std::min(scene->lowestGround, n.position.y);
  BuildEnvironment(layout);
  BuildGround(layout, scene->graph);
  // Both builders below add to these meshes, so BuildChunks has to run after the two of them or
  // geometry would be left out.
  ChunkedMeshes meshes(200.f);
  RoadMeshBuilder::Build(scene->graph, meshes);
  scene->contents = BlockBuilder::Build(layout, scene->graph, scene->garages, meshes);
  GameObject& roads = GameObject::Create("Roads");
  BuildChunks(meshes, roads);
  // The component shares ownership, so the scene data lives on with the object when the caller
  // drops the returned pointer.
  roads.AddComponent<SceneRoadNetwork>().scene = scene;
  return scene;
}

void SceneGenerator::BuildEnvironment(const SceneLayout& layout) {
  GameObject& sun = GameObject::Create("Directional Light");
  sun.transform().SetEulerAngles(vec3(48.f, layout.sceneType == 2 ? 150.f : -35.f, 0.f));
  auto& light = sun.AddComponent<engine::Light>();
  light.type = engine::LightType::Directional;
  light.intensity = 1.05f;
  light.color = {1.f, 0.96f, 0.88f, 1.f};
  light.shadows = engine::LightShadows::Hard;
  // The render settings are static, so each call replaces those of the scene built before.
  engine::RenderSettings::sun = engine::Ref<engine::Light>(&light);
  engine::RenderSettings::ambientLight = {0.46f, 0.50f, 0.58f, 1.f};
  engine::RenderSettings::skybox = engine::CreateSkyboxMaterial(layout.sceneName, "Night");
  engine::RenderSettings::fog = true;
  engine::RenderSettings::fogMode = engine::FogMode::Linear;
  engine::RenderSettings::fogColor = {0.74f, 0.82f, 0.90f, 1.f};
  // Linear fog grows evenly between the two distances: nothing at 180 m, half at 440 m, full from
  // 700 m on.
  engine::RenderSettings::fogStartDistance = 180.f;
  engine::RenderSettings::fogEndDistance = 700.f;
  engine::RenderSettings::shadowDistance = 70.f;
}

void SceneGenerator::BuildGround(const SceneLayout& layout, const RoadGraph& graph) {
  GameObject& root = GameObject::Create("Ground");
  const float half = layout.groundSize * 0.5f;
  // The land's northern edge. For the Seaport, half is 450 and coastZ 110, so the land is 560 m
  // deep and centred on z = -170.
  const float north = layout.hasSea ? layout.coastZ : half;
  const float depth = north + half;
  MeshBuilder b;
  AddLand(b, layout, graph, north);
  GameObject& land = AddMeshObject("Land", b.Build("Land"), SceneMaterials::Ground(layout.groundColor),
                                   LayerManage::Ground(), root);
  // The box is 4 m thick with its top at kGroundY. It also spans the hole that AddLand leaves
  // under a street grid.
  SceneColliders::AddBox(land, vec3(0.f, kGroundY - 2.f, (north - half) * 0.5f), vec3(layout.groundSize, 4.f, depth));
  if (layout.hasSea) {
    MeshBuilder water;
    // The water starts at the land's edge and runs 400 m past the ground square on the other sides
    // it reaches, so its end stays far off. For the Seaport that is z = 110 to 850.
    water.AddPlane(vec3(0.f, -1.2f, (north + half + 400.f) * 0.5f), layout.groundSize + 800.f, half + 400.f - north);
    AddMeshObject("Sea", water.Build("Sea"), SceneMaterials::Water(), 4 /* Water */, root);
    MeshBuilder quay;
    quay.SetColor({0.55f, 0.53f, 0.50f, 1.f}).AddBox(vec3(0.f, -0.7f, north + 0.5f), vec3(layout.groundSize, 1.4f, 1.f));
    GameObject& q = AddMeshObject("Quay", quay.Build("Quay"), SceneMaterials::ForSurface(SceneSurface::Props),
                                  LayerManage::Wall(), root);
    // The visible quay ends at height 0, but its collider reaches from -0.3 to 0.7, an unseen
    // barrier that holds cars back from the water.
    SceneColliders::AddBox(q, vec3(0.f, 0.2f, north + 0.5f), vec3(layout.groundSize, 1.0f, 1.f));
  }
  if (layout.hillCount > 0) BuildHills(layout, graph, root);
}

// Low-poly hills away from the roads; their slopes collide like the land.
void SceneGenerator::BuildHills(const SceneLayout& layout, const RoadGraph& graph, GameObject& parent) {
  // Seeding from the layout gives the same hills each time the scene is built.
  std::mt19937 rng(layout.seed);
  std::uniform_real_distribution<float> coord(-layout.groundSize * 0.45f, layout.groundSize * 0.45f);
  std::uniform_real_distribution<float> size(0.5f, 1.f);
  MeshBuilder b;
  int placed = 0;
  // Rejected spots use up attempts too, so a crowded map ends with fewer hills instead of looping
  // on. With 14 hills wanted there are at most 280 tries.
  for (int attempt = 0; attempt < layout.hillCount * 20 && placed < layout.hillCount; ++attempt) {
    const vec2 at(coord(rng), coord(rng));
    // One factor drives both radius and height, so wide hills are also tall: on the Mountain 0.5
    // gives 65 m by 30 m, and 1 gives 90 m by 60 m.
    const float k = size(rng), radius = 40.f + 50.f * k;
    // The extra 12 m makes room for the road's own half width, as the distance is taken from its
    // centre line. Hills are not tested against each other and may overlap.
    if (!ClearOfRoads(graph, at, radius + 12.f) || !ClearOfCourses(layout, at, radius)) continue;
    b.SetColor(vec4(0.36f, 0.46f, 0.28f, 1.f) * (0.85f + 0.2f * k) + vec4(0, 0, 0, 1));
    b.AddConeY(vec3(at.x, kGroundY - 1.f, at.y), radius, layout.hillHeight * k, 9);
    ++placed;
  }
  // Without this, an empty mesh would get a renderer and a collider.
  if (placed == 0) return;
  auto mesh = b.Build("Hills");
  GameObject& hills = AddMeshObject("Hills", mesh, SceneMaterials::ForSurface(SceneSurface::Props),
                                    LayerManage::Ground(), parent);
  AddMeshCollider(hills, *mesh);
}

void SceneGenerator::BuildChunks(const ChunkedMeshes& meshes, GameObject& parent) {
  for (const auto& [key, builder] : meshes.all()) {
    if (builder.vertexCount() == 0) continue;
    const SceneSurface surface = key.second;
    // The name joins surface and chunk indexes, such as "Asphalt_0_-1", which keeps it unique
    // among the chunks.
    const std::string name = std::string(SurfaceName(surface)) + "_" + std::to_string(key.first.first) + "_" +
                             std::to_string(key.first.second);
    auto mesh = builder.Build(name);
    GameObject& go = AddMeshObject(name, mesh, SceneMaterials::ForSurface(surface), LayerFor(surface), parent);
    // Neither surface gets a mesh collider here: markings lie on asphalt that has its own. Props
    // cast shadows, markings do not.
    if (surface == SceneSurface::Props || surface == SceneSurface::Marking) {
      go.GetComponent<engine::MeshRenderer>()->castShadows = surface == SceneSurface::Props;
      continue;
    }
    // Asphalt still gets its collider below; it only stops casting shadows. The remaining surfaces
    // keep the renderer's default.
    if (surface == SceneSurface::Asphalt) go.GetComponent<engine::MeshRenderer>()->castShadows = false;
    AddMeshCollider(go, *mesh);
  }
}
