#pragma once
// One shared paint material per player car (index car id - 1): every copy of a car's model
// wears it, so painting the material repaints the car everywhere at once. The mini-game car
// and the traffic cars have their own fixed paints.
#include <memory>

#include "engine/render/Material.h"

class CarPaintMaterials {
 public:
  static constexpr int kCarCount = 8;
  // The paint of car carID (1..8); an id outside that range gets the mini-game car's paint.
  static std::shared_ptr<engine::Material> ForCar(int carID);
  // The colour a car wears before any colour table is applied (0..1 RGBA).
  static engine::vec4 DefaultColor(int carID);
  static void Reset();
};
