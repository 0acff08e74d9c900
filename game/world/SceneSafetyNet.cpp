/*
 * Checks the watched bodies on each FixedUpdate and moves those outside the scene to a road spot.
 * Watch keeps one entry per body; entries whose body is gone are skipped while checking and
 * dropped when the next new body is registered. A putBack callback, when given, replaces the plain
 * move.
 */
#include "world/SceneSafetyNet.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

using engine::vec3;

namespace {
std::string Text(const vec3& p) {
  return std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z);
}
}  // namespace

void SceneSafetyNet::Watch(engine::Rigidbody& body, PutBack putBack) {
  for (Watched& w : watched_) {
    if (w.body.get() == &body) {
      w.putBack = std::move(putBack);
      return;
    }
  }
  std::erase_if(watched_, [](const Watched& w) { return !w.body; });
  watched_.push_back({engine::Ref<engine::Rigidbody>(&body), std::move(putBack)});
}

bool SceneSafetyNet::IsOutside(const vec3& p) const {
  // The bounds are two-dimensional, so their y holds the world z. With lowestGround 0, a height of
  // -5 is still inside and -5.1 is outside.
  return p.x < boundsMin.x || p.x > boundsMax.x || p.z < boundsMin.y || p.z > boundsMax.y ||
         p.y < lowestGround - kFallDepth;
}

const SceneSafetyNet::RoadSpot* SceneSafetyNet::NearestSpot(const vec3& p) const {
  const RoadSpot* best = nullptr;
  float bestDistance = 0.f;
  for (const RoadSpot& spot : roadSpots) {
    const float dx = spot.position.x - p.x, dz = spot.position.z - p.z;
    // Squared distance gives the same order without a root. Height is left out, so a fallen car
    // still matches the road beside it; of equally near spots the first wins.
    const float d = dx * dx + dz * dz;
    if (!best || d < bestDistance) {
      best = &spot;
      bestDistance = d;
    }
  }
  return best;
}

void SceneSafetyNet::FixedUpdate() {
  for (Watched& w : watched_) {
    engine::Rigidbody* body = w.body.get();
    if (body && body->gameObject().activeInHierarchy() && IsOutside(body->transform().position())) Rescue(w);
  }
}

void SceneSafetyNet::Rescue(Watched& watched) {
  engine::Rigidbody& body = *watched.body;
  const vec3 from = body.transform().position();
  const RoadSpot* spot = NearestSpot(from);
  if (!spot) {
    engine::Debug::LogError("SceneSafetyNet: " + body.gameObject().name() + " left the scene at " + Text(from) +
                            " and the scene has no road spot to put it on");
    return;
  }
  engine::Debug::Log("SceneSafetyNet: " + body.gameObject().name() + " left the scene at " + Text(from) +
                     "; put back on the road at " + Text(spot->position));
  ++putBacks_;
  const vec3 euler(0.f, spot->yaw, 0.f);
  if (watched.putBack) {
    watched.putBack(spot->position, euler);
    return;
  }
  body.transform().SetPositionAndRotation(spot->position, engine::Quaternion::Euler(euler));
  // Without clearing both, the body would carry its falling speed and spin on from the road spot.
  body.SetVelocity(vec3(0.f));
  body.SetAngularVelocity(vec3(0.f));
}
