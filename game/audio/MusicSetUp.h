#pragma once
// Names a scene's music: when the scene starts, asks the music player for musicType. A
// scene that follows one with the same music lets it play on rather than start it over
// (driving from one scene into the next keeps the drive's music going).
#include "audio/SoundType.h"
#include "engine/core/Component.h"

class MusicSetUp : public engine::Behaviour {
 public:
  MusicType musicType = MusicType::MusicUI;

  MusicSetUp() = default;
  explicit MusicSetUp(MusicType type) : musicType(type) {}
  void Start() override;
};
