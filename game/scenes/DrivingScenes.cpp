#include "scenes/DrivingScenes.h"

#include "achievements/AchievementSetting.h"
#include "boxes/TreasureBoxControl.h"
#include "cameras/CamCarControl.h"
#include "prefabs/cars/CarColorSetting.h"
#include "data/GameEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "frame/GameControl.h"
#include "frame/GameDataSetting.h"
#include "frame/NameTables.h"
#include "frame/QuailtySet.h"
#include "frame/SceneTypeSetting.h"
#include "menus/MenuScreens.h"
#include "minigameui/SmallGameScreensBuilder.h"
#include "hud/HudBuilder.h"
#include "hud/UIPlay.h"
#include "minigameui/SmallGameHud.h"
#include "minigameui/UIPlaySmallGame.h"
#include "minigameui/UIPlayDestruction.h"
#include "minigameui/UIPlayTrial.h"
#include "minigameui/UIPlaySafeDriving.h"
#include "engine/ui/Button.h"
#include "hud/UIPlayTreasureBox.h"
#include "ui/UIControl.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectHooks.h"
#include "ui/effects/UIEffectLayerBuilder.h"
#include "platform/FlurryControl.h"
#include "scenes/SafetyNetLayout.h"
#include "scenes/SceneMapPicture.h"
#include "scenes/ScenePropLayout.h"
#include "scenes/SceneBuilder.h"
#include "scenes/SceneGenerator.h"
#include "scenes/SceneLayouts.h"
#include "scenes/SceneSoundSetUp.h"
#include "scenes/TrafficNetwork.h"
#include "session/DriveSession.h"
#include "session/SmallGameCarHandOver.h"
#include "scenes/SmallGameCourses.h"

// The scene in three stages, so a loading bar follows the work: the generated world (roads,
// blocks, props and their colliders), the traffic network with its navigation mesh, and the
// scene's controllers. Weights are the stages' shares of the build time.
namespace {
// The HUD hosts the mini-game prompt and panels, so they hide with it and its mini-game
// hooks show the panel of the game being played.
void BuildInterface() {
  UIPlay& hud = HudBuilder::Build();
  UIControl* control = hud.GetComponentInParent<UIControl>();
  // The box screens, shop, rating and daily-gift wheel the HUD's buttons open.
  if (control) MenuScreens::BuildDrivingScreens(control->transform(), *control);
  SmallGameHud& games = SmallGameScreensBuilder::Build(control);
  hud.uiPlaySmallGame = engine::Ref<engine::GameObject>(&games.uiPlaySmallGame->gameObject());
  hud.uiPlayDestruction = engine::Ref<engine::GameObject>(&games.uiPlayDestruction->gameObject());
  hud.uiPlayTrial = engine::Ref<engine::GameObject>(&games.uiPlayTrial->gameObject());
  hud.uiPlaySafeDriving = engine::Ref<engine::GameObject>(&games.uiPlaySafeDriving->gameObject());
  // The overlays over every screen (splash, flashes, banners) and the events that play them.
  if (!control) return;
  UIEffect& effects = UIEffectLayerBuilder::Build(control->transform());
  effects.gameObject().AddComponent<UIEffectHooks>();
  if (UIPlayTreasureBox* box = hud.uiPlayTreasureBox.get()) {
    if (engine::Button* button = box->btnTreasureBox.get()) UIEffectLayerBuilder::AddTreasureTrail(effects, button->transform());
  }
}
}  // namespace

std::vector<engine::WeightedStage> DrivingScenes::Stages(const std::string& sceneName) {
  auto built = std::make_shared<std::shared_ptr<const BuiltScene>>();
  auto world = [sceneName, built] {
    SceneBuilder::EnsurePhysics();
    LayerManage::DefineLayers();
    const SceneLayout layout = SceneLayouts::ByName(sceneName);
    engine::GameObject& settings = engine::GameObject::Create("SceneSettings");
    settings.AddComponent<GameDataSetting>();
    settings.AddComponent<SceneTypeSetting>(static_cast<SceneType>(layout.sceneType));
    settings.AddComponent<QuailtySet>();
    // The analytics follow every run, whichever scene comes first.
    FlurryControl::Ensure();
    *built = SceneGenerator::Build(layout);
  };
  // Lane paths, crossings, lights, the road navigation mesh and the traffic pool.
  auto traffic = [built] { TrafficNetwork::BuildSceneTraffic((*built)->graph); };
  auto controllers = [sceneName, built] {
    // Puts a car that leaves the scene back on the nearest road.
    SafetyNetLayout::Build(**built);
    // Cones, barriers, bins, hydrants, street lights, box stacks and trees to knock over.
    ScenePropLayout::Build(**built);
    // The mini-games: entrances on the roads, courses built while they are played.
    SmallGameCourses::Build(*built);
    // Today's treasure boxes at the scene's box points, and the achievement checks bound to
    // this scene once its first frame is done.
    engine::GameObject::Create("TreasureBoxControl").AddComponent<TreasureBoxControl>();
    engine::GameObject::Create("AchievementSetting").AddComponent<AchievementSetting>();
    // The drive's music and the scene's ambience.
    SceneSoundSetUp::AddDrivingScene(SceneLayouts::ByName(sceneName));
    CamCarControl::CreateRig();
    // The driving HUD and the picture its maps show, with the mini-game prompt, run panels
    // and screens on the same screen controller.
    SceneMapPicture::Build(**built);
    BuildInterface();
    engine::GameObject& control = engine::GameObject::Create("GameControl");
    control.AddComponent<CarColorSetting>();
    control.AddComponent<GameControl>();
    control.AddComponent<DriveSession>();
    control.AddComponent<SmallGameCarHandOver>();
    built->reset();  // the generator's results are kept only where a course needs them
  };
  return {{world, kWorldWeight}, {traffic, kTrafficWeight}, {controllers, kControllersWeight}};
}

void DrivingScenes::Build(const std::string& sceneName) {
  for (const engine::WeightedStage& stage : Stages(sceneName)) stage.build();
}

void DrivingScenes::RegisterAll() {
  for (const char* name : {"City", "Seaport", "Mountain"}) {
    engine::SceneManager::RegisterScene(name, Stages(name));
  }
}

namespace {
struct Registration {
  Registration() { DrivingScenes::RegisterAll(); }
} registration;
}  // namespace
