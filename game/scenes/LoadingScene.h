#pragma once
// The scene "Loading": a dark backdrop with the game's emblem and name, the loading bar with
// its percentage (coming into a scene) or the cycling "Loading" text (driving from one scene
// into the next), run by UILoading. It carries a GameDataSetting, so it can be the first
// scene of the program.
namespace engine {
class GameObject;
}

class LoadingScene {
 public:
  static void Build();
  // The interface part alone, under a new root "UIRoot" (the gallery and tests use it).
  static engine::GameObject& BuildInterface();
};
