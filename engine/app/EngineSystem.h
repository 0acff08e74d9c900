#pragma once
// A platform service plugged into the frame loop (physics, rendering, audio, input).
// The App calls each hook on every system in the order the systems were added.
namespace engine {

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Start of a frame, before anything else: read input, pump window events.
  virtual void BeginFrame() {}
  // One fixed step of dt seconds, after every FixedUpdate: step the simulation and
  // deliver its callbacks.
  virtual void FixedStep(float dt) {}
  // After every Update, LateUpdate and the resumed routines: work that needs final poses.
  virtual void AfterUpdates() {}
  virtual void Render() {}
  // The frame's deferred destroys and scene change are done.
  virtual void EndFrame() {}
};

}  // namespace engine
