#include "audio/PlaySoundControl.h"

#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/GameData.h"
#include "frame/GameStartup.h"
#include "minigames/SmallGameEvents.h"
#include "progress/PlayerCarEvents.h"

namespace {
// The player lives for the whole process: the one reset ends it, and the next scene makes
// a fresh one, as a fresh process would.
void EndPlaySoundControl() {
  if (PlaySoundControl* control = PlaySoundControl::Instance()) engine::DestroyImmediate(&control->gameObject());
}
const GameResetRegistration g_reset(GameStartupStep::PlaySoundControl, &EndPlaySoundControl);
}  // namespace

namespace {
// Interface sounds are heard above everything in the world: the car takes the voices left.
constexpr int kInterfacePriority = 0;
constexpr int kScenePriority = 64;
}  // namespace

PlaySoundControl::SourceSettings PlaySoundControl::SettingsOf(SoundType type) {
  switch (type) {
    // Clicks short and crisp, under the engine's level; the ticks of the wheel softer still.
    case SoundType::UI_Button: return {0.7f};
    case SoundType::UI_Back: return {0.7f};
    case SoundType::UI_Tag: return {0.6f};
    case SoundType::UI_DrawTurn: return {0.5f};
    case SoundType::UI_CarSystemOff_On: return {0.7f};
    // Rewards and results are the news of the moment.
    case SoundType::UI_Purchase:
    case SoundType::UI_RewardPop:
    case SoundType::UI_GetItem:
    case SoundType::UI_CheckPoint:
    case SoundType::UI_Repair: return {0.8f};
    case SoundType::UI_Success:
    case SoundType::UI_Fail: return {0.9f};
    case SoundType::UI_IntoSea: return {1.f};
    // The Seaport's distant gulls and ships: part of the scenery, not of the interface.
    case SoundType::UI_Seagull: return {0.45f};
    case SoundType::UI_SteamWhistle_01:
    case SoundType::UI_SteamWhistle_02: return {0.35f};
    case SoundType::Scene_Spray: return {1.f, 2.f, 40.f};
  }
  return {};
}

void PlaySoundControl::InitAwake() {
  for (int v = 1; v <= kSoundTypeCount; ++v) MakeSource(static_cast<SoundType>(v));
  clip_SceneSprayRe = engine::AudioClips::Get("Spray_Loop");
  onSoundState_ = GameData::OnChangeSoundState.Subscribe(this, &PlaySoundControl::OnChangeSoundState);
  onSmallGameStart_ = SmallGameEvents::OnSmallGameStart.Subscribe(this, &PlaySoundControl::OnSmallGameStart);
  onSmallGameComplete_ = SmallGameEvents::OnSmallGameComplete.Subscribe(this, &PlaySoundControl::OnSmallGameComplete);
  onPurchaseCar_ = PlayerCarEvents::OnSuccessPurchaseCar.Subscribe(this, &PlaySoundControl::OnPurchaseCar);
  onLevelUpCar_ = PlayerCarEvents::OnSuccessLevelUpCar.Subscribe(this, &PlaySoundControl::OnLevelUpCar);
}

void PlaySoundControl::OnDestroyInstance() {
  onSoundState_.Reset();
  onSmallGameStart_.Reset();
  onSmallGameComplete_.Reset();
  onPurchaseCar_.Reset();
  onLevelUpCar_.Reset();
}

void PlaySoundControl::MakeSource(SoundType type) {
  auto clip = engine::AudioClips::Get(SoundTypeClip(type));
  if (!clip) return;  // logged by the clip store; the type stays silent
  auto& object = engine::GameObject::Create("Sound " + std::string(SoundTypeName(type)), &transform());
  auto& source = object.AddComponent<engine::AudioSource>();
  const SourceSettings s = SettingsOf(type);
  source.playOnAwake = false;
  source.volume = s.volume;
  source.spatial = IsSceneSound(type);
  source.minDistance = s.minDistance;
  source.maxDistance = s.maxDistance;
  source.priority = source.spatial ? kScenePriority : kInterfacePriority;
  source.SetClip(std::move(clip));
  sources[static_cast<size_t>(type) - 1] = &source;
}

engine::AudioSource* PlaySoundControl::Source(SoundType type) const {
  const int v = static_cast<int>(type);
  if (v < 1 || v > kSoundTypeCount) return nullptr;
  return sources[static_cast<size_t>(v) - 1].get();
}

void PlaySoundControl::Play(SoundType soundType) {
  if (!GameData::GetSoundState() || !IsInterfaceSound(soundType)) return;
  if (engine::AudioSource* source = Source(soundType)) source->Play();
}

void PlaySoundControl::PlayScene(SoundType soundType, const engine::vec3& positon,
                                 const std::shared_ptr<engine::AudioClip>&) {
  if (!GameData::GetSoundState() || !IsSceneSound(soundType)) return;
  engine::AudioSource* source = Source(soundType);
  if (!source || source->isPlaying()) return;
  source->transform().SetPosition(positon);
  source->Play();
}

void PlaySoundControl::PlayIfPresent(SoundType soundType) {
  if (PlaySoundControl* control = Instance()) control->Play(soundType);
}

void PlaySoundControl::OnChangeSoundState() {
  if (GameData::GetSoundState()) return;
  for (auto& source : sources) {
    if (engine::AudioSource* s = source.get()) s->Stop();
  }
}
