#pragma once
// Builds a driving scene from its layout: ground (and sea or hills), roads with markings,
// kerbs and pavements, blocks of buildings, trees and street furniture, garages, the sun,
// sky and fog. Geometry is merged per surface and ground chunk (one draw call each), each
// surface on its layer with static colliders where cars can touch it.
#include <memory>

#include "scenes/SceneRoadNetwork.h"

namespace engine {
class GameObject;
}

class SceneGenerator {
 public:
  // Builds into the scene being created; returns the road network object's data.
  static std::shared_ptr<const BuiltScene> Build(const SceneLayout& layout);
  // Sun, ambient light, sky box and fog for a scene type.
  static void BuildEnvironment(const SceneLayout& layout);

  static int LayerFor(SceneSurface surface);
  static const char* SurfaceName(SceneSurface surface);

 private:
  static void BuildGround(const SceneLayout& layout, const RoadGraph& graph);
  static void BuildHills(const SceneLayout& layout, const RoadGraph& graph, engine::GameObject& parent);
  static void BuildChunks(const ChunkedMeshes& meshes, engine::GameObject& parent);
};
