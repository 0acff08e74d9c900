#pragma once
// Keeps walls out of the follow camera's view: a ray from the look point to the desired
// camera position; a wall in between pulls the camera in front of it over one second, and
// when the view clears the camera goes back at once.
//
// The driving rig asks for more (pullAtOnce, probeRadius): it checks every frame, pulls the
// camera in front of the wall on the frame the wall is found, and casts a sphere the size
// of the camera's near plane instead of a thin ray, so the picture never shows the inside
// of a wall. Lamp posts and trees (CameraViewBlockers) block the view like walls.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class GameObject;
}

class CamThroughWall : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> _target;  // the followed marker
  float maxRayDistance = 20.f;               // metres; overwritten by each check
  float wallPosTimeSpeed = 5.f;
  int detectLayer = 0;                       // layer mask of what blocks the view
  float minDistanceToPlayer = 2.f;           // metres
  float targetHeightRatio = 0.5f;
  float heightTarget = 5.f;                  // metres
  bool isWall = false;
  float time = 1.f;                          // seconds since the wall state changed
  engine::vec3 cameraDirToPlayer{0.f};       // unit, from the look point to the camera
  float cameraPosTimeSpeed = 1.f;
  int nFrameCount = 15;                      // frames between checks while no wall is found
  engine::vec3 wallPos{0.f};
  bool pullAtOnce = false;   // check every frame; a wall found pulls the camera in at once
  float probeRadius = 0.f;   // metres; 0: a ray

  // The point the view is kept open to: the target raised by its height ratio.
  engine::vec3 LookPoint() const;
  // The nearest point to `to` on the way from `from` that the probe reaches without
  // touching a wall or a view blocker, but not nearer `from` than nearest metres.
  engine::vec3 ClearPoint(const engine::vec3& from, const engine::vec3& to, float nearest) const;

  // The camera position to use instead of originPosition.
  engine::vec3 GetThroughWallPosition(const engine::vec3& originPosition);

 private:
  void playerToCameraRay(const engine::vec3& origin);
};
