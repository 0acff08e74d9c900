#pragma once
// The menu stage's two drag areas: one for the main menu (outside its buttons) and one for
// the look-car screen (outside the colour list and its buttons). The cameras switch them.
#include "engine/core/Object.h"
#include "frame/Singleton.h"

class GestureRecognition;

class UICarCamera : public Singleton<UICarCamera> {
 public:
  engine::Ref<GestureRecognition> mainGesture;
  engine::Ref<GestureRecognition> lookCarGesture;

  void ShowAreas(bool main, bool lookCar);
};
