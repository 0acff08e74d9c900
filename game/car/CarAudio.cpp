/*
 * Gives one car its sounds from child sources under AllAudioSource: looping engine, drift and
 * brake layers, and single shots for gears, exhaust and crashes. Start finds the car's parts
 * before it makes the sources, because these hang on the holder that FindCarParts provides. Update
 * derives an engine speed from the wheels and turns it, with the skid and brake values, into
 * volumes and pitches. soundState and paused_ halt that work, while engineRunning and fuelInput
 * decide whether the engine layers follow the car or wind down.
 */
#include "car/CarAudio.h"

#include <algorithm>
#include <cmath>

#include "car/CarControl.h"
#include "car/CarEnums.h"
#include "car/CarExhaust.h"
#include "car/CarGearDetect.h"
#include "car/CarSetting.h"
#include "car/CarWheel.h"
#include "car/CarWheelSkid.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "frame/GameControl.h"
#include "frame/GameData.h"
#include "frame/NameTables.h"

namespace {
constexpr float kStartSeconds = 2.f;   // the start sound cranks this long before the engine runs
constexpr float kSettleSeconds = 1.f;  // then it settles before another start may begin
constexpr float kLayerStopPitch = 0.1f;
constexpr float kSkidFloor = 0.000001f;
constexpr float kScreechStopVolume = 0.05f;
constexpr float kBrakeFullWheelRPM = 50.f;
// A wheel of radius 0.34 m at 100 rpm rolls at about 3.56 m/s.
constexpr float kMetresPerSecondPerRPM = 2.f * engine::Mathf::PI / 60.f;  // x radius

// The clamp keeps a long frame from overshooting: a rate of 50 over 0.05 s gives 2.5, which is
// taken as 1 and lands on the target.
float Toward(float from, float to, float factor) { return from + (to - from) * std::clamp(factor, 0.f, 1.f); }
}  // namespace

// --- the rules ---

float CarAudio::GearedRPM(float wheelRPM, int gear, float wheelRadius, float shiftRPM) {
  const int g = std::clamp(gear, 1, CarGearDetect::gearValueCount);
  const float shiftKmh = CarGearDetect::upGearValue[static_cast<size_t>(g)];
  // The wheel speed at which this gear reaches its upshift speed: 36 km/h is 10 m/s, about 281 rpm
  // at radius 0.34 m. A wheel turning at half of that yields half of shiftRPM. The floor of 0.05
  // avoids dividing by a zero radius.
  const float shiftWheelRPM = shiftKmh / 3.6f / (std::max(wheelRadius, 0.05f) * kMetresPerSecondPerRPM);
  return std::fabs(wheelRPM) * shiftRPM / shiftWheelRPM;
}

CarAudio::EngineClips CarAudio::EngineClipsOf(CarStabilizerMode mode) {
  switch (mode) {
    case CarStabilizerMode::Offroad: return {"Engine_On_Offroad", "Engine_Off_Offroad", "Engine_Idle_Offroad"};
    case CarStabilizerMode::Sport: return {"Engine_On_Sport", "Engine_Off_Sport", "Engine_Idle_Sport"};
    case CarStabilizerMode::Normal:
    // Normal has no clips of its own and shares those of Comfort.
    case CarStabilizerMode::Comfort: return {"Engine_On_Comfort", "Engine_Off_Comfort", "Engine_Idle_Comfort"};
  }
  return {"", "", ""};
}

// With minCrashForce below maxCrashForce, the volume rises from minCrashVolume at the lower speed
// to 1 at the upper one and stays there. Equal limits give minCrashVolume instead of a division by
// zero.
float CarAudio::CrashVolume(float speed) const {
  const float range = maxCrashForce - minCrashForce;
  const float t = range != 0.f ? std::clamp((speed - minCrashForce) / range, 0.f, 1.f) : 0.f;
  return minCrashVolume + t * (1.f - minCrashVolume);
}

// Runs from 0.8 to 1.2 over the same speed range as the volume. MyOnCollisionEnter divides by the
// result, so it has to stay above zero.
float CarAudio::CrashPitch(float speed) const {
  const float range = maxCrashForce - minCrashForce;
  const float t = range != 0.f ? std::clamp((speed - minCrashForce) / range, 0.f, 1.f) : 0.f;
  return 0.8f + 0.4f * t;
}

// --- sources ---

engine::AudioSource& CarAudio::NewAudioSource(engine::GameObject& holder, const std::string& audioName,
                                              float minDistance, float maxDistance, float volume,
                                              std::shared_ptr<engine::AudioClip> audioClip, bool loop, bool playNow,
                                              bool destroyAfterFinished) {
  engine::GameObject& object = engine::GameObject::Create(audioName, &holder.transform());
  auto& source = object.AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  source.spatial = true;
  source.minDistance = minDistance;
  source.maxDistance = std::max(maxDistance, minDistance);
  source.volume = volume;
  source.loop = loop;
  source.priority = 1;
  // Read before the clip is moved into the source, since audioClip is empty afterwards. No clip
  // counts as 0 seconds.
  const float length = audioClip ? audioClip->length() : 0.f;
  source.SetClip(std::move(audioClip));
  if (playNow) source.Play();
  if (destroyAfterFinished) engine::Destroy(&object, length);
  return source;
}

// Dereferences AllAudioSource, so FindCarParts must have run first.
engine::AudioSource& CarAudio::CarSource(const char* name, float minDistance, float maxDistance, float volume,
                                         const char* clip, bool loop, bool playNow) {
  // A missing clip is logged by the clip store; its source stays silent.
  return NewAudioSource(*AllAudioSource, name, minDistance, maxDistance, volume, engine::AudioClips::Get(clip), loop,
                        playNow, false);
}

// Fills only the references that are still empty, so those set beforehand stay. The wheels are
// taken from CarControl, which is why it is looked up before them.
void CarAudio::FindCarParts() {
  if (!m_rigidBoby.get()) m_rigidBoby = GetComponent<engine::Rigidbody>();
  if (!m_carControl.get()) m_carControl = GetComponent<CarControl>();
  if (!m_carGearDetect.get()) m_carGearDetect = GetComponent<CarGearDetect>();
  if (!m_carExhaust.get()) m_carExhaust = GetComponent<CarExhaust>();
  if (!m_carSetting.get()) m_carSetting = GetComponent<CarSetting>();
  if (CarControl* control = m_carControl.get()) {
    if (!wheelColliderFL.get()) wheelColliderFL = control->carWheelFL;
    if (!wheelColliderFR.get()) wheelColliderFR = control->carWheelFR;
    if (!carWheelBL.get()) carWheelBL = control->carWheelBL;
    if (!carWheelBR.get()) carWheelBR = control->carWheelBR;
  }
  if (!AllAudioSource.get()) AllAudioSource = &engine::GameObject::Create("AllAudioSource", &transform());
}

void CarAudio::MakeSources() {
  const CarStabilizerMode mode = m_carSetting.get() ? m_carSetting->stabilizerMode : CarStabilizerMode::Normal;
  const int m = static_cast<int>(mode);
  // A mode outside 1 to 4 gets no engine layers, so the frame steps have to test each layer for
  // null.
  if (m >= 1 && m <= 4) {
    const EngineClips clips = EngineClipsOf(mode);
    // The three layers play from the start at volume 0 and are heard once EngineLoadFrame raises
    // them.
    engineSoundOn = &CarSource("engineSoundOn", 4.f, 100.f, 0.f, clips.on, true, true);
    engineSoundOff = &CarSource("engineSoundOff", 4.f, 100.f, 0.f, clips.off, true, true);
    engineSoundIdle = &CarSource("engineSoundIdle", 4.f, 100.f, 0.f, clips.idle, true, true);
  }
  driftSound = &CarSource("driftSound", 6.f, 100.f, 0.f, "Drift", true, true);
  brakeSound = &CarSource("brakeSound", 1.f, 10.f, 0.f, "Brake", true, true);
  exhaust_fireSound = &CarSource("exhaust_fireSound", 5.f, 10.f, 0.2f, "Exhaust_fire", false, false);
  gearShiftSound = &CarSource("gearShiftSound", 5.f, 10.f, 1.f, "GearShift", false, false);
  crashBoxClip = engine::AudioClips::Get("Crash_Soft");
  crashTreeClip = engine::AudioClips::Get("Crash_Wood");
  crashMentalClip = engine::AudioClips::Get("Crash_Metal");
}

// --- lifecycle ---

void CarAudio::Start() {
  soundState = GameData::GetSoundState();
  onSoundState_ = GameData::OnChangeSoundState.Subscribe(this, &CarAudio::OnChangeSoundState);
  onPause_ = GameControl::OnPauseGame.Subscribe(this, &CarAudio::OnPauseGame);
  onResume_ = GameControl::OnResumeGame.Subscribe(this, &CarAudio::OnResumeGame);
  FindCarParts();
  MakeSources();
  if (soundState) {
    KillOrStartEngine();
  } else {
    // With sound off there is no cranking: the engine counts as running at once, so switching
    // sound on later brings the layers straight in.
    engineRunning = true;
    fuelInput = 1.f;
  }
}

// Ends the three subscriptions with the component, so that later events do not reach it.
void CarAudio::OnDestroy() {
  onSoundState_.Reset();
  onPause_.Reset();
  onResume_.Reset();
}

// Stops a running engine at once and starts a stopped one through the coroutine. While
// engineStarting is set, for about 3 seconds, a call does nothing, which keeps two starts from
// overlapping.
void CarAudio::KillOrStartEngine() {
  if (engineRunning && !engineStarting) {
    engineRunning = false;
    fuelInput = 0.f;
  } else if (!engineRunning && !engineStarting) {
    StartCoroutine("StartEngine", StartEngine());
  }
}

engine::Coroutine CarAudio::StartEngine() {
  engineRunning = false;
  engineStarting = true;
  // A single shot on its own object, which is destroyed after the clip's length.
  enigne_TurnOnSound = &NewAudioSource(*AllAudioSource, "enigne_TurnOnSound", 5.f, 10.f, 1.f,
                                       engine::AudioClips::Get("Engine_TurnOn"), false, true, true);
  co_await engine::WaitForSeconds{kStartSeconds};
  // From here EngineLayersFrame keeps the layers playing and fuelInput lets the engine speed rise,
  // while engineStarting still blocks KillOrStartEngine for the settling time.
  engineRunning = true;
  fuelInput = 1.f;
  co_await engine::WaitForSeconds{kSettleSeconds};
  engineStarting = false;
}

void CarAudio::OnChangeSoundState() {
  soundState = GameData::GetSoundState();
  // Update does no work once soundState is false, so the loops would play on unless they are
  // stopped here.
  if (!soundState) StopLoops();
}

void CarAudio::StopLoops() {
  // The layers restart by themselves when sound comes back; the screech and the hiss with
  // their next skid or brake.
  for (auto* s : {engineSoundOn.get(), engineSoundOff.get(), engineSoundIdle.get(), driftSound.get(),
                  brakeSound.get(), enigne_TurnOnSound.get()}) {
    if (s) s->Stop();
  }
}

void CarAudio::OnPauseGame() {
  // Makes Update return early; otherwise its steps could call Play on a source that has just been
  // paused.
  paused_ = true;
  if (engine::GameObject* holder = AllAudioSource.get()) {
    for (auto* s : holder->GetComponentsInChildren<engine::AudioSource>()) s->Pause();
  }
}

void CarAudio::OnResumeGame() {
  paused_ = false;
  if (engine::GameObject* holder = AllAudioSource.get()) {
    for (auto* s : holder->GetComponentsInChildren<engine::AudioSource>()) s->UnPause();
  }
}

// --- every frame ---

void CarAudio::Update() {
  if (!soundState || paused_ || !m_carControl.get()) return;
  const float dt = engine::Time::deltaTime();
  // The order matters: SkidFrame reads what MeasureSkid stores, and EngineLoadFrame uses the
  // engineRPM that EngineSpeedFrame has just set. The load step is left out while a stopped engine
  // winds down.
  MeasureSkid();
  BrakeFrame();
  GearFrame();
  ExhaustFrame();
  EngineSpeedFrame();
  if (EngineLayersFrame(dt)) EngineLoadFrame(dt);
  SkidFrame(dt);
}

void CarAudio::BrakeFrame() {
  engine::AudioSource* brake = brakeSound.get();
  if (!brake) return;
  const CarControl& control = *m_carControl;
  float volume = 0.f;
  if (control.inputBrakeTorque > 0.f && wheelColliderFL.get() && wheelColliderFR.get()) {
    // The wheels' brake slips stand for their brake torques (full pedal: MaxBrakeTorque each).
    const float slips = wheelColliderFL->inputBrakeTorqueSlip + wheelColliderFR->inputBrakeTorqueSlip;
    const float full = control.tuning.MaxBrakeTorque * 2.f;
    const float rpm = wheelColliderFL->getWheelCollider() ? wheelColliderFL->getWheelCollider()->rpm() : 0.f;
    // Slips at half of full with the wheel at 25 rpm give a quarter of maxBrakeSoundVolume. A
    // negative rpm is clamped to 0 and gives silence.
    volume = maxBrakeSoundVolume * std::clamp(full > 0.f ? slips / full : 0.f, 0.f, 1.f) *
             std::clamp(rpm / kBrakeFullWheelRPM, 0.f, 1.f);
  }
  brake->volume = volume;
  if (volume > 0.f && !brake->isPlaying()) brake->Play();
}

void CarAudio::GearFrame() {
  const int gear = m_carGearDetect.get() ? m_carGearDetect->currentGearNum : 0;
  // A change into gear 0 is not counted. From a gearRate of 0 the first counted change is silent,
  // and the second plays the sound and clears the count. If the sound is still running then, the
  // count is kept and a later change plays it.
  if (gear != lastGear && gear > 0) {
    gearRate += 1;
    engine::AudioSource* shift = gearShiftSound.get();
    if (shift && !shift->isPlaying() && gearRate > 1) {
      gearRate = 0;
      shift->Play();
    }
  }
  lastGear = gear;
}

void CarAudio::ExhaustFrame() {
  CarExhaust* exhaust = m_carExhaust.get();
  if (!exhaust || !exhaust->GetIsPlaySound()) return;
  if (engine::AudioSource* pops = exhaust_fireSound.get(); pops && !pops->isPlaying()) pops->Play();
  // Cleared even when the pops were still playing, so requests do not queue up.
  exhaust->SetIsPlaySound(false);
}

float CarAudio::FrontWheelRPM() const {
  float sum = 0.f;
  for (const CarWheel* w : {wheelColliderFL.get(), wheelColliderFR.get()}) {
    if (w && w->getWheelCollider()) sum += w->getWheelCollider()->rpm();
  }
  // The sum is halved even if a front wheel is missing, so that wheel counts as standing still.
  return sum * 0.5f;
}

float CarAudio::WheelRadius() const {
  const CarWheel* w = wheelColliderFL.get();
  // Without a front left wheel collider, 0.34 m is used as the radius.
  return w && w->getWheelCollider() ? w->getWheelCollider()->radius() : 0.34f;
}

void CarAudio::EngineSpeedFrame() {
  const int gear = m_carGearDetect.get() ? m_carGearDetect->currentGearNum : 1;
  const float target = GearedRPM(FrontWheelRPM(), gear, WheelRadius(), shiftEngineRPM);
  const float step = engineInertia * 100.f;
  const float moved = engine::Mathf::MoveTowards(rawEngineRPM, target, step);
  // The speed may run 10 percent past maxEngineRPM. A fuelInput of 0 brings it to zero in the same
  // frame.
  rawEngineRPM = std::clamp(moved, 0.f, maxEngineRPM * 1.1f) * fuelInput;
  const float s = std::clamp(engine::Time::fixedDeltaTime(), 0.f, 1.f);
  // The share of the gap closed grows with the speed: at a fixed step of 0.02 s it is 0.1 at
  // standstill and 1 at maxEngineRPM, so low revs lag and high revs follow at once.
  const float k = 5.f * s + (50.f * s - 5.f * s) * std::clamp(rawEngineRPM / maxEngineRPM, 0.f, 1.f);
  engineRPM = Toward(engineRPM, rawEngineRPM, k);
}

bool CarAudio::EngineLayersFrame(float dt) {
  engine::AudioSource* layers[] = {engineSoundOn.get(), engineSoundOff.get(), engineSoundIdle.get()};
  if (engineRunning) {
    for (auto* s : layers) {
      if (s && !s->isPlaying()) s->Play();
    }
    return true;
  }
  // A stopped engine winds down: the layers fall in pitch, untouched by the load and
  // speed steps (which would hold them up for ever), and stop once they are low.
  bool allLow = true;
  for (auto* s : layers) {
    if (!s) continue;
    // At 60 frames per second the factor is about 0.83, so a pitch of 1 falls to 0.17 and then
    // 0.03, which is under kLayerStopPitch. The floor of 0.01 keeps the pitch above zero.
    s->pitch = std::max(Toward(s->pitch, 0.f, 50.f * dt), 0.01f);
    allLow = allLow && s->pitch <= kLayerStopPitch;
  }
  if (allLow) {
    for (auto* s : layers) {
      if (s && s->isPlaying()) s->Stop();
    }
  }
  return false;
}

void CarAudio::EngineLoadFrame(float dt) {
  const float motor = m_carControl->inputMotorTorque;
  const float p = minEngineSoundPitch +
                  (maxEngineSoundPitch - minEngineSoundPitch) * std::clamp(engineRPM / pitchFullRPM, 0.f, 1.f);
  const float pitchFactor = 50.f * dt;
  engine::AudioSource* idle = engineSoundIdle.get();
  // This is the idle volume of the previous frame, because the idle layer is updated last.
  const float idleBefore = idle ? idle->volume : 0.f;
  if (engine::AudioSource* on = engineSoundOn.get()) {
    on->volume = Toward(on->volume, motor, 2.f * dt);
    on->pitch = Toward(on->pitch, p, pitchFactor);
  }
  if (engine::AudioSource* off = engineSoundOff.get()) {
    // The target can be negative, as motor 1 and idle 0.5 give -0.5, so the eased volume is
    // clamped again.
    off->volume = std::clamp(Toward(off->volume, 1.f - motor - idleBefore, 10.f * dt), 0.f, 1.f);
    off->pitch = Toward(off->pitch, p, pitchFactor);
  }
  if (idle) {
    // Full at 0 rpm, half at a quarter of maxEngineRPM and silent from half of it upwards.
    idle->volume = 1.f - std::clamp(engineRPM / (maxEngineRPM * 0.5f), 0.f, 1.f);
    idle->pitch = Toward(idle->pitch, p, pitchFactor);
  }
}

void CarAudio::MeasureSkid() {
  const engine::Rigidbody* body = m_rigidBoby.get();
  if (!body) return;
  // Cleared each time so that a car with no wheel on the ground reports no skid. detalValue may
  // keep an old value then, but SkidFrame reads it only when totalSkidValue is above the floor.
  totalSkidValue = 0.f;
  for (const CarWheel* w : {wheelColliderFL.get(), wheelColliderFR.get(), carWheelBL.get(), carWheelBR.get()}) {
    if (!w) continue;
    const CarWheelSkid skid = CarWheelSkid::Of(*w, *body);
    if (!skid.grounded) continue;
    totalSkidValue = skid.skid;
    detalValue = skid.load;
  }
}

void CarAudio::SkidFrame(float dt) {
  engine::AudioSource* screech = driftSound.get();
  if (!screech) return;
  const float factor = 5.f * dt;
  if (totalSkidValue > kSkidFloor) {
    if (!screech->isPlaying()) screech->Play();
    const float speed = m_rigidBoby.get() ? engine::Vector3::Magnitude(m_rigidBoby->velocity()) : 0.f;
    if (speed > 1.f) {
      // A screechFullLoad of zero or less means full volume at once, without a division by zero.
      const float load = screechFullLoad > 0.f ? detalValue / screechFullLoad : 1.f;
      screech->volume = Toward(screech->volume, std::clamp(load, 0.f, 1.f), factor);
      // A louder screech is also lower, from 1 when silent to 0.8 at full volume.
      screech->pitch = 1.f - 0.2f * std::clamp(screech->volume, 0.f, 1.f);
    } else {
      screech->volume = Toward(screech->volume, 0.f, factor);
    }
    return;
  }
  screech->volume = Toward(screech->volume, 0.f, factor);
  // The easing may only come near zero, so a small threshold ends the loop.
  if (screech->volume <= kScreechStopVolume && screech->isPlaying()) screech->Stop();
}

// --- crashes ---

void CarAudio::OnCollisionEnter(const engine::Collision& collision) {
  // The body's own collisions: wheels are rays, so every contact here is the body's.
  if (collision.contacts.empty()) return;
  // Tests the whole relative speed, not just the part along the contact normal, so a fast glancing
  // touch counts too.
  if (engine::Vector3::Magnitude(collision.relativeVelocity) < minContactSpeed) return;
  MyOnCollisionEnter(collision);
}

std::shared_ptr<engine::AudioClip> CarAudio::CrashClipOf(int layer) const {
  if (layer == LayerManage::Box()) return crashBoxClip;
  if (layer == LayerManage::Tree()) return crashTreeClip;
  // Other layers, and the -1 passed for a collision without an object, sound like metal.
  return crashMentalClip;
}

void CarAudio::MyOnCollisionEnter(const engine::Collision& collision) {
  if (!soundState || !AllAudioSource.get()) return;
  // Made at the first crash and then reused. It starts without a clip because each crash sets its
  // own below.
  if (!crashSound.get()) crashSound = &NewAudioSource(*AllAudioSource, "crashSound", 5.f, 20.f, 1.f, nullptr, false, false, false);
  const int layer = collision.gameObject ? collision.gameObject->layer() : -1;
  std::shared_ptr<engine::AudioClip> clip = CrashClipOf(layer);
  if (!clip) return;  // the clip file was missing (logged): this crash is silent
  const float speed = engine::Vector3::Magnitude(collision.relativeVelocity);
  const float volume = CrashVolume(speed);
  const float pitch = CrashPitch(speed);
  engine::AudioSource& crash = *crashSound;
  if (crash.isPlaying()) {
    // Another crash while one sounds: a copy that goes when its clip has played (slower
    // at a low pitch).
    const float seconds = clip->length() / pitch;
    // Created without playing so that the pitch can be set first, and without destroyAfterFinished
    // because that timer ignores the pitch: a clip of 1 s at pitch 0.8 lasts 1.25 s.
    engine::AudioSource& extra = NewAudioSource(*AllAudioSource, "crashSound (extra)", 5.f, 20.f, volume, clip, false, false, false);
    extra.pitch = pitch;
    extra.Play();
    engine::Destroy(&extra.gameObject(), seconds);
    return;
  }
  crash.SetClip(std::move(clip));
  crash.volume = volume;
  crash.pitch = pitch;
  crash.Play();
}
