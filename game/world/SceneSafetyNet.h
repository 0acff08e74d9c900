#pragma once
// Keeps cars inside their driving scene. A watched car that leaves the scene's bounds or
// falls more than kFallDepth below its lowest ground (off the edge of the world, into the
// sea, through a gap) is put back on the nearest road spot, facing along the road, and
// the put-back is logged. The scene builder gives the net its bounds, lowest ground and
// road spots; the driving-scene controller hands it the player's car with the way to put
// that car down.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "frame/Singleton.h"

namespace engine {
class Rigidbody;
}

class SceneSafetyNet : public Singleton<SceneSafetyNet> {
 public:
  // A place on a road where a car may be put down: position (m, world; a little above the
  // surface) and heading along the lane (degrees about y).
  struct RoadSpot {
    engine::vec3 position{0.f};
    float yaw = 0.f;
  };
  // Puts the car down at a position with Euler angles (degrees), stopping its motion.
  using PutBack = std::function<void(const engine::vec3& position, const engine::vec3& eulerAngles)>;

  static constexpr float kFallDepth = 5.f;  // m below the lowest ground that counts as fallen out

  engine::vec2 boundsMin{-500.f}, boundsMax{500.f};  // m, the scene's extent in x and z
  float lowestGround = 0.f;                          // m, height of the lowest ground surface
  std::vector<RoadSpot> roadSpots;

  // Watches the body from now on (again with a new put-back when it is already watched).
  void Watch(engine::Rigidbody& body, PutBack putBack);
  // Whether a car at this position has left the scene.
  bool IsOutside(const engine::vec3& position) const;
  // The road spot nearest to the position in x and z; null without spots.
  const RoadSpot* NearestSpot(const engine::vec3& position) const;
  int PutBackCount() const { return putBacks_; }

  void FixedUpdate() override;

 private:
  struct Watched {
    engine::Ref<engine::Rigidbody> body;
    PutBack putBack;
  };
  void Rescue(Watched& watched);

  std::vector<Watched> watched_;
  int putBacks_ = 0;
};
