/*
 * Publishes the loaded scene's road network through one static reference and finds garages in it
 * by id.
 */
#include "scenes/SceneRoadNetwork.h"

const GaragePlacement* SceneRoadNetwork::Garage(int garageID) const {
  if (!scene) return nullptr;
  for (const GaragePlacement& g : scene->garages) {
    if (g.garageID == garageID) return &g;
  }
  return nullptr;
}

void SceneRoadNetwork::Awake() { current_ = engine::Ref<SceneRoadNetwork>(this); }

void SceneRoadNetwork::OnDestroy() {
  // Another network may have registered itself since; only the current one may clear the
  // reference.
  if (current_.get() == this) current_.reset();
}
