/*
 * Chooses the clip, volume and pitch of a crash, and registers the crash event's reset with the
 * game start-up.
 */
#include "car/CarCrashEvents.h"

#include <algorithm>

#include "frame/GameStartup.h"
#include "frame/NameTables.h"

namespace {
const GameResetRegistration g_reset(GameStartupStep::CarCrashEvents, &CarCrashEvents::Reset);
}  // namespace

CarCrashClip CarCrash::ClipFor(int layer) {
  if (layer == LayerManage::Box()) return CarCrashClip::Box;
  if (layer == LayerManage::Tree()) return CarCrashClip::Tree;
  return CarCrashClip::Metal;
}

void CarCrash::LoudnessFor(float relativeSpeed, float& volume, float& pitch) {
  const float range = kMaxCrashForce - kMinCrashForce;
  // At 42.5 m/s t is 0.5, giving volume 0.65 and pitch 1.
  const float t = range > 0.f ? std::clamp((relativeSpeed - kMinCrashForce) / range, 0.f, 1.f) : 0.f;
  volume = kMinCrashVolume + t * (1.f - kMinCrashVolume);
  pitch = 0.8f + 0.4f * t;
}
