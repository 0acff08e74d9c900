#pragma once
// The game's clips by name: content/audio/clips/<Name>.ogg, made from the recipes in
// content/audio/recipes (see content/audio/README.md). A clip is read on first use and
// kept; PreloadAll reads them all at start-up. Files tagged STREAM=1 (the music and the
// long ambience loops) are streamed, every other clip is decoded whole. A missing or
// damaged file is logged once and its name gives nullptr, so that sound stays silent.
//
// The game's clips (the names are the recipes'; 3D clips are mono, for spatial sources on
// game objects; 2D clips for unpositioned sources; loops repeat the whole clip):
//
//   Car engine layers, 3D loops of 2 s; play the three of a set together at one pitch
//   (0.75 at rest .. 1.75 flat out) and crossfade them by load:
//     Engine_On_Comfort   Engine_Off_Comfort   Engine_Idle_Comfort   12 cyl., 102 Hz firing
//     Engine_On_Sport     Engine_Off_Sport     Engine_Idle_Sport     10 cyl., 140 Hz firing
//     Engine_On_Offroad   Engine_Off_Offroad   Engine_Idle_Offroad    8 cyl., 64 Hz firing
//   Car, 3D: Engine_TurnOn (2.5 s: cranks, catches, settles; fades out as the idle layer
//     takes over at 2 s), Brake (loop), Drift (tyre screech, loop), GearShift,
//     Exhaust_fire (a burst of pops)
//   Crashes, 3D: Crash_Metal (cars, walls, poles, the default), Crash_Wood (trees),
//     Crash_Glass (lamps, windows), Crash_Soft (boxes, cones, bins)
//   Interface, 2D, one per sound type: UI_Button UI_Back UI_Purchase UI_Tag
//     UI_CarSystemOff_On UI_Repair UI_RewardPop UI_DrawTurn (the wheel's tick, 35 ms)
//     UI_Fail UI_Success UI_CheckPoint UI_GetItem UI_IntoSea UI_Seagull
//     UI_SteamWhistle_01 UI_SteamWhistle_02
//   Scene: Spray_Burst (3D, a hydrant knocked over), Spray_Loop (3D loop, fountain and
//     hydrant spray), Ambience_Sea (2D stereo loop of 24 s, streamed)
//   Music, 2D stereo loops, streamed, on AudioBus::Music: Music_Menu (83 s), Music_Drive (70 s)
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;

class AudioClips {
 public:
  static std::filesystem::path Folder();
  static std::shared_ptr<AudioClip> Get(std::string_view name);
  // Reads every clip file of the folder now; returns how many were usable.
  static int PreloadAll();
  // The names of the clip files present, sorted.
  static std::vector<std::string> Names();
  // Forgets every clip (tests; a changed content folder).
  static void Clear();
};

}  // namespace engine
