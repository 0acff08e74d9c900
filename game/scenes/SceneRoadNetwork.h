#pragma once
// The road network of the driving scene that is loaded, kept on the scene's "Roads" object
// for the systems that need it after the scene is built: lane paths and crossings for
// traffic, the mini map, box points. Current() is null when no driving scene is loaded.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "scenes/BlockBuilder.h"
#include "scenes/RoadGraph.h"
#include "scenes/SceneLayout.h"
#include "scenes/SceneTableWriter.h"

struct BuiltScene {
  SceneLayout layout;
  RoadGraph graph;
  std::vector<GaragePlacement> garages;
  BlockContents contents;
  engine::vec2 boundsMin{0.f}, boundsMax{0.f};  // m, the land's extent in x and z (the sea included)
  float lowestGround = 0.f;                     // m, height of the lowest surface a car can stand on
};

class SceneRoadNetwork final : public engine::Behaviour {
 public:
  static SceneRoadNetwork* Current() { return current_.get(); }

  std::shared_ptr<const BuiltScene> scene;
  const RoadGraph& graph() const { return scene->graph; }
  // The garage of that id in this scene, or null.
  const GaragePlacement* Garage(int garageID) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline engine::Ref<SceneRoadNetwork> current_;
};
