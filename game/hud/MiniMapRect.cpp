/*
 * Tilts, turns and slides the scene picture behind a fixed rectangular window. The window is cut
 * by the panel around it, so no mask needs updating here. LateUpdate runs Follow, which changes
 * nothing while target is empty.
 */
#include "hud/MiniMapRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"

using engine::vec2;
using engine::vec3;

void MiniMapRect::SetUp(std::shared_ptr<engine::Texture2D> picture, float pictureMetres) {
  miniMapTexture = std::move(picture);
  mapLength = pictureMetres > 0.f ? pictureMetres : mapLength;
  if (!mat_MiniMap) mat_MiniMap = engine::Material::Create("Unlit", "MiniMap");
  mat_MiniMap->SetTexture("_MainTex", miniMapTexture);
  if (engine::TextureWidget* q = quad.get()) {
    q->SetTexture(miniMapTexture);
    q->SetSize(vec2(MapSize));
    q->raycastTarget = false;
  }
}

// 1024 / 2100 is about 0.49 units per metre, so with no offset a car at x = 210 puts the quad near
// -102.
vec2 MiniMapRect::QuadPosition(float x, float z) const {
  const float r = MapSize / mapLength;
  return vec2((-x - offsetPosition.x) * r, (-z - offsetPosition.y) * r);
}

void MiniMapRect::Follow(float blend) {
  const engine::GameObject* car = target.get();
  if (!car) return;
  const vec3 position = car->transform().position();
  const float yaw = car->transform().eulerAngles().y;
  if (engine::GameObject* parent = miniMapParent.get()) {
    engine::Transform& t = parent->transform();
    const engine::quat wanted = engine::Quaternion::Euler(vec3(kTilt, 0.f, yaw));
    t.SetLocalRotation(engine::Quaternion::Slerp(t.localRotation(), wanted, blend));
  }
  // Undoes the parent's turn, so the marker points up once the map has caught up.
  if (engine::Sprite* marker = point.get()) marker->transform().SetLocalEulerAngles(vec3(0.f, 0.f, -yaw));
  if (engine::TextureWidget* q = quad.get()) q->transform().SetLocalPosition(vec3(QuadPosition(position.x, position.z), 0.f));
}

// At 60 frames a second each frame makes about 1/60 of the remaining turn.
void MiniMapRect::LateUpdate() { Follow(engine::Time::deltaTime()); }
