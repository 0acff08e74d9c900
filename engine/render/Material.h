#pragma once
// A shader by name and its named properties. Shaders (sources next to the renderer):
//   "Lit"          diffuse colour "_Color" x "_MainTex" x vertex colour, sun, shadows, fog,
//                  optional "_Glossiness" / "_Specular_Color" highlight, "_Emission"
//                  (or "_EmissionColor")
//   "CarPaint"     paint "_ChangeColor" (x "_MainTex"), "_Specular_Color",
//                  "_Specular_Intensity", "_Glossiness", reflection of cube map "_CubemapD"
//                  scaled by "_Reflection_intensity", rim "_Fresnel" (exponent) and
//                  "_Fresnel_intensity"
//   "Unlit"        "_Color" (or "_TintColor") x "_MainTex" x vertex colour, no lighting
//                  (fog with "_Fog" 1)
//   "Transparent"  like Unlit with alpha blending, drawn back to front after opaque objects
//   "Additive"     like Unlit, added to what is behind (particles, lights, glows)
//   "MiniMapCircle" like Transparent, shown only inside a circle of radius "_Radius" around
//                  ("_CenterX", "_CenterY") in texture coordinates, with a dark rim of
//                  width "_OutLine" (0 = none)
//   "Sky"          two cube maps "_CubemapDay", "_CubemapNight" blended by "_Blend"
//                  (0 day .. 1 night), tinted by "_Tint"
// Every shader reads "_Cull": 0 draws both sides, 1 hides front faces, 2 (default) hides
// back faces (the engine's front faces wind clockwise on screen).
// Unknown property names are kept (a game may set what no shader reads). A material is
// shared by every renderer that holds it; Clone() makes a per-object copy.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Mathf.h"

namespace engine {

class Texture2D;
class Cubemap;

// Draw order buckets; lower queues draw first.
namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;  // and above: blended, sorted back to front
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

// The shader a material names, resolved once when the name is set, so that drawing
// switches on it instead of comparing names. Unknown names draw as Lit.
enum class ShaderKind { Lit, CarPaint, Unlit, Transparent, Additive, Sky, MiniMapCircle, Count };

class Material {
 public:
  explicit Material(std::string shader = "Lit", std::string name = "Material");
  static std::shared_ptr<Material> Create(std::string shader = "Lit", std::string name = "Material") {
    return std::make_shared<Material>(std::move(shader), std::move(name));
  }
  // A copy with every property; renamed "<name> (Instance)".
  std::shared_ptr<Material> Clone() const;

  std::string name;

  const std::string& shader() const { return shader_; }
  void SetShader(std::string shader);  // the render queue follows the shader's default
  ShaderKind shaderKind() const { return shaderKind_; }
  // Position of the shader among the known ones (-1 for an unknown shader): a cheap key
  // for grouping draws.
  int shaderIndex() const { return shaderIndex_; }
  // True for a shader the renderer knows.
  static bool IsKnownShader(std::string_view shader);

  // Defaults to the shader's (Geometry, Transparent for blended shaders, Background for Sky).
  int renderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

  // --- properties ---
  void SetColor(std::string_view name, const vec4& color);
  vec4 GetColor(std::string_view name) const;  // (1, 1, 1, 1) when not set
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;  // 0 when not set
  void SetInt(std::string_view name, int value);  // stored as a float, as shaders read it
  int GetInt(std::string_view name) const;
  void SetVector(std::string_view name, const vec4& value);
  vec4 GetVector(std::string_view name) const;  // zero when not set
  void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
  std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;
  // Cube map by object or by registry name (false and a log line when no such map).
  void SetCubemap(std::string_view name, std::shared_ptr<Cubemap> cubemap);
  bool SetCubemap(std::string_view name, std::string_view cubemapName);
  std::shared_ptr<Cubemap> GetCubemap(std::string_view name) const;
  void SetTextureOffset(std::string_view name, const vec2& offset);
  vec2 GetTextureOffset(std::string_view name) const;  // (0, 0) when not set
  void SetTextureScale(std::string_view name, const vec2& scale);
  vec2 GetTextureScale(std::string_view name) const;  // (1, 1) when not set
  bool HasProperty(std::string_view name) const;

  // Shorthands for "_Color" and "_MainTex".
  vec4 color() const { return GetColor("_Color"); }
  void SetColor(const vec4& c) { SetColor("_Color", c); }
  std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture2D> t) { SetTexture("_MainTex", std::move(t)); }

  // Changes with every property set (the backend re-reads uniforms; batching keys).
  std::uint64_t version() const { return version_; }
  // A number unique to this material object (sort and batch keys).
  std::uint64_t id() const { return id_; }

  const std::map<std::string, vec4, std::less<>>& colors() const { return colors_; }
  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

 private:
  std::string shader_;
  int shaderIndex_ = -1;
  ShaderKind shaderKind_ = ShaderKind::Lit;
  int renderQueue_ = RenderQueue::Geometry;
  std::map<std::string, vec4, std::less<>> colors_;
  std::map<std::string, vec4, std::less<>> vectors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
  std::map<std::string, std::shared_ptr<Cubemap>, std::less<>> cubemaps_;
  std::map<std::string, vec4, std::less<>> textureST_;  // scale xy, offset zw
  std::uint64_t version_ = 1;
  std::uint64_t id_;
};

}  // namespace engine
