#pragma once
// The menu scene "Main": a showroom stage (a glossy floor, a turntable under the selected
// car, light strips on a curved back wall, key and rim lights, the garage reflection map
// on the paint), the show car of the selected car in its saved paint, the menu camera with
// its four framings and orbit, and the two drag areas, with the menu screens on top.

namespace engine {
class GameObject;
}

class MenuScene {
 public:
  static constexpr float kTurntableRadius = 3.1f;  // metres
  // Builds the stage into the scene being created.
  static void Build();
  static void RegisterScene();

 private:
  static void BuildStage();
  static void BuildLights();
  static engine::GameObject& BuildCamera();
  static void BuildDragAreas();
};
