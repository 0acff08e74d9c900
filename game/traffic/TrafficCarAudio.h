#pragma once
// The engine of a traffic car near the player: two quiet looping layers (idle and
// on-throttle, the Comfort set) at a pitch that follows the car's speed through a gearbox
// of its own, louder while it speeds up. A car farther than audibleDistance from the
// listener makes no sound at all (its sources stop, so far traffic costs no voices and no
// mixing). Obeys the sound switch and pauses with the game.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include "engine/math/Mathf.h"

namespace engine {
class AudioSource;
}  // namespace engine

class TrafficCarAudio : public engine::Behaviour {
 public:
  float audibleDistance = 40.f;  // m from the listener
  float volumeScale = 0.5f;      // the whole car against the player's (1)
  float minPitch = 0.7f, maxPitch = 1.4f;
  float shiftSpeed = 35.f;  // km/h of each gear's top (the pitch climbs to maxPitch there)
  int gearCount = 3;        // gears before the pitch just climbs with speed

  engine::Ref<engine::AudioSource> engineSoundOn, engineSoundIdle;

  // The layer pitch at a speed (km/h).
  float PitchAt(float speedKmh) const;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::AudioSource* Layer(const char* name, const char* clip);
  void Silence();
  void OnPause();
  void OnResume();
  float MeasureSpeed(const engine::vec3& position, float dt);
  engine::vec3 lastPosition_{0.f};
  float windowDistance_ = 0.f, windowTime_ = 0.f;  // m and s covered since the last measure
  float measuredSpeed_ = 0.f;                      // m/s
  float measuredAccel_ = 0.f;                      // m/s^2
  float load_ = 0.f;       // 0..1: how hard it speeds up, smoothed
  bool paused_ = false;
  engine::Subscription onSoundState_, onPause_, onResume_;
};
