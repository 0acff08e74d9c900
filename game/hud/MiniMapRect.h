#pragma once
// The rectangular small map: the scene's picture (MapSize units on a side for mapLength
// metres) tilted back by 30 degrees and turned so that the car's heading points up, seen
// through a rectangular window with the car's marker fixed in its middle.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class Material;
class Sprite;
class Texture2D;
class TextureWidget;
}  // namespace engine

class MiniMapRect : public engine::Behaviour {
 public:
  static constexpr float kTilt = 30.f;  // degrees the picture leans back

  engine::Ref<engine::GameObject> miniMapParent;  // tilts and turns the map
  engine::Ref<engine::Sprite> point;              // the car marker
  std::shared_ptr<engine::Material> mat_MiniMap;  // draws the picture as "_MainTex"
  std::shared_ptr<engine::Texture2D> miniMapTexture;
  engine::Ref<engine::TextureWidget> quad;        // the picture ("MiniMap")
  float MapSize = 1024.f;   // units, the picture quad's side
  float mapLength = 2100.f; // metres the picture covers
  engine::Ref<engine::GameObject> target;         // the car
  engine::vec2 offsetPosition{0.f};

  void SetUp(std::shared_ptr<engine::Texture2D> picture, float pictureMetres);
  // The quad's place for a car at world (x, z).
  engine::vec2 QuadPosition(float x, float z) const;
  // One frame of following the car; `blend` is the share of the turn made now (0..1).
  void Follow(float blend);

  void LateUpdate() override;
};
