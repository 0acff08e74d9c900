#pragma once
// The ambience of a driving scene, obeying the sound switch:
//   City      the fountain's spray follows the roaming fountain (when the scene has one),
//             and a knocked-over hydrant bursts, then sprays on where it stood for
//             kHydrantSpraySeconds, fading over the last seconds
//   Seaport   the sea's wash, louder near the coast, and every 15 to 30 s (drawn anew each
//             time) a gull or one of two ship whistles
//   all       a knocked-over street light's glass shatters where it stood
// The scene builder sets sceneType (and for the Seaport the coast line). Pausing the game
// pauses the scene's sounds and its timers.
#include <random>

#include "data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "world/CrashType.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

class Sound_Scene : public engine::Behaviour {
 public:
  static constexpr float kHydrantSpraySeconds = 15.f;  // a hydrant sprays this long after its crash
  static constexpr float kHydrantFadeSeconds = 3.f;    // the spray's last seconds fade out

  float minIntervalTime = 15.f;  // seconds between Seaport calls, drawn uniformly
  float maxIntervalTime = 30.f;
  SceneType sceneType = SceneType::City;
  // Seaport: the coast runs along z = seaCoastZ with the sea beyond (z greater).
  bool hasSea = false;
  float seaCoastZ = 0.f;
  // City: the roaming fountain spray the fountain sound follows (none: no fountain sound).
  engine::Ref<engine::Transform> fountain;

  engine::Ref<engine::AudioSource> sound_Fountain, sound_FireHydrant, sound_Sea, sound_StreetLight;
  engine::vec3 fireHydrantPosition{0.f};
  // Seconds since the last hydrant crash (no crash yet: past the spray's time, so silent).
  float timeSoundFireHydrant = kHydrantSpraySeconds + 1.f;
  float nextInterval = 0.f;  // seconds until the next Seaport call is due, from the last
  float intervalTimer = 0.f;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The sea's level at a distance (m) inland from the coast: 0.6 on the quay, fading
  // to 0.12 far inland.
  static float SeaVolume(float metresInland);

 private:
  void ApplySoundState();
  void StopAll();
  void CityFrame(float dt);
  void SeaportFrame(float dt);
  void EnsureCitySources();
  void OnCrash(CrashType crashType, engine::vec3 position);
  void OnPause();
  void OnResume();
  float DrawInterval();
  engine::AudioSource* NewLoop(const char* name, const char* clip, float minDistance, float maxDistance);

  bool routineRunning_ = false;
  bool paused_ = false;
  std::minstd_rand random_;  // its own generator: the ambience never shifts the game's draws
  engine::Subscription onSoundState_, onCrash_, onPause_, onResume_;
};
