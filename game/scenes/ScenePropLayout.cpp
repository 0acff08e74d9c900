/*
 * Turns a built scene's road blocks and coastline into a list of prop positions, then creates the
 * props from that list. Plan walks each block's kerb loop side by side and hands the start,
 * direction and inward normal to PlanCorner and PlanPavement; PlanQuay adds the waterfront
 * afterwards. The planners append to one shared list, and two counters run on from side to side
 * and block to block, so the order of the kerbs decides which prop lands where.
 */
#include "scenes/ScenePropLayout.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "frame/NameTables.h"
#include "scenes/RoadMeshBuilder.h"
#include "scenes/SceneRoadNetwork.h"
#include "scenes/TrafficNetwork.h"
#include "world/CrashPropsCulling.h"

using engine::vec2;
using engine::vec3;

namespace {
constexpr int kMountain = 3, kSeaport = 2;
constexpr float kPavementY = RoadMeshBuilder::kKerbHeight;

// Quarter turn counterclockwise in the x-z plane: (1, 0) becomes (0, 1). Plan uses it as the way
// into a block, so kerb loops must run counterclockwise; a reversed loop would push the props out
// onto the road.
vec2 Left(const vec2& d) { return vec2(-d.y, d.x); }
vec3 At(const vec2& p, float y) { return vec3(p.x, y, p.y); }
// Degrees measured from +z towards +x: (0, 1) gives 0 and (1, 0) gives 90.
float YawOf(const vec2& d) { return std::atan2(d.x, d.y) * 57.2957795f; }

float BlockHeight(const RoadGraph& graph, const RoadBlock& block) {
  float y = 0.f;
  for (int n : block.nodes) y += graph.node(n).position.y;
  return block.nodes.empty() ? 0.f : y / static_cast<float>(block.nodes.size());
}
}  // namespace

// Just past a kerb corner: the props a crossing has beside it.
void ScenePropLayout::PlanCorner(int sceneType, int corner, const vec3& at, const vec2& along, const vec2& in,
                                 std::vector<PropPlacement>& out) {
  const vec3 a3(along.x, 0.f, along.y), in3(in.x, 0.f, in.y);
  const float yaw = YawOf(along);
  auto cones = [&] {
    for (int i = 0; i < 3; ++i) out.push_back({PropKind::Cone, at + a3 * (1.2f * i) + in3 * 0.5f, yaw});
  };
  if (sceneType == kMountain) {
    out.push_back({PropKind::Barrier, at + a3 * 1.5f + in3 * 0.8f, yaw});
    out.push_back({PropKind::Barrier, at + a3 * 3.5f + in3 * 0.8f, yaw});
    if (corner % 2 == 0) cones();
    return;
  }
  switch (corner % 4) {
    case 0: cones(); break;
    case 1: out.push_back({PropKind::Barrier, at + a3 * 1.5f + in3 * 0.6f, yaw}); break;
    case 2:
      if (sceneType == kSeaport) out.push_back({PropKind::BoxStack, at + a3 * 2.f + in3 * 1.8f, yaw});
      else out.push_back({PropKind::Tree, at + a3 * 2.f + in3 * 1.6f, yaw});
      break;
    default: out.push_back({PropKind::BoxStack, at + a3 * 2.f + in3 * 1.8f, yaw}); break;
  }
}

// Between the street trees (every 24 m from 10 m) and lamps (from 22 m): hydrants, bins and
// street lights in turn.
void ScenePropLayout::PlanPavement(int sceneType, const vec2& a, const vec2& d, const vec2& in, float length, float y,
                                   int& counter, std::vector<PropPlacement>& out) {
  if (sceneType == kMountain) return;
  static const PropKind kinds[] = {PropKind::FireHydrant, PropKind::Bin, PropKind::StreetLight, PropKind::Bin};
  // The 10 m kept free at the far end leaves room for the next corner. A 60 m side gets props at
  // 16 and 40 m; a 26 m side gets none, because 16 is not below 16.
  for (float s = 16.f; s < length - 10.f; s += 24.f) {
    const PropKind kind = kinds[counter++ % 4];
    // A street light is turned to face out over the road; the others line up with the kerb.
    const float yaw = kind == PropKind::StreetLight ? YawOf(-in) : YawOf(d);
    out.push_back({kind, At(a + d * s + in * 0.7f, y), yaw});
  }
}

// Along the port's quay edge, a few metres in from the water: stacks of boxes waiting to
// be loaded, with barriers between them.
void ScenePropLayout::PlanQuay(const BuiltScene& scene, std::vector<PropPlacement>& out) {
  if (!scene.layout.hasSea) return;
  // Stops 20 m short of both ends of the land. A groundSize of 400 gives x from -180 to 180, which
  // is 13 stops: 7 box stacks and 6 pairs of barriers.
  const float half = scene.layout.groundSize * 0.5f - 20.f;
  int n = 0;
  for (float x = -half; x <= half; x += 30.f, ++n) {
    const vec3 at(x, -0.02f, scene.layout.coastZ - 5.f);  // on the land, just under the asphalt
    if (n % 2 == 0) {
      out.push_back({PropKind::BoxStack, at, 0.f});
    } else {
      out.push_back({PropKind::Barrier, at + vec3(-1.f, 0.f, 0.f), 0.f});
      out.push_back({PropKind::Barrier, at + vec3(1.f, 0.f, 0.f), 0.f});
    }
  }
}

std::vector<PropPlacement> ScenePropLayout::Plan(const BuiltScene& scene) {
  std::vector<PropPlacement> out;
  const int type = scene.layout.sceneType;
  int corner = 0, counter = 0;
  for (const RoadBlock& block : scene.graph.blocks()) {
    const float y = BlockHeight(scene.graph, block) + kPavementY;
    const std::vector<vec2>& kerb = block.kerb;
    for (size_t i = 0; i < kerb.size(); ++i) {
      const vec2 a = kerb[i], b = kerb[(i + 1) % kerb.size()];
      const float length = glm::length(b - a);
      // Short sides get nothing and do not advance the corner count. The test also keeps the
      // division below away from a zero length when two kerb points coincide.
      if (length < 20.f) continue;
      const vec2 d = (b - a) / length, in = Left(d);
      PlanCorner(type, corner++, At(a + d * 3.f, y), d, in, out);
      PlanPavement(type, a, d, in, length, y, counter, out);
    }
  }
  PlanQuay(scene, out);
  return out;
}

void ScenePropLayout::SeparateTraffic() {
  for (int layer : {LayerManage::SmallObject(), LayerManage::Box()}) {
    engine::Physics::IgnoreLayerCollision(LayerManage::AICar(), layer);
    engine::Physics::IgnoreLayerCollision(TrafficNetwork::kSensorLayer, layer);
  }
}

int ScenePropLayout::Build(const BuiltScene& scene) {
  SeparateTraffic();
  CrashProps::BuildEffects();
  engine::GameObject& root = engine::GameObject::Create("CrashProps");
  const std::vector<PropPlacement> plan = Plan(scene);
  for (const PropPlacement& p : plan) CrashProps::Place(p.kind, p.position, p.yaw, &root.transform());
  // Added last, when all the props already hang under the root.
  root.AddComponent<CrashPropsCulling>().Collect();
  return static_cast<int>(plan.size());
}
