#pragma once
// The mini-game part of the driving HUD: the entry prompt and the three run panels, and
// the switches the mini-game screens use on the HUD.
//   setActive(state)             shows or hides the whole driving HUD (the screen
//                                controller's uiPlay; nothing when the scene has none)
//   setPlaySmallGameType(state)  shows or hides the panel of the mini-game being played
//                                (by the level type; nothing in the Normal level)
// It listens to the mini-game events: the entrance's prompt news shows and hides the
// prompt; the end of a run draws the panel a last time, hides it and the HUD and opens
// the result screen; leaving a mini-game hides a panel left on.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/Singleton.h"

namespace engine {
class GameObject;
}
struct SmallGameInfoStruct;
struct SmallGameResult;
class UIPlaySmallGame;
class UIPlayDestruction;
class UIPlayTrial;
class UIPlaySafeDriving;

class SmallGameHud : public Singleton<SmallGameHud> {
 public:
  engine::Ref<UIPlaySmallGame> uiPlaySmallGame;
  engine::Ref<UIPlayDestruction> uiPlayDestruction;
  engine::Ref<UIPlayTrial> uiPlayTrial;
  engine::Ref<UIPlaySafeDriving> uiPlaySafeDriving;

  void setActive(bool state);
  void setPlaySmallGameType(bool state);
  void setSmallGameInfo(const SmallGameInfoStruct& smallGameInfo, bool state);
  // The panel object of the mini-game being played (null in the Normal level).
  engine::GameObject* CurrentPanel() const;

 protected:
  void InitOnAwake() override;
  void OnDestroyInstance() override;

 private:
  void OnEnded(const SmallGameResult& result);
  void OnLeave();
  void HideAllPanels();
  engine::Subscription onPrompt_, onEnded_, onLeave_;
};
