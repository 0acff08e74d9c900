/*
 * Switches the renderers and colliders of far props off and on again as the camera moves. Collect
 * builds one entry per direct child; Update then visits a slice of the entries each frame,
 * continuing at next_, and Show applies the result. Standing asks the prop's CrashDetect or
 * BoxGroup whether it is still upright, which decides if distance matters.
 */
#include "world/CrashPropsCulling.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "world/BoxGroup.h"
#include "world/CrashDetect.h"

void CrashPropsCulling::Collect() {
  props_.clear();
  for (engine::Transform* child : transform().children()) {
    Prop prop;
    prop.root = engine::Ref<engine::GameObject>(&child->gameObject());
    for (engine::Renderer* r : child->gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
      prop.renderers.emplace_back(r);
    }
    for (engine::Collider* c : child->gameObject().GetComponentsInChildren<engine::Collider>(true)) {
      prop.volumes.emplace_back(c);
    }
    prop.single = engine::Ref<CrashDetect>(child->gameObject().GetComponent<CrashDetect>());
    prop.stack = engine::Ref<BoxGroup>(child->gameObject().GetComponent<BoxGroup>());
    props_.push_back(std::move(prop));
  }
  // An index left from a longer list could point past the end of the new one.
  next_ = 0;
}

void CrashPropsCulling::Show(Prop& prop, bool drawn, bool solid) {
  // The stored flags spare the renderers and colliders a call on each visit when nothing has
  // changed.
  if (prop.drawn != drawn) {
    prop.drawn = drawn;
    for (auto& ref : prop.renderers) {
      if (engine::Renderer* r = ref.get()) r->SetEnabled(drawn);
    }
  }
  if (prop.solid != solid) {
    prop.solid = solid;
    for (auto& ref : prop.volumes) {
      if (engine::Collider* c = ref.get()) c->SetEnabled(solid);
    }
  }
}

void CrashPropsCulling::Update() {
  const engine::Camera* camera = engine::Camera::main();
  if (props_.empty() || !camera) return;
  const engine::vec3 eye = camera->transform().position();
  // With 100 props and 30 frames this gives 100 / 30 + 1 = 4 a frame, a round of 25 frames. The
  // inner max keeps a framesPerRound of 0 from dividing by zero.
  const size_t perFrame = std::max<size_t>(1, props_.size() / static_cast<size_t>(std::max(1, framesPerRound)) + 1);
  // The second bound stops a frame from visiting a prop twice: 5 props with framesPerRound 1 give
  // 6.
  for (size_t i = 0; i < perFrame && i < props_.size(); ++i) {
    Prop& prop = props_[next_];
    next_ = (next_ + 1) % props_.size();
    const engine::GameObject* root = prop.root.get();
    if (!root) continue;
    // One fallen box makes its whole stack count as fallen.
    if (!Standing(prop)) {  // knocked over: left alone
      Show(prop, true, true);
      continue;
    }
    // The nearest of the prop and its pieces (the boxes of a stack) counts.
    float nearest = engine::Vector3::Distance(root->transform().position(), eye);
    for (const engine::Transform* part : root->transform().children()) {
      nearest = std::min(nearest, engine::Vector3::Distance(part->position(), eye));
    }
    // At the default distances a prop 75 m away is drawn but has no active colliders.
    Show(prop, nearest < drawDistance, nearest < reachDistance);
  }
}

bool CrashPropsCulling::Standing(const Prop& prop) {
  if (const CrashDetect* single = prop.single.get()) return single->isOriginal;
  if (const BoxGroup* stack = prop.stack.get()) return stack->standing();
  return true;
}

int CrashPropsCulling::drawnProps() const {
  return static_cast<int>(std::count_if(props_.begin(), props_.end(), [](const Prop& p) { return p.drawn; }));
}
