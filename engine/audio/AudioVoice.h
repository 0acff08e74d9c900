#pragma once
// One playing sound of a source: its clip and where in it playback is. A source has one
// main voice (Play) and a few one-shot voices (PlayOneShot). The cursor is the truth of
// what plays: the audio system moves it by the frame's length (or reads it back from the
// output), so playback state is the same with or without a sound device.
#include <memory>

namespace engine {

class AudioClip;

struct AudioVoice {
  std::shared_ptr<AudioClip> clip;
  double cursor = 0.0;      // frames into the clip
  float volumeScale = 1.f;  // one-shots: the scale given to PlayOneShot
  bool loop = false;
  bool active = false;      // playing or paused
  bool paused = false;
  bool restart = false;     // the output must start it again from the cursor
  int outputSlot = -1;      // the output voice that plays it; -1 when not heard
  float gain = 0.f;         // what the mixer applies this frame, 0..1

  bool playing() const { return active && !paused; }
  void Begin(std::shared_ptr<AudioClip> c, bool looping, float scale) {
    clip = std::move(c);
    cursor = 0.0;
    volumeScale = scale;
    loop = looping;
    active = clip != nullptr;
    paused = false;
    restart = true;
  }
  void End() {
    active = false;
    paused = false;
  }
};

}  // namespace engine
