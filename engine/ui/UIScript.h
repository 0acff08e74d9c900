#pragma once
// Script commands of the interface (headless or in a window; registered with the first UI
// system). PATH is an object path from a root object, e.g. UIRoot/UIMain/btnStart.
//   tap-widget PATH                press at the widget's centre for a frame, then release
//   hold-widget PATH SECONDS       press, run the clock, release
//   drag-widget PATH DX DY SECONDS press at its centre, move DX, DY interface units (y up)
//                                  over that time, release
//   press-widget PATH              press at its centre and keep holding (other commands run
//   release-widget PATH            meanwhile, the clock with them); release-widget lets go
//   turn-widget PATH DEGREES SECONDS  press near its top edge and go round its centre by
//                                  DEGREES (positive anticlockwise), then release
//   press-back                     the back key (Escape) for one frame
//   print widget PATH              {"path", "active", "enabled", "alpha", and per kind
//                                  "text", "sprite", "fill", "value", "focused"}
// A tap on a widget that is hidden, disabled, covered by another or clipped away is refused
// with a line saying why, as a player could not touch it either.
namespace engine {

void RegisterUiScript();

}  // namespace engine
