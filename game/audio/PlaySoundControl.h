#pragma once
// The player of the game's interface and event sounds: one unpositioned source per
// interface sound type (buttons, rewards, check points, the Seaport's gulls and whistles)
// and one positioned source for the scene sound (a knocked-over hydrant's burst). Lives
// for the whole process (one instance; a second destroys itself).
//
// Everything obeys the sound switch (GameData::GetSoundState): with sound off nothing
// starts, and turning it off stops what plays. Levels follow the sound bus.
//
// A car bought or upgraded chimes UI_Purchase by itself (the shop's events).
//
// Callers (screens, props, triggers) ask through PlayIfPresent, which does nothing until
// the controller exists, so a screen works in a scene without sound:
//   PlaySoundControl::PlayIfPresent(SoundType::UI_Back);
#include <array>
#include <memory>

#include "audio/SoundType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "frame/Singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

class PlaySoundControl : public SingletonDontDestroy<PlaySoundControl> {
 public:
  // The source of each type, by type - 1 (null: no source set, the type plays nothing).
  std::array<engine::Ref<engine::AudioSource>, kSoundTypeCount> sources;
  // The looping spray of fountains and a running hydrant (the scene ambience plays it).
  std::shared_ptr<engine::AudioClip> clip_SceneSprayRe;

  // With sound on, restarts the source of an interface type; nothing for other types or
  // a type without a source.
  void Play(SoundType soundType);
  // With sound on, moves the source of a scene type to the position and plays it, unless
  // it plays already (the clip argument is not used: each type has its own clip).
  void PlayScene(SoundType soundType, const engine::vec3& positon, const std::shared_ptr<engine::AudioClip>& audioClip = {});
  // Play on the instance, when there is one.
  static void PlayIfPresent(SoundType soundType);
  // Whether the last mini-game run was won (it completed after it started), for the
  // finish screen's result sound.
  bool LastSmallGameWon() const { return lastSmallGameWon_; }

  // The source of a type (null when none is set).
  engine::AudioSource* Source(SoundType soundType) const;
  // The mix settings of each type's source: volume 0..1 (the balance of the interface
  // against the car and the music) and, for the scene type, its range in metres.
  struct SourceSettings {
    float volume = 1.f;
    float minDistance = 1.f, maxDistance = 500.f;  // positioned sources only
  };
  static SourceSettings SettingsOf(SoundType soundType);

 protected:
  void InitAwake() override;
  void OnDestroyInstance() override;

 private:
  void MakeSource(SoundType type);
  void OnChangeSoundState();
  void OnSmallGameStart(SmallGameType, int) { lastSmallGameWon_ = false; }
  void OnSmallGameComplete(SmallGameType, int) { lastSmallGameWon_ = true; }
  void OnPurchaseCar(int) { Play(SoundType::UI_Purchase); }
  void OnLevelUpCar(TechnologyPointType, int, int) { Play(SoundType::UI_Purchase); }
  bool lastSmallGameWon_ = false;
  engine::Subscription onSoundState_, onSmallGameStart_, onSmallGameComplete_, onPurchaseCar_, onLevelUpCar_;
};
