#pragma once
// The layouts of the three driving scenes, and turning a layout into its road graph.
#include <vector>

#include "scenes/RoadGraph.h"
#include "scenes/SceneLayout.h"

class SceneLayouts {
 public:
  static SceneLayout City();
  static SceneLayout Seaport();
  static SceneLayout Mountain();
  // The layout of a scene by name; the City for an unknown name (logged).
  static SceneLayout ByName(const std::string& sceneName);
  static std::vector<SceneLayout> All() { return {City(), Seaport(), Mountain()}; }

  // Nodes and roads of the layout, finalised; bad roads are logged and skipped.
  static RoadGraph BuildGraph(const SceneLayout& layout);
};
