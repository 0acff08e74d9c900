/*
 * Holds a material's shader choice and its named properties, with a separate map for each kind of
 * value. Setters raise version_ even when the value is unchanged, so a user that remembers id and
 * version can tell when to read the material again. Getters return a default for a missing name
 * and never insert it.
 */
#include "engine/render/Material.h"

#include <array>
#include <atomic>

#include "engine/core/Debug.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {
// Starts at 1, which leaves 0 free to mean no material. Atomic, so materials made on different
// threads get different ids.
std::atomic<std::uint64_t> g_nextId{1};

// In the order of ShaderKind.
constexpr std::array<std::string_view, static_cast<size_t>(ShaderKind::Count)> kShaders = {
    "Lit", "CarPaint", "Unlit", "Transparent", "Additive", "Sky", "MiniMapCircle"};

int DefaultQueue(ShaderKind kind) {
  switch (kind) {
    case ShaderKind::Sky: return RenderQueue::Background;
    case ShaderKind::Transparent:
    case ShaderKind::Additive:
    case ShaderKind::MiniMapCircle: return RenderQueue::Transparent;
    default: return RenderQueue::Geometry;
  }
}

// The fallback's type is also the return type. A null pointer that was stored is returned as
// found, just like the null fallback.
template <class Map, class V>
V Get(const Map& map, std::string_view name, V fallback) {
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}
}  // namespace

// The name is set before SetShader runs, because its warning prints it.
Material::Material(std::string shader, std::string n) : name(std::move(n)), id_(g_nextId++) { SetShader(std::move(shader)); }

// The copy constructor brings over id_ and version_ too, so both are set anew to keep the copy
// distinct from its source. Textures and cube maps are shared, not duplicated. "Paint" becomes
// "Paint (Instance)", and cloning that keeps the name as it is.
std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>(*this);
  copy->id_ = g_nextId++;
  copy->version_ = 1;
  if (!name.ends_with(" (Instance)")) copy->name = name + " (Instance)";
  return copy;
}

bool Material::IsKnownShader(std::string_view shader) {
  for (auto s : kShaders) {
    if (s == shader) return true;
  }
  return false;
}

// An unknown name is kept in shader_, but with index -1 and kind Lit. The position in kShaders is
// the enum value: "Sky" is found at 5 and gets the Background queue. The render queue is reset on
// each call, replacing whatever it was before.
void Material::SetShader(std::string shader) {
  if (!IsKnownShader(shader)) {
    Debug::LogWarning("Material: " + name + " asks for unknown shader \"" + shader + "\"; it draws as Lit");
  }
  shader_ = std::move(shader);
  shaderIndex_ = -1;
  shaderKind_ = ShaderKind::Lit;
  for (size_t i = 0; i < kShaders.size(); ++i) {
    if (kShaders[i] != shader_) continue;
    shaderIndex_ = static_cast<int>(i);
    shaderKind_ = static_cast<ShaderKind>(i);
  }
  renderQueue_ = DefaultQueue(shaderKind_);
  ++version_;
}

void Material::SetColor(std::string_view n, const vec4& c) { colors_.insert_or_assign(std::string(n), c); ++version_; }
vec4 Material::GetColor(std::string_view n) const { return Get(colors_, n, vec4(1.f)); }
void Material::SetFloat(std::string_view n, float v) { floats_.insert_or_assign(std::string(n), v); ++version_; }
float Material::GetFloat(std::string_view n) const { return Get(floats_, n, 0.f); }
// Ints live in floats_, so an int and a float of the same name overwrite each other. Values are
// exact up to 16777216, and GetInt cuts off fractions: 2.7 reads as 2.
void Material::SetInt(std::string_view n, int v) { SetFloat(n, static_cast<float>(v)); }
int Material::GetInt(std::string_view n) const { return static_cast<int>(GetFloat(n)); }
void Material::SetVector(std::string_view n, const vec4& v) { vectors_.insert_or_assign(std::string(n), v); ++version_; }
vec4 Material::GetVector(std::string_view n) const { return Get(vectors_, n, vec4(0.f)); }

void Material::SetTexture(std::string_view n, std::shared_ptr<Texture2D> t) {
  textures_.insert_or_assign(std::string(n), std::move(t));
  ++version_;
}
std::shared_ptr<Texture2D> Material::GetTexture(std::string_view n) const {
  return Get(textures_, n, std::shared_ptr<Texture2D>());
}

void Material::SetCubemap(std::string_view n, std::shared_ptr<Cubemap> c) {
  cubemaps_.insert_or_assign(std::string(n), std::move(c));
  ++version_;
}
// On an unknown cube map neither the property nor version_ changes.
bool Material::SetCubemap(std::string_view n, std::string_view cubemapName) {
  auto c = Cubemap::Find(cubemapName);
  if (!c) {
    Debug::LogError("Material: " + name + " has no cube map \"" + std::string(cubemapName) + "\" for " +
                    std::string(n) + "; the property keeps its map");
    return false;
  }
  SetCubemap(n, std::move(c));
  return true;
}
std::shared_ptr<Cubemap> Material::GetCubemap(std::string_view n) const {
  return Get(cubemaps_, n, std::shared_ptr<Cubemap>());
}

// Scale and offset share one vec4: scale in x and y, offset in z and w. Each setter reads the old
// value first to keep the other half; an offset of (0.5, 0) on an unset name stores (1, 1, 0.5,
// 0).
void Material::SetTextureOffset(std::string_view n, const vec2& o) {
  vec4 st = Get(textureST_, n, vec4(1, 1, 0, 0));
  textureST_.insert_or_assign(std::string(n), vec4(st.x, st.y, o.x, o.y));
  ++version_;
}
vec2 Material::GetTextureOffset(std::string_view n) const {
  vec4 st = Get(textureST_, n, vec4(1, 1, 0, 0));
  return {st.z, st.w};
}
void Material::SetTextureScale(std::string_view n, const vec2& s) {
  vec4 st = Get(textureST_, n, vec4(1, 1, 0, 0));
  textureST_.insert_or_assign(std::string(n), vec4(s.x, s.y, st.z, st.w));
  ++version_;
}
vec2 Material::GetTextureScale(std::string_view n) const {
  vec4 st = Get(textureST_, n, vec4(1, 1, 0, 0));
  return {st.x, st.y};
}

// True only for names that were set, including a texture set to null; the getters' defaults do not
// count.
bool Material::HasProperty(std::string_view n) const {
  return colors_.contains(n) || floats_.contains(n) || vectors_.contains(n) || textures_.contains(n) ||
         cubemaps_.contains(n) || textureST_.contains(n);
}

}  // namespace engine
