#pragma once
// CPU particles drawn as camera-facing quads (smoke, tyre dust, sparks, spray). Particles
// live in world space: moving the emitter leaves the trail behind.
//
// Emission: `rateOverTime` per second while playing, `rateOverDistance` per metre the
// emitter moves, and Emit(n) bursts. Each particle gets a random lifetime, speed, size and
// direction inside the emission cone, then moves with gravity and drag, and changes from
// its start to its end colour and size over its life.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Particle {
  vec3 position{0.f};
  vec3 velocity{0.f};   // m/s
  float age = 0.f;      // seconds
  float lifetime = 1.f; // seconds
  float startSize = 1.f;
  float rotation = 0.f;  // degrees about the view axis
  vec4 color{1.f};
};

struct ParticleSettings {
  float durationSeconds = 5.f;  // one loop
  bool loop = true;
  bool playOnAwake = true;
  int maxParticles = 200;
  float rateOverTime = 10.f;      // particles per second
  float rateOverDistance = 0.f;   // particles per metre the emitter moved
  vec2 startLifetime{1.f, 2.f};   // seconds, min..max
  vec2 startSpeed{1.f, 3.f};      // m/s
  vec2 startSize{0.3f, 0.6f};     // metres
  vec2 startRotation{0.f, 360.f}; // degrees
  vec4 startColor{1.f};
  vec4 endColor{1.f, 1.f, 1.f, 0.f};
  float endSizeFactor = 2.f;      // size at the end of life, times the start size
  float gravityModifier = 0.f;    // times world gravity (9.81 m/s² down)
  float drag = 0.f;               // 1/s
  float coneAngle = 25.f;         // degrees around the emitter's forward axis; 180 = sphere
  float shapeRadius = 0.1f;       // metres, particles start inside this sphere
  float inheritVelocity = 0.f;    // share of the emitter's own velocity given to new particles
};

class ParticleSystem final : public Renderer {
 public:
  ParticleSystem();
  explicit ParticleSystem(const ParticleSettings& s);

  ParticleSettings settings;
  bool emitting = true;  // Stop() clears it; live particles finish their lives

  void Play();
  void Stop(bool clear = false);
  void Pause() { paused_ = true; }
  void Clear() { particles_.clear(); }
  void Emit(int count);
  bool isPlaying() const { return playing_ && !paused_; }
  bool isAlive() const { return isPlaying() || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Steps the simulation by dt seconds (Update does it with the frame time).
  void Simulate(float dt);

  Bounds bounds() const override;
  // Camera-facing quads for the live particles, rebuilt for each camera that draws them.
  void BuildBillboards(Mesh& out, const vec3& cameraRight, const vec3& cameraUp) const;

  void Awake() override;
  void Update() override;

 private:
  void Spawn(const vec3& emitterVelocity);
  vec3 RandomDirection();
  float RandomRange(const vec2& range);

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool paused_ = false;
  float playTime_ = 0.f;
  float emitDebt_ = 0.f;   // fractional particles carried between steps
  vec3 lastPosition_{0.f};
  bool hasLastPosition_ = false;
  // Own generator, so effects never change the game's random sequence.
  std::minstd_rand rng_;
};

}  // namespace engine
