/*
 * Keeps a scene's ambience going from state that events set and Update reads. A crash stores the
 * hydrant's place and resets its spray time, and CityFrame plays the spray from these beside the
 * fountain; SeaportFrame follows the listener for the sea and times the distant calls. The sound
 * switch and the pause each hold Update back through a flag of their own. Loops and breaking glass
 * play on sources made here, while the calls and the hydrant's first burst go through
 * PlaySoundControl.
 */
#include "audio/Sound_Scene.h"

#include <algorithm>

#include "audio/PlaySoundControl.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "frame/GameControl.h"
#include "frame/GameData.h"
#include "world/CrashEvents.h"

namespace {
constexpr int kAmbiencePriority = 160;  // under the car and the interface
constexpr SoundType kSeaportCalls[] = {SoundType::UI_Seagull, SoundType::UI_SteamWhistle_01,
                                       SoundType::UI_SteamWhistle_02};
}  // namespace

float Sound_Scene::SeaVolume(float metresInland) {
  // Falls evenly from 0.6 at the shore to 0.12 at 250 m and beyond: 125 m inland gives 0.36. A
  // negative distance, out over the water, stays at 0.6.
  const float t = std::clamp(metresInland / 250.f, 0.f, 1.f);
  return 0.6f + (0.12f - 0.6f) * t;
}

void Sound_Scene::Start() {
  // The seed depends on the scene type alone, so each start of the same scene draws from the same
  // random sequence.
  random_.seed(static_cast<unsigned>(sceneType) * 7919u + 17u);
  onSoundState_ = GameData::OnChangeSoundState.Subscribe(this, &Sound_Scene::ApplySoundState);
  onCrash_ = CrashEvents::OnCrash.Subscribe(this, &Sound_Scene::OnCrash);
  onPause_ = GameControl::OnPauseGame.Subscribe(this, &Sound_Scene::OnPause);
  onResume_ = GameControl::OnResumeGame.Subscribe(this, &Sound_Scene::OnResume);
  // A maximum distance of 0 makes the source unpositioned; SeaportFrame sets the sea's level
  // instead.
  if (sceneType == SceneType::Seaport && hasSea) sound_Sea = NewLoop("Sound Sea", "Ambience_Sea", 0.f, 0.f);
  sound_StreetLight = NewLoop("Sound StreetLight", "Crash_Glass", 3.f, 60.f);
  // NewLoop turns looping on, but the glass must break once per crash.
  if (engine::AudioSource* lamp = sound_StreetLight.get()) lamp->loop = false;
  // The event reports only changes, so the state at the start is applied by hand.
  ApplySoundState();
}

void Sound_Scene::OnDestroy() {
  onSoundState_.Reset();
  onCrash_.Reset();
  onPause_.Reset();
  onResume_.Reset();
}

engine::AudioSource* Sound_Scene::NewLoop(const char* name, const char* clipName, float minDistance, float maxDistance) {
  auto clip = engine::AudioClips::Get(clipName);
  if (!clip) return nullptr;  // logged by the clip store; this sound stays silent
  auto& source = engine::GameObject::Create(name, &transform()).AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  source.loop = true;
  source.spatial = maxDistance > 0.f;
  source.minDistance = minDistance;
  source.maxDistance = std::max(maxDistance, minDistance);
  source.priority = kAmbiencePriority;
  source.SetClip(std::move(clip));
  return &source;
}

void Sound_Scene::ApplySoundState() {
  // Other scene types have no per-frame ambience, though crashes in them still sound.
  routineRunning_ = GameData::GetSoundState() && (sceneType == SceneType::City || sceneType == SceneType::Seaport);
  if (!GameData::GetSoundState()) StopAll();
  // Without a drawn interval the first frame would already sound a call. One still pending is
  // kept, so switching sound off and on does not restart the wait.
  if (routineRunning_ && sceneType == SceneType::Seaport && nextInterval <= 0.f) nextInterval = DrawInterval();
}

void Sound_Scene::StopAll() {
  for (auto* s : {sound_Fountain.get(), sound_FireHydrant.get(), sound_Sea.get(), sound_StreetLight.get()}) {
    if (s) s->Stop();
  }
}

float Sound_Scene::DrawInterval() {
  // The distribution needs an upper bound no lower than the first, even if the two settings are
  // swapped.
  std::uniform_real_distribution<float> interval(minIntervalTime, std::max(minIntervalTime, maxIntervalTime));
  return interval(random_);
}

void Sound_Scene::Update() {
  if (!routineRunning_ || paused_) return;
  const float dt = engine::Time::deltaTime();
  if (sceneType == SceneType::City) CityFrame(dt);
  if (sceneType == SceneType::Seaport) SeaportFrame(dt);
}

void Sound_Scene::EnsureCitySources() {
  // Tried again each frame until it succeeds, so a fountain set after Start still gets its source.
  if (!sound_Fountain.get() && fountain.get()) sound_Fountain = NewLoop("Sound Fountain", "Spray_Loop", 2.f, 30.f);
  if (!sound_FireHydrant.get()) sound_FireHydrant = NewLoop("Sound FireHydrant", "Spray_Loop", 2.f, 25.f);
}

void Sound_Scene::CityFrame(float dt) {
  EnsureCitySources();
  if (engine::AudioSource* s = sound_Fountain.get(); s && fountain.get()) {
    s->transform().SetPosition(fountain->position());
    if (!s->isPlaying()) s->Play();
  }
  engine::AudioSource* hydrant = sound_FireHydrant.get();
  if (!hydrant) return;
  if (timeSoundFireHydrant <= kHydrantSpraySeconds) {
    hydrant->transform().SetPosition(fireHydrantPosition);
    // The volume holds at 1 until the last kHydrantFadeSeconds, then falls evenly to 0: with a
    // spray of 10 s and a fade of 2 s, it would be 0.5 at 9 s. Setting it before Play keeps a new
    // spray from starting at the faded level of the last one.
    hydrant->volume = std::clamp((kHydrantSpraySeconds - timeSoundFireHydrant) / kHydrantFadeSeconds, 0.f, 1.f);
    if (!hydrant->isPlaying()) hydrant->Play();
    timeSoundFireHydrant += dt;
  } else if (hydrant->isPlaying()) {
    hydrant->Stop();
  }
}

void Sound_Scene::SeaportFrame(float dt) {
  if (engine::AudioSource* sea = sound_Sea.get()) {
    // Inland is towards lower z: with the coast at z 100, a listener at z -25 is 125 m inland.
    const float inland = seaCoastZ - engine::AudioListener::CurrentPose().position.z;
    sea->volume = SeaVolume(inland);
    if (!sea->isPlaying()) sea->Play();
  }
  intervalTimer += dt;
  if (intervalTimer < nextInterval) return;
  // Both bounds are included, so 0 to 2 covers the three entries of kSeaportCalls and must change
  // with that table.
  std::uniform_int_distribution<int> pick(0, 2);
  PlaySoundControl::PlayIfPresent(kSeaportCalls[pick(random_)]);
  intervalTimer = 0.f;
  nextInterval = DrawInterval();
}

void Sound_Scene::OnCrash(CrashType crashType, engine::vec3 position) {
  // A crash with sound off is dropped, so switching sound on later does not bring its spray.
  if (!GameData::GetSoundState()) return;
  if (crashType == CrashType::FireHydrant) {
    // There is one spray source, so a second hydrant restarts the time and takes the spray over
    // from the first.
    timeSoundFireHydrant = 0.f;
    fireHydrantPosition = position;
    if (PlaySoundControl* control = PlaySoundControl::Instance()) control->PlayScene(SoundType::Scene_Spray, position);
  } else if (crashType == CrashType::StreetLight) {
    if (engine::AudioSource* lamp = sound_StreetLight.get()) {
      lamp->transform().SetPosition(position);
      lamp->Play();
    }
  }
}

void Sound_Scene::OnPause() {
  // Update must stop as well, or its isPlaying checks would start the paused loops again on the
  // next frame.
  paused_ = true;
  for (auto* s : {sound_Fountain.get(), sound_FireHydrant.get(), sound_Sea.get(), sound_StreetLight.get()}) {
    if (s) s->Pause();
  }
}

void Sound_Scene::OnResume() {
  // Update goes on with the spray time and call timer as they stood at the pause.
  paused_ = false;
  for (auto* s : {sound_Fountain.get(), sound_FireHydrant.get(), sound_Sea.get(), sound_StreetLight.get()}) {
    if (s) s->UnPause();
  }
}
