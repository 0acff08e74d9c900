#pragma once
// The sound of a scene: the process's two sound players (made by the first scene that
// needs them, kept for good), the scene's music and, in a driving scene, its ambience.
// Scene builders call one of these while building.
#include "data/GameEnums.h"

struct SceneLayout;

class SceneSoundSetUp {
 public:
  // A driving scene: the drive's music and the ambience of the layout's scene.
  static void AddDrivingScene(const SceneLayout& layout);
  // The menu scene: the menus' music, no ambience.
  static void AddMenuScene();
  // The music and sound players, when the process has none yet.
  static void EnsurePlayers();
};
