#pragma once
// Shared set-up of the traffic tests: a clean transition table, traffic mode with the driving
// tutorial done, a physics world, and helpers to load the traffic test grid.
#include <string>

#include "engine/math/Mathf.h"
#include "support/GameTest.h"
#include "traffic/AIPathPoints.h"

class AICarManager;
class CarAIController;
namespace engine {
class GameObject;
class Transform;
}

class TrafficFixture : public vtest::GameTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Loads "TrafficTestGrid"; returns its traffic manager.
  AICarManager& LoadGrid();
  // A traffic manager with an empty pool in a bare scene (the states and table only).
  AICarManager& BareManager();
  // A navigation mesh over a straight 8 m wide road along x (z = 0) from x0 to x1.
  void StraightRoad(float x0, float x1);
  // A lane path called name: points from start, step apart, facing along the path.
  AIPathPoints& Path(const std::string& name, engine::vec3 start, engine::vec3 step, int points,
                     CarLaneType type = CarLaneType::DoubleLane, engine::Transform* parent = nullptr);
  // A car from the pool put on the path at index (started like the pool starts a car).
  CarAIController& StartCar(AICarManager& manager, AIPathPoints& path, int index);
};
