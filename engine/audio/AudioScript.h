#pragma once
// Script commands and values of the audio system, for headless checks and QA scripts:
//   audio-volume master|music|sound V   set a bus volume (0..1)
//   play-clip NAME          play a clip of AudioClips once, unpositioned (source "Script NAME")
//   play-music NAME|stop    loop a clip on the music bus (source "Script Music"), or stop it
//   values audio         {"music": clip name or null, "playing": [source names]}
//          audio.output  "none", "device" or "loopback"
// Registered once, when the first audio system is made.
namespace engine {

void RegisterAudioScript();

}  // namespace engine
