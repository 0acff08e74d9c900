/*
 * Connects the script runner to the render system. Commands and values look the system up through
 * Instance() when they run, not when they are registered, so registration can come first and a
 * missing system is met with an error, a null or false.
 */
#include "engine/render/RenderScript.h"

#include "engine/app/ScriptRunner.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {
using Args = ScriptRunner::Args;

bool Screenshot(const Args& args, ScriptRunner&, std::string& error) {
  RenderSystem* r = RenderSystem::Instance();
  if (args.size() != 1) {
    error = "usage: screenshot FILE";
    return false;
  }
  if (!r || !r->hasGL()) {
    error = "screenshot needs a window (no GL renderer)";
    return false;
  }
  // Inside a frame this only queues the file, so true then means accepted, not yet written.
  return r->Screenshot(args[0]);
}

bool Overlay(const Args& args, ScriptRunner&, std::string& error) {
  RenderSystem* r = RenderSystem::Instance();
  if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) {
    error = "usage: overlay on|off";
    return false;
  }
  if (!r) {
    error = "overlay needs a render system";
    return false;
  }
  r->SetOverlayVisible(args[0] == "on");
  return true;
}

template <class F>
ScriptRunner::Value Stat(F f) {
  // The field picker is copied into the returned function, which reads lastFrame() afresh whenever
  // the value is asked for.
  return [f]() -> Json {
    RenderSystem* r = RenderSystem::Instance();
    return r ? Json(f(r->lastFrame())) : Json(nullptr);
  };
}
}  // namespace

void RegisterRenderScript() {
  // The flag lets later render systems call this again without registering the same names twice.
  static bool done = false;
  if (done) return;
  done = true;
  ScriptRunner::RegisterCommand("screenshot", "screenshot FILE", Screenshot);
  ScriptRunner::RegisterCommand("overlay", "overlay on|off", Overlay);
  ScriptRunner::RegisterValue("render.drawCalls", Stat([](const FrameStats& s) { return s.drawCalls; }));
  ScriptRunner::RegisterValue("render.triangles", Stat([](const FrameStats& s) { return s.triangles; }));
  ScriptRunner::RegisterValue("render.visibleRenderers", Stat([](const FrameStats& s) { return s.visibleRenderers; }));
  ScriptRunner::RegisterValue("render.culledRenderers", Stat([](const FrameStats& s) { return s.culledRenderers; }));
  ScriptRunner::RegisterValue("render.cameras", Stat([](const FrameStats& s) { return s.cameras; }));
  ScriptRunner::RegisterValue("render.hasGL", [] {
    RenderSystem* r = RenderSystem::Instance();
    return Json(r != nullptr && r->hasGL());
  });
}

}  // namespace engine
