/*
 * Chimes for tagged path points while a course is set; no visit is remembered, so entering a point
 * again chimes again.
 */
#include "audio/Sound_CheckPoint.h"

#include "audio/PlaySoundControl.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace {
const char* const kPathPointTag = "PlayerPathPoint";
}  // namespace

void Sound_CheckPoint::OnTriggerEnter(engine::Collider& other) {
  if (trialPlayerPathPionts.empty()) return;
  engine::GameObject& point = other.gameObject();
  if (point.tag() != kPathPointTag) return;
  // Only the start is compared with the list; other points are known by their tag alone.
  if (trialPlayerPathPionts.front().get() == &point) return;
  PlaySoundControl::PlayIfPresent(SoundType::UI_CheckPoint);
}
