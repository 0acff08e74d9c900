/*
 * Slides the scene picture against the car's movement and shifts the round mask the other way
 * across it, so the window stays put while the map passes beneath. SetUp provides the rate, the
 * quad's starting place and the mask radius that Follow works from, and LateUpdate runs Follow
 * each frame.
 */
#include "hud/MiniMapCircle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"

using engine::vec2;
using engine::vec3;

void MiniMapCircle::SetUp(std::shared_ptr<engine::Texture2D> picture, float pictureMetres) {
  miniMap = std::move(picture);
  // A length of zero or less keeps the earlier one, so it cannot spoil the rate below.
  mapLength = pictureMetres > 0.f ? pictureMetres : mapLength;
  if (!mat_MiniMap) mat_MiniMap = engine::Material::Create("MiniMapCircle", "MiniMap");
  mat_MiniMap->SetTexture("_MainTex", miniMap);
  mat_MiniMap->SetFloat("_Radius", Radius / MapSize);
  mat_MiniMap->SetFloat("_OutLine", 0.f);
  mat_MiniMap->SetFloat("_CenterX", 0.5f);
  mat_MiniMap->SetFloat("_CenterY", 0.5f);
  miniMapRate = MapSize / mapLength;
  if (engine::TextureWidget* q = quad.get()) {
    q->SetTexture(miniMap);
    q->SetSize(vec2(MapSize));
    q->raycastTarget = false;
    originPosition = vec2(q->transform().localPosition());
    q->SetCircleMask(vec2(0.5f), Radius / MapSize, 0.f);
  }
}

// At 300 units for 2100 metres with no offset, a car at x = 210 puts the quad at -30.
vec2 MiniMapCircle::QuadPosition(float x, float z) const {
  return vec2((-x - offsetPosition.x) * miniMapRate, (-z - offsetPosition.y) * miniMapRate);
}

void MiniMapCircle::Follow(float blend) {
  const engine::GameObject* car = target.get();
  if (!car) return;
  const vec3 position = car->transform().position();
  const float yaw = car->transform().eulerAngles().y;
  if (engine::GameObject* parent = miniMapParent.get()) {
    engine::Transform& t = parent->transform();
    t.SetLocalRotation(engine::Quaternion::Slerp(t.localRotation(), engine::Quaternion::Euler(vec3(0.f, 0.f, yaw)), blend));
  }
  if (engine::Sprite* marker = point.get()) marker->transform().SetLocalEulerAngles(vec3(0.f, 0.f, -yaw));
  const vec2 at = QuadPosition(position.x, position.z);
  engine::TextureWidget* q = quad.get();
  if (!q) return;
  q->transform().SetLocalPosition(vec3(at, 0.f));
  // Continuing that example from an origin of 0: 30 / 300 + 0.5 = 0.6.
  _centerX = (originPosition.x - at.x) / MapSize + 0.5f;
  _centerY = (originPosition.y - at.y) / MapSize + 0.5f;
  if (mat_MiniMap) {
    mat_MiniMap->SetFloat("_CenterX", _centerX);
    mat_MiniMap->SetFloat("_CenterY", _centerY);
    q->SetCircleMask(vec2(_centerX, _centerY), mat_MiniMap->GetFloat("_Radius"), mat_MiniMap->GetFloat("_OutLine"));
  }
}

void MiniMapCircle::LateUpdate() { Follow(engine::Time::deltaTime()); }
