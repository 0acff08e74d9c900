#pragma once
// Procedural look of the traffic cars and the traffic lights: meshes built once per model
// and shared by every copy; each car copy gets its own paint colour.
#include <memory>

#include "engine/math/Mathf.h"

namespace engine {
class GameObject;
class Mesh;
class Material;
}  // namespace engine
struct TrafficCarModel;

class TrafficCarMeshes {
 public:
  // Adds MeshFilter + MeshRenderer to the car's "Body" object and its four wheel meshes.
  static void Dress(engine::GameObject& body, engine::GameObject* const wheels[4], const TrafficCarModel& model,
                    const engine::vec4& paint);
  // Post, housing and the three lamps of a traffic light (lamps are children named
  // "Red", "Yellow", "Green" that the light switches on and off).
  static void DressLightPost(engine::GameObject& post, engine::GameObject* const lamps[3]);

  static std::shared_ptr<engine::Mesh> BodyMesh(const TrafficCarModel& model);
  static std::shared_ptr<engine::Mesh> WheelMesh(float radius);
};
