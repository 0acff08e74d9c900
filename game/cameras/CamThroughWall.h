#pragma once
// Keeps walls out of the follow camera's view: a ray from the look point to the desired
// camera position; a wall in between pulls the camera in front of it over one second, and
// when the view clears the camera goes back at once.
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

  // The camera position to use instead of originPosition.
  engine::vec3 GetThroughWallPosition(const engine::vec3& originPosition);

 private:
  void playerToCameraRay(const engine::vec3& origin);
};
