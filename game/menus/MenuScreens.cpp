/*
 * Assembles the menu screens under one interface root, all but two of them sharing one UIControl
 * that is passed to their builders. Build makes the root and controller itself and wires the
 * screens that refer to each other; BuildDrivingScreens adds a smaller set to a root and
 * controller that the caller already has.
 */
#include "menus/MenuScreens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "frame/GameStartup.h"
#include "menus/UIAchievement.h"
#include "menus/UICarShow.h"
#include "menus/UICarUpgrade.h"
#include "menus/UIChangeMap.h"
#include "menus/UIColorUnLock.h"
#include "menus/UILookCar.h"
#include "menus/UIDailyGift.h"
#include "menus/UIExit.h"
#include "menus/UIMain.h"
#include "menus/UIMoreGame.h"
#include "menus/UIRating.h"
#include "menus/UISettings.h"
#include "menus/UIShop.h"
#include "menus/UIStartGame.h"
#include "menus/UITreasureBox.h"
#include "menus/UITreasureBoxOpen.h"
#include "ui/UIControl.h"
#include "ui/UIMenuRoot.h"

namespace {
// The screens' process-wide listener lists (analytics and achievements listen to them).
const GameResetRegistration g_reset(GameStartupStep::MenuScreens, [] {
  UIMoreGame::Reset();
  UIDailyGift::Reset();
});
}  // namespace

UIControl& MenuScreens::Build() {
  engine::GameObject& root = engine::UIFactory::Root("UIRoot");
  root.AddComponent<UIMenuRoot>();
  // The controller must exist before the screens, since most builders take it as an argument.
  UIControl& control = root.AddComponent<UIControl>();
  engine::Transform& t = root.transform();
  UIMain& main = UIMain::Build(t, control);
  // Main and car show keep references to the screens they open, so those are linked here as soon
  // as they are built.
  main.settingsScreen = engine::Ref<engine::GameObject>(&UISettings::Build(t, control).gameObject());
  UICarShow& show = UICarShow::Build(t, control);
  show.uiChangeMap = engine::Ref<engine::GameObject>(&UIChangeMap::Build(t).gameObject());
  // The start screen needs the car show, which is why the latter is built first and held in a
  // local.
  UIStartGame::Build(t, control).m_uiCarShow = engine::Ref<UICarShow>(&show);
  UICarUpgrade::Build(t, control);
  UITreasureBox::Build(t, control);
  UITreasureBoxOpen::Build(t, control);
  UIShop::Build(t, control);
  UIExit::Build(t, control);
  UIRating::Build(t, control);
  UIAchievement::Build(t, control).CreateAchevementSingles();
  // The look-car screen is built as an argument, so it exists before the color unlock screen that
  // receives it.
  UIColorUnLock::Build(t, control, UILookCar::Build(t, control));
  return control;
}

// Works on the given root and creates no controller, so the driving scene keeps a single one. The
// daily-gift screen is built here and not in Build.
void MenuScreens::BuildDrivingScreens(engine::Transform& root, UIControl& control) {
  UITreasureBox::Build(root, control);
  UITreasureBoxOpen::Build(root, control);
  UIShop::Build(root, control);
  UIRating::Build(root, control);
  UIDailyGift::Build(root, control);
}
