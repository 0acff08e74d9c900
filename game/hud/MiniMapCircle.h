#pragma once
// The circular small map: a square picture of the whole scene (MapSize units on a side,
// mapLength metres) that slides beneath a circular window of Radius units, turned so that
// the car's heading points up, with the car's marker fixed in the middle.
//
// The picture is drawn through mat_MiniMap, whose "_Radius" (Radius / MapSize), "_CenterX"
// and "_CenterY" (the window's centre in picture units) and "_OutLine" the widget's circle
// mask follows every frame.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class Material;
class Sprite;
class Texture2D;
class TextureWidget;
class Transform;
}  // namespace engine

class MiniMapCircle : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Material> mat_MiniMap;
  std::shared_ptr<engine::Texture2D> miniMap;  // the scene's picture
  float MapSize = 300.f;    // units, the picture quad's side
  float mapLength = 2100.f; // metres the picture covers
  float Radius = 100.f;     // units, the visible window's radius
  engine::Ref<engine::GameObject> miniMapParent;  // turns the map
  engine::Ref<engine::Sprite> point;              // the car marker
  engine::Ref<engine::TextureWidget> quad;        // the picture ("MiniMap")
  engine::vec2 offsetPosition{0.f};               // world x, z at the picture's centre
  float miniMapRate = 300.f / 2100.f;             // units per metre
  engine::vec2 originPosition{0.f};               // the quad's local place when created
  float _centerX = 0.5f, _centerY = 0.5f;         // window centre in picture units
  engine::Ref<engine::GameObject> target;         // the car

  // Takes the picture and its scale, and sets up the quad and its material.
  void SetUp(std::shared_ptr<engine::Texture2D> picture, float pictureMetres);
  // The quad's place for a car at world (x, z).
  engine::vec2 QuadPosition(float x, float z) const;
  // One frame of following the car; `blend` is the share of the turn made now (0..1).
  void Follow(float blend);

  void LateUpdate() override;
};
