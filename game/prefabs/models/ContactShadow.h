#pragma once
// The soft dark patch under a car where the sky's light cannot reach: a quad just above the
// road, black with an alpha that fades from under the body to nothing past its edges. It
// sets the car on the road even where the sun's shadow falls to one side or is too coarse
// to reach in under the sills. One shared texture and material for every car.
#include "engine/math/Mathf.h"

namespace engine {
class GameObject;
}

class ContactShadow {
 public:
  // Adds the patch under a car body of this footprint (width x length in metres, centred
  // on the parent's origin, its ground at the parent's y = 0).
  static engine::GameObject& Add(engine::GameObject& parent, engine::vec2 footprint);
};
