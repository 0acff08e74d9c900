#pragma once
// The hook through which the renderer dresses a player car with its meshes. The car prefab
// factory builds the physics and behaviour tree and then, if a builder is set, calls it
// with the car's root object and its model id (1..8 the player cars in car-id order,
// 9 the mini-game car).
//
// Child objects of a car root (names are fixed; find them with Transform::Find):
//   "Body"                      box colliders of the chassis and the cabin (layer PlayerCar)
//   "Wheels/WheelFL", "Wheels/WheelFR", "Wheels/WheelBL", "Wheels/WheelBR"
//                               WheelCollider + CarWheel; the object sits at the top of the
//                               suspension, the wheel's pose comes from GetWorldPose
//   "CenterOfMass"              marker of the body's centre of mass
//   "CameraPoints/Follow"       behind and above the car, for the follow cameras
//   "CameraPoints/LookAt"       the point the follow cameras look at
//   "CameraPoints/Inside"       the driver's eye
//   "CameraPoints/SideView"     beside the car
//   "Lights"                    CarLights; children "ForwardLights" and "TailLights" (shown
//                               when lit; the tail-light glass material follows
//                               CarLights::lightSwitch / onLightSwitch)
// The root carries Rigidbody, CarControl, CarSetting, CarGearDetect, CarExtremeInputUI,
// CarSetUp and the two CarAntiRollBar behaviours (front first).
#include <functional>

namespace engine {
class GameObject;
}

class CarVisuals {
 public:
  using Builder = std::function<void(engine::GameObject& carRoot, int carModelId)>;
  static void SetBuilder(Builder builder);
  static const Builder& GetBuilder();
  // Calls the builder when one is set.
  static void Dress(engine::GameObject& carRoot, int carModelId);
};
