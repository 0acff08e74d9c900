// A mini-game in a window, straight from the command line:
//   --play-small-game --scene NAME --small-game NAME [--car ID] [--free]
//   --autodrive      the mini-game car drives the course by itself once the run begins
//   --preview        stay on the start screen: the camera flies the course's preview
//   --at-entrance    no start: the player's car waits 25 m before the mini-game's entrance
//   --screenshot FILE --frames N   render N frames, write a PNG, exit
// The run begins on the second frame of the drive (as if the start button were pressed).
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

namespace {
const engine::ValueOptionRegistration g_smallGame("small-game", "NAME  (play-small-game) the mini-game to play");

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
  const auto name = args.Value("small-game");
  if (!name || name->empty()) {
    std::fprintf(stderr, "vantor-drive: --play-small-game needs --small-game NAME\n");
    return 2;
  }
  std::string error;
  vantor_app::StartAudio(args, /*window*/ true, error);
  vantor_app::StartGame();
  DriveStart::Choice choice;
  if (auto car = args.IntValue("car")) choice.carID = static_cast<int>(*car);
  if (auto s = args.Value("scene")) choice.scene = *s;
  choice.traffic = !args.Has("free");
  const std::string scene = DriveStart::Prepare(choice, error);
  if (scene.empty()) {
    std::fprintf(stderr, "vantor-drive: %s\n", error.c_str());
    return 2;
  }
  const engine::WindowLoopOptions options = engine::WindowLoopOptions::FromCommandLine(args);
  const bool autodrive = args.Has("autodrive"), preview = args.Has("preview"), atEntrance = args.Has("at-entrance");
  return engine::WindowLoop::Run(options, [scene, name = *name, autodrive, preview, atEntrance] {
    engine::SceneManager::LoadSceneNow(scene);
    auto& starter = engine::GameObject::Create("SmallGameStarter").AddComponent<SmallGameStarter>();
    starter.name = name;
    starter.autodrive = autodrive;
    starter.preview = preview;
    starter.atEntrance = atEntrance;
  });
}

const engine::ProgramModeRegistration g_mode(
    "play-small-game", "a mini-game in a window (--scene NAME --small-game NAME [--autodrive|--preview|--at-entrance])",
    &RunSmallGame, 45);
}  // namespace
