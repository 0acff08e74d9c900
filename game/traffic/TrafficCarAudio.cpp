#include "traffic/TrafficCarAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "frame/GameControl.h"
#include "frame/GameData.h"

namespace {
constexpr int kTrafficPriority = 96;     // under the player's car and the interface
constexpr float kFullLoadAccel = 3.f;    // m/s^2 that counts as flat out
constexpr float kLoadResponse = 3.f;     // 1/s: how fast the load follows
constexpr float kSpeedWindow = 0.1f;     // s over which the speed is measured
}  // namespace

float TrafficCarAudio::PitchAt(float speedKmh) const {
  const float shift = std::max(shiftSpeed, 1.f);
  const float v = std::max(speedKmh, 0.f);
  const int gear = std::min(static_cast<int>(v / shift), std::max(gearCount - 1, 0));
  // Within a gear the note climbs from a third of the range up to the top; the last gear
  // keeps climbing with speed.
  const float inGear = (v - static_cast<float>(gear) * shift) / shift;
  const float t = gear == 0 ? inGear : 0.35f + 0.65f * inGear;
  return minPitch + (maxPitch - minPitch) * std::clamp(t, 0.f, 1.25f);
}

engine::AudioSource* TrafficCarAudio::Layer(const char* name, const char* clipName) {
  auto clip = engine::AudioClips::Get(clipName);
  if (!clip) return nullptr;  // logged by the clip store; this layer stays silent
  auto& source = engine::GameObject::Create(name, &transform()).AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  source.spatial = true;
  source.loop = true;
  source.minDistance = 5.f;
  source.maxDistance = audibleDistance;
  source.priority = kTrafficPriority;
  source.volume = 0.f;
  source.SetClip(std::move(clip));
  return &source;
}

void TrafficCarAudio::Start() {
  lastPosition_ = transform().position();
  engineSoundOn = Layer("trafficEngineOn", "Engine_On_Comfort");
  engineSoundIdle = Layer("trafficEngineIdle", "Engine_Idle_Comfort");
  onSoundState_ = GameData::OnChangeSoundState.Subscribe(this, &TrafficCarAudio::Silence);
  onPause_ = GameControl::OnPauseGame.Subscribe(this, &TrafficCarAudio::OnPause);
  onResume_ = GameControl::OnResumeGame.Subscribe(this, &TrafficCarAudio::OnResume);
}

void TrafficCarAudio::OnDestroy() {
  onSoundState_.Reset();
  onPause_.Reset();
  onResume_.Reset();
}

void TrafficCarAudio::Silence() {
  for (auto* s : {engineSoundOn.get(), engineSoundIdle.get()}) {
    if (s) s->Stop();
  }
}

void TrafficCarAudio::OnPause() {
  paused_ = true;
  for (auto* s : {engineSoundOn.get(), engineSoundIdle.get()}) {
    if (s) s->Pause();
  }
}

void TrafficCarAudio::OnResume() {
  paused_ = false;
  for (auto* s : {engineSoundOn.get(), engineSoundIdle.get()}) {
    if (s) s->UnPause();
  }
}

float TrafficCarAudio::MeasureSpeed(const engine::vec3& position, float dt) {
  // The agent or the physics step moves the car, not every frame by the same amount (a
  // frame may hold no physics step): the speed is the way covered over at least 0.1 s.
  windowDistance_ += engine::Vector3::Distance(position, lastPosition_);
  windowTime_ += dt;
  lastPosition_ = position;
  if (windowTime_ >= kSpeedWindow) {
    const float speed = windowDistance_ / windowTime_;
    measuredAccel_ = (speed - measuredSpeed_) / windowTime_;
    measuredSpeed_ = speed;
    windowDistance_ = 0.f;
    windowTime_ = 0.f;
  }
  return measuredSpeed_;
}

void TrafficCarAudio::Update() {
  if (paused_) return;
  const float dt = engine::Time::deltaTime();
  const engine::vec3 position = transform().position();
  const float speed = MeasureSpeed(position, dt);
  const float distance = engine::Vector3::Distance(position, engine::AudioListener::CurrentPose().position);
  if (!GameData::GetSoundState() || distance > audibleDistance) {
    Silence();
    return;
  }
  load_ += (std::clamp(measuredAccel_ / kFullLoadAccel, 0.f, 1.f) - load_) * std::clamp(kLoadResponse * dt, 0.f, 1.f);
  const float pitch = PitchAt(speed * 3.6f);
  const float moving = std::clamp(speed / 3.f, 0.f, 1.f);  // idle fades as the car gets going
  if (engine::AudioSource* on = engineSoundOn.get()) {
    on->pitch = pitch;
    on->volume = volumeScale * (0.35f + 0.65f * load_) * moving;
    if (!on->isPlaying()) on->Play();
  }
  if (engine::AudioSource* idle = engineSoundIdle.get()) {
    idle->pitch = pitch;
    idle->volume = volumeScale * (1.f - 0.7f * moving);
    if (!idle->isPlaying()) idle->Play();
  }
}
