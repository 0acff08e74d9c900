/*
 * Steps three parts of a marker through rotations worked out once in the constructor. Update
 * gathers time and advances the index, and Apply writes that frame's rotations to whichever parts
 * are set.
 */
#include "ui/effects/family/FrameAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

SpecialEffectFrameAnimation::SpecialEffectFrameAnimation() {
  for (int k = 0; k < kFrames; ++k) {
    // A step is 22.5 degrees, so frame 4 has the edge at -90, the floor at 90 and the arrow at its
    // peak of 12. Frame 16 would equal frame 0, which closes the loop.
    const float step = 360.f / kFrames * static_cast<float>(k);
    const float rock = 12.f * std::sin(6.2831853f * static_cast<float>(k) / kFrames);
    edgeFrame[static_cast<size_t>(k)] = engine::Quaternion::Euler(engine::vec3(0.f, 0.f, -step));
    floorFrame[static_cast<size_t>(k)] = engine::Quaternion::Euler(engine::vec3(0.f, 0.f, step));
    arrowFrame[static_cast<size_t>(k)] = engine::Quaternion::Euler(engine::vec3(0.f, 0.f, rock));
  }
}

void SpecialEffectFrameAnimation::Apply(int frame) {
  const auto k = static_cast<size_t>(std::clamp(frame, 0, kFrames - 1));
  if (engine::Transform* t = tran_Edge.get()) t->SetLocalRotation(edgeFrame[k]);
  if (engine::Transform* t = tran_Arrow.get()) t->SetLocalRotation(arrowFrame[k]);
  if (engine::Transform* t = tran_Floor.get()) t->SetLocalRotation(floorFrame[k]);
}

void SpecialEffectFrameAnimation::SetEnable(bool on) {
  stepping_ = on;
  index = 0;
  time = 0.f;
  Apply(0);
}

void SpecialEffectFrameAnimation::Update() {
  if (!stepping_ || speed <= 0.f) return;
  time += engine::Time::deltaTime();
  const int count = std::clamp(FrameCount, 1, kFrames);
  // A long frame catches up: at speed 13 a step lasts about 0.077 s, so 0.2 s advances two steps
  // and keeps about 0.046 s for later.
  while (time >= 1.f / speed) {
    time -= 1.f / speed;
    index = (index + 1) % count;
    Apply(index);
  }
}
