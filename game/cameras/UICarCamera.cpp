/*
 * Switches the two drag areas by activating or deactivating their objects, skipping an area that
 * is not set.
 */
#include "cameras/UICarCamera.h"

#include "cameras/GestureRecognition.h"
#include "engine/core/GameObject.h"

void UICarCamera::ShowAreas(bool main, bool lookCar) {
  if (GestureRecognition* g = mainGesture.get()) g->gameObject().SetActive(main);
  if (GestureRecognition* g = lookCarGesture.get()) g->gameObject().SetActive(lookCar);
}
