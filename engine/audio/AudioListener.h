#pragma once
// The ears of the mix: 3D sources are panned and rolled off around the listener's position
// and facing. Put one on the camera object that shows the world.
//
// Which listener hears: with several enabled listeners, the one on the drawing camera with
// the greatest depth (the view on top), else the one enabled last. Without any listener the
// mix hears from the main camera (tag "MainCamera"), else from the deepest perspective
// camera, else from the world origin facing +z. So the listener follows whatever camera
// is active as the game switches views.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Mathf.h"

namespace engine {

struct ListenerPose {
  vec3 position{0.f};
  vec3 forward{0.f, 0.f, 1.f};
  vec3 up{0.f, 1.f, 0.f};
};

class AudioListener final : public Behaviour {
 public:
  // The pose the mix hears from this frame (rules above).
  static ListenerPose CurrentPose();
  // The listener that hears, or nullptr when the pose comes from a camera or the origin.
  static AudioListener* Current();

  void OnEnable() override;
  void OnDisable() override;
  ~AudioListener() override;

 private:
  void Unregister();
  bool registered_ = false;
};

}  // namespace engine
