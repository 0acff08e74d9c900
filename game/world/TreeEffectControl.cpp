/*
 * Builds a lookup from tree type to prefab and serves shakes from a rotating queue of effects.
 * Play first secures a copy that carries a TreeSample and only then takes an effect, so an early
 * return runs neither StartAction nor EndAction and leaves the rotation as it was.
 */
#include "world/TreeEffectControl.h"

#include "engine/core/GameObject.h"
#include "world/TreeEffect.h"
#include "world/TreeSample.h"

void TreeEffectControl::CreatePool() {
  mapTemplateTreeSamples.clear();
  // A type listed twice ends up with its last prefab.
  for (const auto& [type, prefab] : templateTreeSamples) mapTemplateTreeSamples[type] = prefab;
  if (!templateTreeEffect || !queue_TreeEffect.empty()) return;
  for (int i = 0; i < MaxTreeEffect; ++i) {
    TreeEffect& effect = templateTreeEffect(gameObject());
    effect.thisControl = engine::Ref<TreeEffectControl>(this);
    effect.gameObject().SetActive(false);
    queue_TreeEffect.emplace_back(&effect);
  }
}

void TreeEffectControl::Play(const engine::vec3& position, const engine::vec3& eulerAngles, TreeType treeType,
                             const std::function<void()>& StartAction, std::function<void()> EndAction) {
  auto sample = mapTemplateTreeSamples.find(treeType);
  if (sample == mapTemplateTreeSamples.end() || queue_TreeEffect.empty()) return;
  engine::GameObject* copy =
      engine::Instantiate(sample->second, position, engine::Quaternion::Euler(eulerAngles), &transform());
  const TreeSample* model = copy ? copy->GetComponent<TreeSample>() : nullptr;
  if (!model) {
    if (copy) engine::Destroy(copy);
    return;
  }
  engine::Ref<TreeEffect> next = queue_TreeEffect.front();
  queue_TreeEffect.pop_front();
  queue_TreeEffect.push_back(next);
  if (TreeEffect* effect = next.get()) effect->Play(*copy, *model, std::move(EndAction));
  // Runs after the effect's Play, which may first run the EndAction of the shake it cuts short.
  if (StartAction) StartAction();
}
