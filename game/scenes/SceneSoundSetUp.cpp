/*
 * Sets up a scene's audio: the two players are made first if they do not exist yet, then a fresh
 * SceneSound object gets the music and, for driving scenes, the ambience.
 */
#include "scenes/SceneSoundSetUp.h"

#include "audio/MusicSetUp.h"
#include "audio/PlayMusicControl.h"
#include "audio/PlaySoundControl.h"
#include "audio/Sound_Scene.h"
#include "engine/core/GameObject.h"
#include "scenes/SceneLayout.h"

void SceneSoundSetUp::EnsurePlayers() {
  // Each player is checked separately, so calling this for every scene adds no second one.
  if (!PlaySoundControl::Instance()) engine::GameObject::Create("PlaySoundControl").AddComponent<PlaySoundControl>();
  if (!PlayMusicControl::Instance()) engine::GameObject::Create("PlayMusicControl").AddComponent<PlayMusicControl>();
}

void SceneSoundSetUp::AddDrivingScene(const SceneLayout& layout) {
  EnsurePlayers();
  engine::GameObject& sound = engine::GameObject::Create("SceneSound");
  sound.AddComponent<MusicSetUp>(MusicType::MusicScene);
  auto& ambience = sound.AddComponent<Sound_Scene>();
  // The layout holds a plain number, which must match a SceneType value.
  ambience.sceneType = static_cast<SceneType>(layout.sceneType);
  ambience.hasSea = layout.hasSea;
  ambience.seaCoastZ = layout.coastZ;
}

void SceneSoundSetUp::AddMenuScene() {
  EnsurePlayers();
  engine::GameObject::Create("SceneSound").AddComponent<MusicSetUp>(MusicType::MusicUI);
}
