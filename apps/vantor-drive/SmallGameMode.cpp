// A mini-game in a window, straight from the command line, in the scene that holds it
// with the saved car and traffic:
//   --play-small-game --small-game NAME [--small-game-start HOW]
// HOW is one of
//   begin      the run begins at once, as if the start button were pressed (the default)
//   autodrive  the same, and the mini-game car drives the course by itself
//   preview    stay on the start screen: the camera flies the course's preview
//   entrance   no start: the player's car waits 25 m before the mini-game's entrance
// --screenshot FILE --frames N renders N frames, writes a PNG and exits.
#include <cstdio>
#include <string>

#include "GameAudio.h"
#include "GameStart.h"
#include "car/CarControl.h"
#include "car/CarSetting.h"
#include "engine/app/ProgramModes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/WindowLoop.h"
#include "minigames/SmallGameControl.h"
#include "minigames/SmallGameEntrance.h"
#include "minigames/SmallGameFlow.h"
#include "session/CourseDriver.h"
#include "session/DriveSession.h"
#include "session/DriveStart.h"
#include "session/SmallGameCarHandOver.h"
#include "scenes/SceneLayouts.h"

namespace {
const engine::ValueOptionRegistration g_smallGame("small-game", "NAME  (play-small-game) the mini-game to play");
const engine::ValueOptionRegistration g_start("small-game-start",
                                              "begin|autodrive|preview|entrance  (play-small-game) how it starts");

// The driving scene whose layout holds the mini-game, or "".
std::string SceneOf(const std::string& smallGame) {
  for (const char* scene : {"City", "Seaport", "Mountain"}) {
    for (const LayoutSmallGame& game : SceneLayouts::ByName(scene).smallGames) {
      if (game.name == smallGame) return scene;
    }
  }
  return "";
}

class SmallGameStarter : public engine::Behaviour {
 public:
  std::string name;
  bool autodrive = false, preview = false, atEntrance = false;
  int frame = 0;

  void Update() override {
    ++frame;
    std::string error;
    if (frame == 2 && atEntrance) {
      PlaceBeforeEntrance();
      SetEnabled(false);
      return;
    }
    if (frame == 2) Enter(error);
    if (frame == 3 && !preview) {
      if (!SmallGameFlow::Begin(error)) std::fprintf(stderr, "vantor-drive: %s\n", error.c_str());
      if (autodrive) Autodrive();
      SetEnabled(false);
    }
  }

 private:
  void PlaceBeforeEntrance() {
    SmallGameControl* control = SmallGameControl::Instance();
    SmallGameIndivid* individ = control ? control->FindSmallGame(name) : nullptr;
    SmallGameEntrance* entrance = individ ? individ->m_entrance.get() : nullptr;
    DriveSession* session = DriveSession::Instance();
    CarControl* car = session ? session->currentCarControl.get() : nullptr;
    CarSetting* setting = car ? car->GetComponent<CarSetting>() : nullptr;
    if (!entrance || !setting) return;
    const engine::Transform& at = entrance->transform();
    setting->SetPosition(at.position() - at.forward() * 25.f + engine::vec3(0.f, 0.6f, 0.f), at.eulerAngles(), true);
  }
  void Enter(std::string& error) {
    SmallGameControl* control = SmallGameControl::Instance();
    SmallGameIndivid* individ = control ? control->FindSmallGame(name) : nullptr;
    if (!individ) {
      std::fprintf(stderr, "vantor-drive: no mini-game named '%s' in this scene\n", name.c_str());
      SetEnabled(false);
      return;
    }
    if (!SmallGameFlow::Enter(*individ, error)) std::fprintf(stderr, "vantor-drive: %s\n", error.c_str());
  }
  void Autodrive() {
    SmallGameCarHandOver* handOver = SmallGameCarHandOver::Instance();
    CarControl* car = handOver ? handOver->smallGameCar.get() : nullptr;
    const SmallGameEntity* course = SmallGameControl::GetCurrentEntity();
    if (!car || !course) return;
    car->gameObject().AddComponent<CourseDriver>().line = course->drivingLine;
  }
};

int RunSmallGame(const engine::CommandLine& args) {
  const std::string name = args.Value("small-game").value_or("");
  const std::string how = args.Value("small-game-start").value_or("begin");
  const std::string scene = SceneOf(name);
  if (scene.empty()) {
    std::fprintf(stderr, "vantor-drive: --small-game wants the name of a mini-game (see print small-games), not \"%s\"\n",
                 name.c_str());
    return 2;
  }
  if (how != "begin" && how != "autodrive" && how != "preview" && how != "entrance") {
    std::fprintf(stderr, "vantor-drive: --small-game-start wants begin, autodrive, preview or entrance, not \"%s\"\n",
                 how.c_str());
    return 2;
  }
  std::string error;
  vantor_app::StartAudio(args, /*window*/ true, error);
  vantor_app::StartGame();
  DriveStart::Choice choice;
  choice.scene = scene;
  if (DriveStart::Prepare(choice, error).empty()) {
    std::fprintf(stderr, "vantor-drive: %s\n", error.c_str());
    return 2;
  }
  const engine::WindowLoopOptions options = engine::WindowLoopOptions::FromCommandLine(args);
  return engine::WindowLoop::Run(options, [scene, name, how] {
    engine::SceneManager::LoadSceneNow(scene);
    auto& starter = engine::GameObject::Create("SmallGameStarter").AddComponent<SmallGameStarter>();
    starter.name = name;
    starter.autodrive = how == "autodrive";
    starter.preview = how == "preview";
    starter.atEntrance = how == "entrance";
  });
}

const engine::ProgramModeRegistration g_mode(
    "play-small-game", "a mini-game in a window (--small-game NAME [--small-game-start HOW])",
    &RunSmallGame, 45);
}  // namespace
