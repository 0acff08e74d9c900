#pragma once
// Dresses the cars with their models: the driving cars through the CarVisuals hook (body,
// interior, wheels that follow the physics wheels, lamp glows, camera markers and the
// CarCamera), and the display-only show cars registered as prefabs
// ("Prefabs/PlayerCar/Car_Show/CarShow_Lykan", ...).
namespace engine {
class GameObject;
}

class CarModels {
 public:
  // Adds the model to a driving car built by the car prefab factory (model id 1..9).
  static void DressDrivingCar(engine::GameObject& root, int modelId);
  // Fills a show car: the model alone, wheels at rest, no physics (car id 1..8).
  static void BuildShowCar(engine::GameObject& root, int carID);
  // Installs DressDrivingCar as the car prefabs' visual builder.
  static void Install();

 private:
  static engine::GameObject& AddModel(engine::GameObject& root, int modelId, bool driving);
  static void AddSteeringWheel(engine::GameObject& root, engine::GameObject& interior, int modelId, bool driving);
  static void AddGlows(engine::GameObject& root, int modelId);
  static void AddCameraRig(engine::GameObject& root, engine::GameObject& model, int modelId);
  static void AddDamage(engine::GameObject& root, engine::GameObject& model);
};
