#pragma once
// Process-wide state of what is being played: the game level type (free driving or a
// mini-game), the loaded scene type and whether the driving scene runs traffic.
#include "data/GameEnums.h"

class GlobalData {
 public:
  // Reference layout size of the interface, pixels.
  static constexpr int STANDARD_SCREEN_WIDTH = 800;
  static constexpr int STANDARD_SCREEN_HEIGHT = 480;

  static GameLevelType GetGameLevelType() { return gameLevelType; }
  static void SetGameLevelType(GameLevelType _gameLevelType) { gameLevelType = _gameLevelType; }

  // Written by the SceneTypeSetting of every scene.
  static ::SceneType SceneType() { return sceneType; }
  static void SetSceneType(::SceneType type) { sceneType = type; }

  // Written by the map-choice screens.
  static SceneAIType CurrentSceneAIType() { return currentSceneAIType; }
  static void SetCurrentSceneAIType(SceneAIType type) { currentSceneAIType = type; }

  // Back to the process-start values (tests).
  static void Reset();

  static inline GameLevelType gameLevelType = GameLevelType::Normal;
  static inline ::SceneType sceneType = ::SceneType::City;
  static inline SceneAIType currentSceneAIType = SceneAIType::TrafficMode;
};
