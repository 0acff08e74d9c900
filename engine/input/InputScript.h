#pragma once
// Script commands of the input (registered once, by the first InputSystem or by the program):
//   press KEY / release KEY hold a key down / let it go
//   hold KEY SECONDS        press, run the clock, release
//   tap KEY                 press for one frame
//   tilt X | tilt off       a motion sensor tilted sideways by X g (-1..1), or none
namespace engine {

void RegisterInputScript();

}  // namespace engine
