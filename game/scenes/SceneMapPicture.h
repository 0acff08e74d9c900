#pragma once
// Draws a driving scene's map picture from what the scene was built from (with cairo):
// land, sea, blocks with their buildings, parks, roads by their width and the garages,
// seen from above with world +x to the right and +z up. The picture is centred on the
// world origin and covers every road with a margin. Build() puts it on the scene object "MapPicture"
// for the HUD's maps.
#include <memory>

namespace engine {
class Texture2D;
}
struct BuiltScene;
class MapPicture;

class SceneMapPicture {
 public:
  static constexpr int kPixels = 1024;  // side of the picture

  // The metres the picture's side covers for a scene (its roads, with a margin).
  static float MapLength(const BuiltScene& scene);
  static std::shared_ptr<engine::Texture2D> Draw(const BuiltScene& scene, float mapLength, int pixels = kPixels);
  static MapPicture& Build(const BuiltScene& scene);
};
