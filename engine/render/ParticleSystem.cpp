/*
 * Simulates particles on the CPU and turns them into quads. Update feeds the frame time to
 * Simulate, which first spawns particles for the time passed and the distance the emitter moved,
 * then ages and moves the whole list, new ones included, and last erases the expired. bounds and
 * BuildBillboards only read that list, so they show the state after the latest step. Gravity,
 * drag, colours and end size are read from the settings at each use, so changing them also affects
 * particles already alive.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;  // m/s²
// Handing each new system the next number gives systems different random sequences, which repeat
// when they are made in the same order.
unsigned g_seed = 1;

std::shared_ptr<Material> DefaultParticleMaterial() {
  static auto m = [] {
    auto mat = Material::Create("Transparent", "Default-Particle");
    mat->SetColor("_Color", vec4(1.f));
    // A soft round puff.
    auto tex = Texture2D::Create(32, 32, "ParticleDot");
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        float dx = (x + 0.5f) / 16.f - 1.f, dy = (y + 0.5f) / 16.f - 1.f;
        // Texel (16, 16) lies 0.044 from the centre, so a is 0.956 and the alpha 0.91; the corners
        // lie beyond 1 and clamp to 0.
        float a = Mathf::Clamp01(1.f - std::sqrt(dx * dx + dy * dy));
        tex->SetPixel(x, y, vec4(1.f, 1.f, 1.f, a * a));
      }
    }
    tex->wrapMode = TextureWrapMode::Clamp;
    tex->Apply();
    mat->SetMainTexture(tex);
    return mat;
  }();
  return m;
}
}  // namespace

ParticleSystem::ParticleSystem() : rng_(g_seed++) {
  castShadows = false;
  receiveShadows = false;
  materials.push_back(DefaultParticleMaterial());
}

ParticleSystem::ParticleSystem(const ParticleSettings& s) : ParticleSystem() { settings = s; }

void ParticleSystem::Awake() {
  if (settings.playOnAwake) Play();
}

void ParticleSystem::Play() {
  if (!playing_) playTime_ = 0.f;
  playing_ = true;
  paused_ = false;
  emitting = true;
  // Without this, an emitter moved during a pause would count the whole jump as distance and
  // velocity in its first step.
  hasLastPosition_ = false;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  emitting = false;
  emitDebt_ = 0.f;
  if (clear) particles_.clear();
}

float ParticleSystem::RandomRange(const vec2& r) {
  std::uniform_real_distribution<float> d(0.f, 1.f);
  return r.x + (r.y - r.x) * d(rng_);
}

vec3 ParticleSystem::RandomDirection() {
  // Uniform inside a cone of coneAngle degrees around local forward.
  float cosMax = std::cos(Mathf::Clamp(settings.coneAngle, 0.f, 180.f) * Mathf::Deg2Rad);
  // Equal steps in z cut equal areas of a sphere, so an even z spreads the directions evenly; 25
  // degrees gives z from 0.906 to 1.
  float z = RandomRange({cosMax, 1.f});
  float phi = RandomRange({0.f, 2.f * Mathf::PI});
  float r = std::sqrt(std::max(0.f, 1.f - z * z));
  vec3 local(r * std::cos(phi), r * std::sin(phi), z);
  return transform().TransformDirection(local);
}

void ParticleSystem::Spawn(const vec3& emitterVelocity) {
  if (static_cast<int>(particles_.size()) >= settings.maxParticles) return;
  Particle p;
  vec3 offset(RandomRange({-1, 1}), RandomRange({-1, 1}), RandomRange({-1, 1}));
  // Points in the cube's corners are pulled onto the sphere, which keeps the start within
  // shapeRadius.
  if (glm::length(offset) > 1.f) offset = Vector3::Normalize(offset);
  p.position = transform().position() + offset * settings.shapeRadius;
  p.velocity = RandomDirection() * RandomRange(settings.startSpeed) + emitterVelocity * settings.inheritVelocity;
  // The floor keeps age / lifetime from dividing by zero.
  p.lifetime = std::max(RandomRange(settings.startLifetime), 1e-3f);
  p.startSize = RandomRange(settings.startSize);
  p.rotation = RandomRange(settings.startRotation);
  p.color = settings.startColor;
  particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn(vec3(0.f));
}

void ParticleSystem::Simulate(float dt) {
  if (paused_ || dt <= 0.f) return;
  vec3 pos = transform().position();
  vec3 emitterVelocity = hasLastPosition_ ? (pos - lastPosition_) / dt : vec3(0.f);
  float moved = hasLastPosition_ ? glm::length(pos - lastPosition_) : 0.f;
  lastPosition_ = pos;
  hasLastPosition_ = true;

  if (playing_ && emitting) {
    playTime_ += dt;
    if (!settings.loop && playTime_ > settings.durationSeconds) {
      emitting = false;
      playing_ = false;
    } else {
      // At 10 per second and steps of 0.016 s the debt grows by 0.16; the seventh step reaches
      // 1.12, spawns one particle and carries 0.12 on.
      emitDebt_ += settings.rateOverTime * dt + settings.rateOverDistance * moved;
      int n = static_cast<int>(emitDebt_);
      emitDebt_ -= static_cast<float>(n);
      for (int i = 0; i < n; ++i) Spawn(emitterVelocity);
    }
  }
  vec3 gravity(0.f, -kGravity * settings.gravityModifier, 0.f);
  // Stops at 0 so that a long step cannot reverse the motion: drag 5 with dt 0.25 would give
  // -0.25.
  float dragFactor = std::max(0.f, 1.f - settings.drag * dt);
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity = (p.velocity + gravity * dt) * dragFactor;
    p.position += p.velocity * dt;
    float t = Mathf::Clamp01(p.age / p.lifetime);
    p.color = glm::mix(settings.startColor, settings.endColor, t);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

Bounds ParticleSystem::bounds() const {
  if (particles_.empty()) return Bounds(transform().position(), vec3(0.f));
  vec3 mn(std::numeric_limits<float>::max()), mx(-std::numeric_limits<float>::max());
  float biggest = 0.f;
  for (const auto& p : particles_) {
    mn = glm::min(mn, p.position);
    mx = glm::max(mx, p.position);
    // A quad is largest at one end of its life, so the larger of 1 and endSizeFactor covers
    // growing and shrinking particles.
    biggest = std::max(biggest, p.startSize * std::max(1.f, settings.endSizeFactor));
  }
  Bounds b = Bounds::FromMinMax(mn, mx);
  b.Expand(biggest);
  return b;
}

void ParticleSystem::BuildBillboards(Mesh& out, const vec3& right, const vec3& up) const {
  std::vector<vec3> v;
  std::vector<vec2> uv;
  std::vector<vec4> c;
  std::vector<std::uint32_t> idx;
  v.reserve(particles_.size() * 4);
  for (const auto& p : particles_) {
    float t = Mathf::Clamp01(p.age / p.lifetime);
    float half = 0.5f * p.startSize * Mathf::LerpUnclamped(1.f, settings.endSizeFactor, t);
    float a = p.rotation * Mathf::Deg2Rad;
    vec3 r = (right * std::cos(a) + up * std::sin(a)) * half;
    vec3 u = (up * std::cos(a) - right * std::sin(a)) * half;
    auto base = static_cast<std::uint32_t>(v.size());
    // Corners go bottom left, top left, top right, bottom right; the UVs and both triangles below
    // rely on that order.
    v.insert(v.end(), {p.position - r - u, p.position - r + u, p.position + r + u, p.position + r - u});
    uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    c.insert(c.end(), 4, p.color);
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  out.SetVertices(std::move(v));
  out.SetUVs(std::move(uv));
  out.SetColors(std::move(c));
  out.SetNormals({});
  out.SetTriangles(std::move(idx));
}

}  // namespace engine
