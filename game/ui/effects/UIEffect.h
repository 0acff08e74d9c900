#pragma once
// The scene's overlay effects, drawn above every screen (a per-scene singleton): a white
// flash, a black fade, a money burst, the "get" display after a reward, water running down
// the screen, the achievement banner and the tip banner. Each overlay is a screen-like
// object with its own SpecialEffectControl; a missing one does nothing.
// UIEffectLayerBuilder makes the whole layer for the scenes that have an interface.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "frame/Singleton.h"

class UIEffectAchievement;
class UIEffectGetShow;
class UIEffectTip;
class UIEffectWater;

class UIEffect : public Singleton<UIEffect> {
 public:
  engine::Ref<engine::GameObject> uiEffectWhite;
  engine::Ref<engine::GameObject> uiEffectBlack;
  engine::Ref<engine::GameObject> uiEffectMoneyShow;
  engine::Ref<UIEffectGetShow> uiEffectGetShow;
  engine::Ref<UIEffectWater> uiEffectWater;
  engine::Ref<UIEffectAchievement> uiEffectAchievement;
  engine::Ref<UIEffectTip> uiEffectTip;

  void createEffectWhite();
  void createEffectBlack();
  void createEffectMoneyShow();
  void createEffectGetShow();
  // Shows the water overlay if it is not up, then starts the drops (again).
  void createEffectWater();
  // Shows the achievement banner if it is not up.
  void createEffectAchievement();
};
