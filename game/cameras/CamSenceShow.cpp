/*
 * Adds each frame's share of durationTime to the progress and lerps the position by it.
 */
#include "cameras/CamSenceShow.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void CamSenceShow::LateUpdate() {
  time += engine::Time::deltaTime() / durationTime;
  if (time < 1.f) transform().SetPosition(engine::Vector3::Lerp(fromPosition, toPosition, time));
}
