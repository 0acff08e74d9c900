/*
 * Runs two looping sources, of which one is current and at most one is fading out. Play hands the
 * old piece to StartFadeOut and starts the new one at its full level at once, while Update lowers
 * the old one frame by frame. The music switch pauses or resumes the current piece and cuts a
 * running fade short.
 */
#include "audio/PlayMusicControl.h"

#include <algorithm>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "frame/GameData.h"
#include "frame/GameStartup.h"

namespace {
// The player lives for the whole process: the one reset ends it, and the next scene makes
// a fresh one, as a fresh process would.
void EndPlayMusicControl() {
  if (PlayMusicControl* control = PlayMusicControl::Instance()) engine::DestroyImmediate(&control->gameObject());
}
const GameResetRegistration g_reset(GameStartupStep::PlayMusicControl, &EndPlayMusicControl);
}  // namespace

void PlayMusicControl::InitAwake() {
  musicUI = MakeSource("Music UI", "Music_Menu", menuMusicVolume);
  musicScene = MakeSource("Music Scene", "Music_Drive", driveMusicVolume);
  // The types count from 1, so MusicUI lands in slot 0 and MusicScene in slot 1.
  map_Music[static_cast<size_t>(MusicType::MusicUI) - 1] = musicUI;
  map_Music[static_cast<size_t>(MusicType::MusicScene) - 1] = musicScene;
  onMusicState_ = GameData::OnChangeMusicState.Subscribe(this, &PlayMusicControl::OnChangeMusicState);
}

void PlayMusicControl::OnDestroyInstance() { onMusicState_.Reset(); }

float PlayMusicControl::VolumeOf(const engine::AudioSource& source) const {
  return &source == musicScene.get() ? driveMusicVolume : menuMusicVolume;
}

engine::AudioSource* PlayMusicControl::MakeSource(const char* name, const char* clipName, float volume) {
  auto clip = engine::AudioClips::Get(clipName);
  if (!clip) return nullptr;  // logged by the clip store; that piece stays silent
  auto& source = engine::GameObject::Create(name, &transform()).AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  source.loop = true;
  source.bus = engine::AudioBus::Music;
  source.priority = 0;
  source.volume = volume;
  source.SetClip(std::move(clip));
  return &source;
}

void PlayMusicControl::Play(MusicType musicType) {
  // Comes before the look-up, so asking for a type without a source still fades out the music.
  if (engine::AudioSource* current = musicCurrent.get()) StartFadeOut(*current);
  const int index = static_cast<int>(musicType) - 1;
  engine::AudioSource* next = index >= 0 && index < static_cast<int>(map_Music.size()) ? map_Music[index].get() : nullptr;
  if (!next) return;
  musicCurrent = next;
  // True only when next was the current, playing piece: StartFadeOut has just marked it, and the
  // mark must go or Update would fade the restarted piece.
  if (fadingOut_.get() == next) {
    next->Stop();  // the same piece again: it starts over
    fadingOut_ = nullptr;
  }
  // A fade cut short leaves the volume low. Going menu, drive, menu within fadeSeconds stops the
  // menu piece in mid-fade, and this brings it back to 0.5.
  next->volume = VolumeOf(*next);
  if (GameData::GetMusicState() && !next->isPlaying()) next->Play();
}

void PlayMusicControl::PlayIfPresent(MusicType musicType) {
  if (PlayMusicControl* control = Instance()) control->Play(musicType);
}

void PlayMusicControl::StartFadeOut(engine::AudioSource& source) {
  // There is room for one fade only, so a piece still fading from an earlier change is cut off.
  if (engine::AudioSource* older = fadingOut_.get(); older && older != &source) older->Stop();
  fadingOut_ = &source;
  if (!source.isPlaying()) {
    source.Stop();  // paused or silent: nothing to fade
    fadingOut_ = nullptr;
  }
}

void PlayMusicControl::Update() {
  engine::AudioSource* fading = fadingOut_.get();
  if (!fading) return;
  const float full = VolumeOf(*fading);
  // The step scales with the piece's own level, so loud and quiet pieces both take fadeSeconds:
  // from 0.5 over 0.6 s, a frame of 0.03 s takes off 0.025. Unscaled time lets the fade finish
  // even when game time is stopped.
  const float step = fadeSeconds > 0.f ? full * engine::Time::unscaledDeltaTime() / fadeSeconds : full;
  fading->volume = std::max(0.f, fading->volume - step);
  if (fading->volume > 0.f && fading->isPlaying()) return;
  fading->Stop();
  fading->volume = full;
  fadingOut_ = nullptr;
}

void PlayMusicControl::OnChangeMusicState() {
  engine::AudioSource* current = musicCurrent.get();
  if (!current) return;
  if (!GameData::GetMusicState()) {
    if (current->isPlaying()) current->Pause();
    // The replaced piece is stopped, not paused, as only the current one may come back.
    if (engine::AudioSource* fading = fadingOut_.get()) fading->Stop();
    fadingOut_ = nullptr;
    return;
  }
  if (current->isPaused()) {
    current->UnPause();
  } else if (!current->isPlaying()) {
    // Reached, for example, when the piece became current while music was off.
    current->Play();
  }
}
