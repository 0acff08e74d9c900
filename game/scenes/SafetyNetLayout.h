#pragma once
// Sets up a driving scene's safety net (SceneSafetyNet) from the built scene: its bounds,
// its lowest ground and road spots every kSpotSpacing metres along the inner lane of each
// road in both directions of travel.
struct BuiltScene;
class SceneSafetyNet;

class SafetyNetLayout {
 public:
  static constexpr float kSpotSpacing = 10.f;  // m between road spots along a lane
  static constexpr float kSpotHeight = 0.6f;   // m above the road a car is put down (as at a garage)

  // Creates the net's object in the scene being built.
  static SceneSafetyNet& Build(const BuiltScene& scene);
};
