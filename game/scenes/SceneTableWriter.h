#pragma once
// Writes the garage and box-point table lines of the driving scenes in the authoring tools'
// text format, straight from the scene layouts, so the tables the game loads and the scenes
// it builds cannot drift apart.
//
// Garage table: one line per garage (id order, no header): scene name, scene type, position
// x, y, z, Euler angles x, y, z, comma-separated, numbers with two decimals ("0.00").
// Box-point table: the point count on the first line, then grade, x, y, z, group per line.
#include <filesystem>
#include <string>
#include <vector>

#include "scenes/RoadGraph.h"
#include "scenes/SceneLayout.h"

struct GaragePlacement {
  int garageID = 0;
  std::string sceneName;
  int sceneType = 0;
  engine::vec3 position{0.f};     // where the car is put, metres
  engine::vec3 eulerAngles{0.f};  // degrees, z-x-y
  engine::vec3 forward{0.f, 0.f, 1.f};
  engine::vec3 roadside{1.f, 0.f, 0.f};  // unit vector from the lane towards the garage's kerb
  int edge = -1;                  // road graph edge the garage stands on
};

class SceneTableWriter {
 public:
  // Height above the road at which a car starts (metres): its wheels settle from there.
  static constexpr float kCarStartHeight = 0.6f;

  // Every garage of the layout, placed in the kerb-side lane of the right-hand side of its road.
  static std::vector<GaragePlacement> PlaceGarages(const SceneLayout& layout, const RoadGraph& graph);
  // The layout's box points, filled up to its boxPointCount with points on the pavements
  // (or verges) along the blocks, spread round the blocks, with all three grades and one
  // group per quarter of the scene.
  static std::vector<LayoutBoxPoint> PlanBoxPoints(const SceneLayout& layout, const RoadGraph& graph);
  // Every garage of the three driving scenes, in garage id order.
  static std::vector<GaragePlacement> AllGarages();

  // "0.00": two decimals, rounded half away from zero, no minus sign on a zero.
  static std::string FormatNumber(float value);
  static std::string GarageLine(const GaragePlacement& garage);
  static std::string GarageTableText(const std::vector<GaragePlacement>& garages);
  static std::string BoxPointTableText(const std::vector<LayoutBoxPoint>& points);

  // Writes GarageData.txt and the three TreasureBoxPoints_<Scene>.txt into the folder
  // (created when missing). False and a log line when a file cannot be written; a file is
  // replaced only once its new text is complete.
  static bool WriteTables(const std::filesystem::path& folder);

 private:
  static bool WriteFile(const std::filesystem::path& file, const std::string& text);
};
