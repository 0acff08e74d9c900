#pragma once
// The compact description a driving scene is built from: junction nodes, roads between them,
// garages and box points placed relative to the roads, the look of the buildings, and the
// land around (ground size, hills, a coast). SceneGenerator turns it into the scene; the same
// description writes the garage and box-point table lines, so tables and scenes agree.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"

struct LayoutNode {
  float x = 0.f, z = 0.f;  // metres
  float y = 0.f;           // metres above sea level
};

struct LayoutRoad {
  int a = 0, b = 0;              // node indexes
  int lanesPerDirection = 1;     // 1..4
  float laneWidth = 3.5f;        // metres
  float sidewalkWidth = 4.f;     // metres, 0 = none
};

// A garage stands beside a road; the drive starts in the right-hand lane in front of it,
// heading from node `fromNode` along road `road`.
struct LayoutGarage {
  int garageID = 1;     // 1..6
  int road = 0;         // index into SceneLayout::roads
  int fromNode = 0;     // one of the road's two nodes: the direction of the start
  float along = 0.5f;   // 0..1 along the road's strip
};

struct LayoutBoxPoint {
  int grade = 1;        // TreasureBoxGrade: 1 green, 2 yellow, 3 red
  engine::vec3 position{0.f};
  int group = 1;        // area id
};

// A mini-game of the scene. Its entrance lies in the right-hand lane of the road from node
// entranceFrom to node entranceTo, `entranceAlong` of the way along. Destruction and Trial
// courses stand on open land with their start at `origin` facing `yaw`; a SafeDriving
// course follows the roads through `route` (nodes in driving order).
struct LayoutSmallGame {
  int type = 1;                 // SmallGameType: 1 Destruction, 2 Trial, 3 SafeDriving
  std::string name;             // the title on the prompt and the screens, unique in the scene
  int level = 1;                // number within its type, unique across the scenes
  engine::vec2 origin{0.f};     // m (x, z)
  float yaw = 0.f;              // degrees
  int entranceFrom = 0, entranceTo = 1;
  float entranceAlong = 0.5f;   // 0..1
  std::vector<int> route;
};

struct BuildingStyle {
  float minHeight = 8.f, maxHeight = 40.f;  // metres, before the downtown lift
  float downtownRadius = 150.f;             // metres from the centre where towers grow
  float downtownLift = 1.8f;                // height factor at the very centre
  float lotWidth = 18.f;                    // metres along the street, average
  float lotDepth = 18.f;                    // metres from the building line inwards
  float fillChance = 1.f;                   // 0..1 share of lots that get a building
  std::vector<engine::vec4> palette;        // facade colours
};

struct SceneLayout {
  std::string sceneName = "City";
  int sceneType = 1;                        // SceneType: City 1, Seaport 2, Mountain 3
  std::uint32_t seed = 1;                   // buildings and props vary by it, repeatably
  std::vector<LayoutNode> nodes;
  std::vector<LayoutRoad> roads;
  std::vector<LayoutGarage> garages;
  std::vector<LayoutBoxPoint> boxPoints;    // hand-placed points, before the planned ones
  int boxPointCount = 24;                   // points in all, filled up along the pavements
  BuildingStyle buildings;
  float groundSize = 900.f;                 // metres, edge of the square ground around the centre
  engine::vec4 groundColor{0.33f, 0.47f, 0.25f, 1.f};
  bool streetGrid = false;                  // roads and blocks cover all land inside the outer roads
  bool hasSea = false;                      // water beyond the coast line
  float coastZ = 0.f;                       // metres: land for z below it, sea above (with hasSea)
  int hillCount = 0;                        // hills on the ground outside the roads
  float hillHeight = 0.f;                   // metres, tallest hill
  std::vector<LayoutSmallGame> smallGames;  // the hills keep clear of their courses
};
