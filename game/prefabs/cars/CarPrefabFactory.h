#pragma once
// Builds the player car prefabs (the eight cars and the mini-game car) from their
// CarModelTuning: body colliders, wheels, anti-roll bars, markers, lights and the drive
// behaviours, then lets CarVisuals dress the car. Registered under the car resource paths
// ("Prefabs/PlayerCar/Car_Driving/CarLykan", ...).
namespace engine {
class GameObject;
}

class CarPrefabFactory {
 public:
  // Fills a fresh root object with car model modelId (1..9).
  static void Build(engine::GameObject& root, int modelId);
  // The resource path of a model id (1..8 player cars, 9 the mini-game car).
  static const char* PrefabPath(int modelId);
};
