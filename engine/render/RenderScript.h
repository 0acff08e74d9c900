#pragma once
// Script commands and values of the renderer, for headless checks and QA scripts:
//   screenshot FILE        write the last frame as a PNG (fails without a window)
//   overlay on|off         show or hide the statistics overlay
//   values render.drawCalls, render.triangles, render.visibleRenderers,
//          render.culledRenderers, render.cameras, render.hasGL
// Registered once, when the first render system is made.
namespace engine {

void RegisterRenderScript();

}  // namespace engine
