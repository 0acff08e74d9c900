#pragma once
// Surface material of a collider: friction and bounce, and how two materials combine.
//
// Combine rule: when two colliders touch, each of friction and bounciness is combined with
// the mode of higher priority of the two materials (Average < Minimum < Multiply < Maximum),
// so a Maximum material wins over an Average one. A collider without a material behaves as
// the default material (0.6 / 0.6 / 0, Average). The contact solver uses one coefficient:
// the combined dynamic friction (static friction is kept for game code, such as the wheels'
// surface factor, and for queries).
namespace engine {

enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

struct PhysicMaterial {
  float dynamicFriction = 0.6f;  // 0..1+ (coefficient while sliding)
  float staticFriction = 0.6f;   // 0..1+ (coefficient at rest)
  float bounciness = 0.f;        // 0..1 (restitution)
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

  // Combines a value of two materials by the rule above.
  static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);
};

}  // namespace engine
