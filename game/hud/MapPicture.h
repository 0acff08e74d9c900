#pragma once
// The picture of a driving scene for its maps, made by the scene builder: a square image of
// the whole scene seen from above, mapLength metres on a side, centred on the world point
// (offset.x, offset.y) in x and z; world +x is the picture's right and world +z its top.
// useRectMap picks the tilted rectangular small map instead of the circular one.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Mathf.h"

namespace engine {
class Texture2D;
}

class MapPicture : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Texture2D> picture;
  float mapLength = 2100.f;        // metres covered by the picture's side
  engine::vec2 offset{0.f};        // world x, z at the picture's centre
  bool useRectMap = false;

  // Where a world point lies on the picture (0..1 from the lower left corner).
  engine::vec2 PictureUv(const engine::vec3& world) const {
    return engine::vec2((world.x - offset.x) / mapLength + 0.5f, (world.z - offset.y) / mapLength + 0.5f);
  }
  // The scene's picture (nullptr when the scene has none).
  static MapPicture* Current();
};
