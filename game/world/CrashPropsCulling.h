#pragma once
// Keeps the scene's standing props out of the renderer's and the physics' way while they are
// far from the main camera (the player's car is close to it): beyond drawDistance their
// renderers are off, beyond reachDistance their volumes too (a standing prop that far cannot
// be reached by the car, at any speed it drives, before it is looked at again). A few props
// are looked at each frame, in turn, so the whole set is visited every framesPerRound
// frames whatever its size; a knocked-over prop keeps its volumes, so it never falls through.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
class GameObject;
class Renderer;
}  // namespace engine
class BoxGroup;
class CrashDetect;

class CrashPropsCulling : public engine::Behaviour {
 public:
  float drawDistance = 90.f;   // m: a cone is a few pixels, and the fog sets in, beyond it
  float reachDistance = 60.f;  // m: more than 0.5 s at 400 km/h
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
    engine::Ref<CrashDetect> single;  // the prop's own rule, or
    engine::Ref<BoxGroup> stack;      // its stack's (trees have neither: they never fall)
    bool drawn = true, solid = true;
  };
  void Show(Prop& prop, bool drawn, bool solid);
  static bool Standing(const Prop& prop);
  std::vector<Prop> props_;
  size_t next_ = 0;
};
