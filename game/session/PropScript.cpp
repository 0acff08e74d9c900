/*
 * Counts the crashable props of the loaded scene for scripts, searching the scene anew at each
 * read, so the numbers follow props as they are knocked over and reset.
 */
#include "session/PropScript.h"

#include "engine/app/ScriptRunner.h"
#include "engine/core/Json.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "world/BoxDetect.h"
#include "world/CrashDetect.h"
#include "world/CrashTree.h"

namespace {
engine::Json Props() {
  int count = 0, bodies = 0, down = 0;
  for (const CrashDetect* p : engine::FindObjectsOfType<CrashDetect>()) {
    ++count;
    // A prop counts here only while it holds a rigid body.
    bodies += p->m_rigidbody ? 1 : 0;
    // isOriginal false means the prop has left its placed state.
    down += p->isOriginal ? 0 : 1;
  }
  for (const BoxDetect* b : engine::FindObjectsOfType<BoxDetect>()) {
    ++count;
    bodies += b->m_rigidbody ? 1 : 0;
    down += b->isOriginal ? 0 : 1;
  }
  // Trees add to the count only, so "bodies" and "down" say nothing about them.
  count += static_cast<int>(engine::FindObjectsOfType<CrashTree>().size());
  engine::Json j = engine::Json::object();
  j["count"] = count;
  j["bodies"] = bodies;
  j["down"] = down;
  return j;
}

const bool g_registered = (PropScript::Register(), true);
}  // namespace

void PropScript::Register() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::ScriptRunner::RegisterValue("props", &Props);
}
