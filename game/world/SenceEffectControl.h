#pragma once
// The driving scene's effect pools: fire-hydrant sprays and tree shakes (each may be
// missing: a scene without a hydrant pool shows no spray and its props raise no crash event).
#include "engine/core/Object.h"
#include "frame/Singleton.h"

class FireHydrantEffectControl;
class TreeEffectControl;

class SenceEffectControl : public Singleton<SenceEffectControl> {
 public:
  engine::Ref<FireHydrantEffectControl> m_fireHydrantEffectControl;
  engine::Ref<TreeEffectControl> m_treeEffectControl;
};
