/*
 * Lets a pool of water drops run down the screen. Drops move between two lists: startUpEffect
 * takes all of usable_Waterdrops into using_Waterdrops and places them, and after a delay Update
 * moves the used ones and hands each finished one back. The game objects are made once and from
 * then on only switched on and off.
 */
#include "ui/effects/UIEffectWater.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"

void UIEffectWater::Start() { MakeDrops(); }

void UIEffectWater::MakeDrops() {
  // Start and startUpEffect both call this, so whichever comes first builds the pool and the other
  // changes nothing.
  if (made_) return;
  made_ = true;
  engine::Transform* corner = tram_BottomLeft.get();
  if (!corner) corner = &transform();
  for (int i = 0; i < waterdropCount; ++i) {
    WaterdropStruct drop;
    // The type also indexes sprName, so it must stay within that array's three entries.
    drop.type = engine::Random::Range(0, 3);
    engine::GameObject& go = engine::GameObject::Create("Waterdrop", corner);
    engine::Sprite& sprite = go.AddComponent<engine::Sprite>(sprName[static_cast<size_t>(drop.type)]);
    sprite.raycastTarget = false;
    sprite.MakePixelPerfect();
    go.SetActive(false);
    drop.waterdrop = &go;
    drop.uiSprite = &sprite;
    usable_Waterdrops.push_back(drop);
  }
}

void UIEffectWater::startUpEffect() {
  MakeDrops();
  for (auto& drop : usable_Waterdrops) using_Waterdrops.push_back(drop);
  usable_Waterdrops.clear();
  // The screen's upper right corner in the corner's space (the drops' space).
  float w = engine::UIRoot::kReferenceWidth, h = engine::UIRoot::kReferenceHeight;
  if (engine::Transform* corner = tram_BottomLeft.get()) {
    if (const engine::UIRoot* root = engine::UIRoot::Of(*this)) {
      const engine::Rect screen = root->screenRect();
      const engine::vec2 topRight(screen.xMax(), screen.yMax());
      // The corner goes from the root's space to world space and then into the corner transform's
      // space, because the drops' local positions are measured there. Without a corner or a root,
      // the reference size stands in.
      const engine::vec3 local =
          corner->InverseTransformPoint(root->transform().TransformPoint(engine::vec3(topRight, 0.f)));
      w = local.x;
      h = local.y;
    }
  }
  for (auto& drop : using_Waterdrops) Place(drop, w, h);
  // Halting the run and cancelling the pending call makes a restart wait its full delay instead of
  // being set off by the earlier timer.
  running_ = false;
  CancelInvoke("RunDrops");
  Invoke("RunDrops", kRunDelay, [this] { running_ = true; });
}

void UIEffectWater::Place(WaterdropStruct& drop, float w, float h) {
  engine::GameObject* go = drop.waterdrop.get();
  if (!go) return;
  engine::Transform& t = go->transform();
  t.SetLocalPosition(engine::vec3(w * engine::Random::value(), h * engine::Random::value(), 0.f));
  drop.originScale = minScale + (maxScale - minScale) * engine::Random::value();
  t.SetLocalRotation(engine::Quaternion::identity);
  if (drop.type == 1) {
    drop.originScale *= 0.8f;
    t.SetLocalRotation(engine::Quaternion::Euler(engine::vec3(0.f, 0.f, engine::Random::Range(0.f, 360.f))));
  }
  t.SetLocalScale(engine::vec3(drop.originScale));
  if (engine::Sprite* s = drop.uiSprite.get()) s->SetAlpha(0.8f + 0.2f * engine::Random::value());
  go->SetActive(true);
}

// Moves one drop for a frame; false when it is done (hidden and back in the pool).
bool UIEffectWater::Run(WaterdropStruct& drop, float dt) {
  engine::GameObject* go = drop.waterdrop.get();
  engine::Sprite* sprite = drop.uiSprite.get();
  if (!go || !sprite) return false;
  engine::Transform& t = go->transform();
  // With scales from 0 to 1 the threshold is 0.3. A drop of type 0 and scale 0.5 then falls at 50
  // units per second, one of type 1 and the same scale at 25.
  const bool fast = drop.type != 1 && drop.originScale >= (maxScale + minScale) * 0.3f;
  const float speed = drop.originScale * (fast ? 1.f : 0.5f) * dropSpeed;
  t.SetLocalPosition(t.localPosition() - engine::vec3(0.f, speed * dt, 0.f));
  const engine::vec3 s = t.localScale();
  // Each frame closes a share of the gap: at scaleSpeed 10 and dt 0.02 the share is 0.2, so scale
  // 1 becomes 0.86. The clamp keeps a long frame from overshooting 0.3.
  t.SetLocalScale(s + (engine::vec3(0.3f) - s) * std::clamp(scaleSpeed * dt, 0.f, 1.f));
  sprite->SetAlpha(sprite->alpha() - sprite->alpha() * std::clamp(alphaSpeed * dt, 0.f, 1.f));
  // The length spans three axes, so a uniform scale ends the drop only below about 0.058.
  const bool done = t.localPosition().y <= -10.f || glm::length(t.localScale()) < 0.1f || sprite->alpha() < 0.3f;
  if (done) go->SetActive(false);
  return !done;
}

void UIEffectWater::Update() {
  if (!running_) return;
  const float dt = engine::Time::deltaTime();
  for (size_t i = 0; i < using_Waterdrops.size();) {
    if (Run(using_Waterdrops[i], dt)) {
      ++i;
      continue;
    }
    // The copy must come before the erase, which overwrites this slot. The index stays put because
    // the next drop slides into it.
    usable_Waterdrops.push_back(using_Waterdrops[i]);
    using_Waterdrops.erase(using_Waterdrops.begin() + static_cast<long>(i));
  }
  if (using_Waterdrops.empty()) running_ = false;
}
