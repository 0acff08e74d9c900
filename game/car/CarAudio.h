#pragma once
// The player car's sounds, on the car's root object: the engine (a start sound, then three
// looping layers, on-throttle, off-throttle and idle, crossfaded by load at one pitch that
// follows the engine speed), the brake hiss, the gear-shift clunk every second gear change,
// the exhaust pops, the tyre screech while the car skids, and the crash sounds of its
// collisions. The engine set (Comfort, Sport or Offroad clips) follows the stabilizer mode.
//
// Engine speed: the mean spin of the two front wheels, through the displayed gear (the car
// has no gearbox, so the sound imagines one that reaches shiftEngineRPM at each up-shift
// speed of CarGearDetect): the note climbs through a gear and falls at each up-shift.
//
// Everything obeys the sound switch (GameData::GetSoundState) and pauses with the game.
// Sources sit on children of the holder AllAudioSource, each named after its sound.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Rigidbody;
struct Collision;
}  // namespace engine
class CarControl;
class CarExhaust;
class CarGearDetect;
class CarSetting;
class CarWheel;
enum class CarStabilizerMode;

class CarAudio : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> AllAudioSource;  // holder of the sources (made at start if unset)
  engine::Ref<engine::AudioSource> engineSoundOn, engineSoundOff, engineSoundIdle, enigne_TurnOnSound,
      gearShiftSound, exhaust_fireSound, brakeSound, driftSound, crashSound;
  std::shared_ptr<engine::AudioClip> crashBoxClip, crashTreeClip, crashMentalClip;

  bool engineRunning = false;
  bool engineStarting = false;
  float minEngineSoundPitch = 0.75f;  // layer pitch at rest
  float maxEngineSoundPitch = 1.75f;  // layer pitch from pitchFullRPM up
  float pitchFullRPM = 4000.f;        // rpm
  float fuelInput = 0.f;              // 0 engine off, 1 running
  float rawEngineRPM = 0.f;           // rpm, the wheels' speed through the gear, rate-limited
  float engineRPM = 0.f;              // rpm, smoothed: what the layers follow
  float engineInertia = 1.f;          // rawEngineRPM moves by at most 100 x this per frame
  float maxEngineRPM = 7000.f;        // rpm
  float shiftEngineRPM = 3800.f;      // rpm at each up-shift speed
  float maxBrakeSoundVolume = 0.1f;
  // The tyre load (suspension force / spring, m) at which a skid screeches at full volume:
  // a car's tyres at rest are pressed about 0.07 m, a tyre lifting off goes quiet.
  float screechFullLoad = 0.08f;
  int lastGear = -1;
  int gearRate = 0;  // gear changes since the clunk last sounded
  float minContactSpeed = 2.5f;  // m/s: slower contacts are no crash
  float minCrashForce = 5.f;     // m/s: a crash at this speed or slower sounds softest
  float maxCrashForce = 80.f;    // m/s: from this speed a crash sounds loudest
  float minCrashVolume = 0.3f;
  engine::Ref<CarWheel> wheelColliderFL, wheelColliderFR, carWheelBL, carWheelBR;
  engine::Ref<engine::Rigidbody> m_rigidBoby;
  engine::Ref<CarControl> m_carControl;
  engine::Ref<CarGearDetect> m_carGearDetect;
  engine::Ref<CarExhaust> m_carExhaust;
  engine::Ref<CarSetting> m_carSetting;
  bool soundState = true;

  // The skid of this frame (the last grounded wheel's, FL FR BL BR) and its tyre load.
  float totalSkidValue = 0.f;  // 0..1
  float detalValue = 0.f;      // suspension force / spring of that wheel

  // A source on a new child of holder named audioName, priority 1; playNow plays it at
  // once; destroyAfterFinished removes its object after the clip's length (at once
  // without a clip).
  static engine::AudioSource& NewAudioSource(engine::GameObject& holder, const std::string& audioName,
                                             float minDistance, float maxDistance, float volume,
                                             std::shared_ptr<engine::AudioClip> audioClip, bool loop, bool playNow,
                                             bool destroyAfterFinished);
  // Stops a running engine; starts a stopped one (unless it is starting).
  void KillOrStartEngine();
  void OnChangeSoundState();
  // The crash sound of a collision of the car's body (the clip by the layer hit, louder
  // and higher the harder the hit).
  void MyOnCollisionEnter(const engine::Collision& collision);

  // --- the rules (pure) ---
  // Engine rpm of the front wheels' mean rpm in a displayed gear (-1..6) with wheels of
  // that radius (m).
  static float GearedRPM(float wheelRPM, int gear, float wheelRadius, float shiftRPM);
  // The clip names of a stabilizer mode's engine set ("" outside 1..4).
  struct EngineClips {
    const char* on;
    const char* off;
    const char* idle;
  };
  static EngineClips EngineClipsOf(CarStabilizerMode mode);
  // Crash volume and pitch of a relative speed (m/s).
  float CrashVolume(float speed) const;
  float CrashPitch(float speed) const;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnDestroy() override;

 private:
  void FindCarParts();
  void MakeSources();
  engine::AudioSource& CarSource(const char* name, float minDistance, float maxDistance, float volume,
                                 const char* clip, bool loop, bool playNow);
  engine::Coroutine StartEngine();
  void BrakeFrame();
  void GearFrame();
  void ExhaustFrame();
  void EngineSpeedFrame();
  bool EngineLayersFrame(float dt);
  void EngineLoadFrame(float dt);
  void SkidFrame(float dt);
  void MeasureSkid();
  float FrontWheelRPM() const;
  float WheelRadius() const;
  void OnPauseGame();
  void OnResumeGame();
  void StopLoops();
  std::shared_ptr<engine::AudioClip> CrashClipOf(int layer) const;

  bool paused_ = false;
  engine::Subscription onSoundState_, onPause_, onResume_;
};
