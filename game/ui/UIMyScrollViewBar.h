#pragma once
// The position indicator under a horizontal list: a bar on a floor whose width is the share
// of the list that the window shows, and which slides along the floor as the list scrolls.
// The share is taken when the indicator is enabled (the grid's cells times its children);
// the bar follows after every frame's updates.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Grid;
class ScrollView;
class Sprite;
}  // namespace engine

class UIMyScrollViewBar : public engine::Behaviour {
 public:
  engine::Ref<engine::Sprite> sprProgressBar;
  engine::Ref<engine::Sprite> sprFloor;
  engine::Ref<engine::ScrollView> scrollView;
  engine::Ref<engine::Grid> grid;
  float scrollViewLength = 0.f;         // units: the window's width
  float progressBarToFloorRatio = 0.f;  // 0..1
  float progressBarFloorLength = 0.f;   // units
  float progressBarLength = 0.f;        // units

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Measure();
};
