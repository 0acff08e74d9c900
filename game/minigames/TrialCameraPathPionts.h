#pragma once
// The way points of a course's preview flight: the camera glides through their positions
// and rotations before the run starts.
#include "minigames/TrialPathPoints.h"

class TrialCameraPathPionts : public TrialPathPoints {
 protected:
  const char* PointPrefix() const override { return "TrialCamPoint_"; }
};
