#pragma once
// The game's non-car sounds by type, and the two pieces of music. The numbers are fixed
// (screens and scene data name them). Each interface type plays the clip of its own name
// (content/audio/clips/UI_Button.ogg, ...); the one scene type, Scene_Spray, plays the
// burst of a knocked-over fire hydrant ("Spray_Burst").
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "data/GameEnums.h"

enum class SoundType {
  UI_Button = 1,
  UI_Back = 2,
  UI_Purchase = 3,
  UI_Tag = 4,
  UI_CarSystemOff_On = 5,
  UI_Repair = 6,
  UI_RewardPop = 7,
  UI_DrawTurn = 8,
  UI_Fail = 9,
  UI_Success = 10,
  UI_CheckPoint = 11,
  UI_GetItem = 12,
  UI_IntoSea = 13,
  UI_Seagull = 14,
  UI_SteamWhistle_01 = 15,
  UI_SteamWhistle_02 = 16,
  Scene_Spray = 17,
};
inline constexpr int kInterfaceSoundCount = 16;  // types 1..16 are interface sounds
inline constexpr int kSoundTypeCount = 17;

// Menus play MusicUI, driving scenes MusicScene.
enum class MusicType { MusicUI = 1, MusicScene = 2 };

template <>
struct EnumInfo<SoundType> {
  using M = std::pair<std::string_view, SoundType>;
  static constexpr auto members = std::to_array<M>({
      {"UI_Button", SoundType::UI_Button},
      {"UI_Back", SoundType::UI_Back},
      {"UI_Purchase", SoundType::UI_Purchase},
      {"UI_Tag", SoundType::UI_Tag},
      {"UI_CarSystemOff_On", SoundType::UI_CarSystemOff_On},
      {"UI_Repair", SoundType::UI_Repair},
      {"UI_RewardPop", SoundType::UI_RewardPop},
      {"UI_DrawTurn", SoundType::UI_DrawTurn},
      {"UI_Fail", SoundType::UI_Fail},
      {"UI_Success", SoundType::UI_Success},
      {"UI_CheckPoint", SoundType::UI_CheckPoint},
      {"UI_GetItem", SoundType::UI_GetItem},
      {"UI_IntoSea", SoundType::UI_IntoSea},
      {"UI_Seagull", SoundType::UI_Seagull},
      {"UI_SteamWhistle_01", SoundType::UI_SteamWhistle_01},
      {"UI_SteamWhistle_02", SoundType::UI_SteamWhistle_02},
      {"Scene_Spray", SoundType::Scene_Spray},
  });
};
template <>
struct EnumInfo<MusicType> {
  using M = std::pair<std::string_view, MusicType>;
  static constexpr auto members = std::to_array<M>({{"MusicUI", MusicType::MusicUI}, {"MusicScene", MusicType::MusicScene}});
};

inline bool IsInterfaceSound(SoundType type) {
  const int v = static_cast<int>(type);
  return v >= 1 && v <= kInterfaceSoundCount;
}
inline bool IsSceneSound(SoundType type) { return type == SoundType::Scene_Spray; }

// The type's name ("UI_Button"), "" for a value outside the table.
inline std::string_view SoundTypeName(SoundType type) { return EnumName(type); }
inline std::optional<SoundType> SoundTypeFromName(std::string_view name) { return EnumFromName<SoundType>(name); }
// The clip a type plays.
inline std::string_view SoundTypeClip(SoundType type) {
  return type == SoundType::Scene_Spray ? std::string_view("Spray_Burst") : SoundTypeName(type);
}
