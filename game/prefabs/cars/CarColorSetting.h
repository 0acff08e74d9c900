#pragma once
// Puts each player car's chosen paint colour onto that car's paint material, in the scenes
// that show the player cars (the driving scenes and the menu stage).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "frame/Singleton.h"

namespace engine {
class Material;
class Cubemap;
class Texture2D;
}  // namespace engine

class CarColorSetting : public Singleton<CarColorSetting> {
 public:
  std::vector<std::shared_ptr<engine::Material>> paintColorMaterials;  // index = car id - 1
  std::vector<std::shared_ptr<engine::Texture2D>> dodgeMainTexs;
  std::shared_ptr<engine::Cubemap> cubemap_Garage;
  std::vector<std::shared_ptr<engine::Cubemap>> cubemap_Scenes;
  std::map<std::string, std::shared_ptr<engine::Cubemap>> map_CubemapScenes;
  std::map<std::string, std::shared_ptr<engine::Texture2D>> map_DodgeMainTexs;

  // Applies every car's chosen colour row to its material.
  void SetPaintColor();
  // Fills the fields with the shared paint materials, the standard reflection maps and the
  // Dodge's liveries.
  void UseStandardAssets();

  void Start() override;

 private:
  void ApplyColor(int index);
  void OnPaintColorRecorded(int carID);
  engine::Subscription onPaintColor_;
};
