#pragma once
// Keeps the scene's standing props out of the renderer's and the physics' way while they are
// far from the main camera: beyond drawDistance their renderers and their volumes are
// switched off (a standing prop far away cannot be reached by the player's car within the
// half second until it is looked at again), within it on again. A few props are looked at
// each frame, in turn, so the whole set is visited about twice a second whatever its size;
// a knocked-over prop keeps its volumes whatever the distance, so it never falls through.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
class GameObject;
class Renderer;
}  // namespace engine

class CrashPropsCulling : public engine::Behaviour {
 public:
  float drawDistance = 90.f;  // m: a cone is a few pixels, and the fog sets in, beyond it
  int framesPerRound = 30;     // frames to visit every prop once

  // Takes every prop under this object (its direct children) and their renderers.
  void Collect();
  void Update() override;
  int drawnProps() const;

 private:
  struct Prop {
    engine::Ref<engine::GameObject> root;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::vector<engine::Ref<engine::Collider>> volumes;
    bool drawn = true;
  };
  void Show(Prop& prop, bool drawn);
  std::vector<Prop> props_;
  size_t next_ = 0;
};
