#pragma once
// Builds the car meshes by code from each car's dimensions (the physics tuning) and its
// body style: the lofted body with its arches and wheel houses, the glasshouse, the details
// that make the car, the wheels and a driver's-view interior, with the materials they wear.
#include <memory>

#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine
struct CarModelTuning;
struct CarBodyStyle;

class CarModelBuilder {
 public:
  // Paint wears the car's paint; trim is glass, black and chrome parts and the head lamps
  // (one glossy material coloured by vertex); the tail lamps light with the brakes.
  enum Submesh { kPaint = 0, kTrim = 1, kTailLamp = 2, kSubmeshCount = 3 };

  static std::shared_ptr<engine::Mesh> ExteriorMesh(const CarModelTuning& t, const CarBodyStyle& s);
  // The driver's-seat view: bonnet, dashboard, steering wheel, screen pillars, roof lining
  // (submeshes paint and trim).
  static std::shared_ptr<engine::Mesh> InteriorMesh(const CarModelTuning& t, const CarBodyStyle& s);
  // The steering wheel in its own frame: the rim round the origin in the x-y plane.
  static std::shared_ptr<engine::Mesh> SteeringWheelMesh();
  // Where the steering wheel's hub sits in the car's frame, and its rest rotation (the
  // column's tilt).
  static engine::vec3 SteeringWheelHub(const CarModelTuning& t, const CarBodyStyle& s);
  static engine::quat SteeringWheelTilt();
  // Where the driver's eyes are in the car's own frame (the inside camera's point).
  static engine::vec3 DriverEye(const CarModelTuning& t, const CarBodyStyle& s);
  // A wheel along x centred on its axle; the rim faces -x for left wheels, +x for right ones.
  static std::shared_ptr<engine::Mesh> WheelMesh(const CarModelTuning& t, const CarBodyStyle& s, bool left);

  static std::shared_ptr<engine::Material> TrimMaterial();
  static std::shared_ptr<engine::Material> WheelMaterial();
  // A fresh tail-lamp material (each car lights its own).
  static std::shared_ptr<engine::Material> NewTailLampMaterial();
};
