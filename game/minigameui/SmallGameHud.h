#pragma once
// The mini-game part of the driving HUD: the entry prompt and the three run panels, and
// the switches the mini-game screens use on the HUD.
//   setActive(state)             shows or hides the whole driving HUD (the screen
//                                controller's uiPlay; nothing when the scene has none)
//   setPlaySmallGameType(state)  shows or hides the panel of the mini-game being played
//                                (by the level type; nothing in the Normal level)
// The interface follows the mini-game events, whoever caused them (a button, a key, a
// script):
//   prompt  the entrance's news shows or hides the prompt
//   enter   the prompt goes at once, the HUD hides, the start screen opens
//   start   (a run begins, also on a restart) the start screen closes, the HUD and the
//           run's panel show
//   ended   the panel draws a last time, it and the HUD hide, the result screen opens
//   leave   every mini-game screen and panel closes and the HUD comes back
#include "data/GameEnums.h"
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
  void OnEnter(SmallGameType, int);
  void OnStart(SmallGameType, int);
  void OnEnded(const SmallGameResult& result);
  void OnLeave();
  void HideAllPanels();
  engine::Subscription onPrompt_, onEnter_, onStart_, onEnded_, onLeave_;
};
