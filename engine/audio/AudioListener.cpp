/*
 * Keeps the enabled listeners in the order they were enabled and chooses among them at every call.
 * The choice is not stored, so a camera that is switched on or off counts from the next
 * CurrentPose. The registered_ flag keeps a listener in the list at most once and lets OnDisable
 * and the destructor both unregister.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {
std::vector<AudioListener*>& Registry() {
  static std::vector<AudioListener*> listeners;
  return listeners;
}

ListenerPose PoseOf(const Transform& t) {
  return {t.position(), t.forward(), t.up()};
}

// The camera on the listener's object that draws, or nullptr.
const Camera* DrawingCamera(const AudioListener& listener) {
  const Camera* camera = listener.GetComponent<Camera>();
  return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}
}  // namespace

void AudioListener::OnEnable() {
  if (registered_) return;
  Registry().push_back(this);
  registered_ = true;
}

void AudioListener::OnDisable() { Unregister(); }
AudioListener::~AudioListener() { Unregister(); }

void AudioListener::Unregister() {
  if (!registered_) return;
  std::erase(Registry(), this);
  registered_ = false;
}

AudioListener* AudioListener::Current() {
  AudioListener* best = nullptr;
  const Camera* bestCamera = nullptr;
  for (AudioListener* l : Registry()) {
    const Camera* camera = DrawingCamera(*l);
    // At equal depth the listener enabled later wins, because of >=. The first drawing camera
    // found replaces a listener without one, whatever its depth.
    if (camera && (!bestCamera || camera->depth >= bestCamera->depth)) {
      best = l;
      bestCamera = camera;
    } else if (!bestCamera) {
      best = l;  // the last enabled, while no listener sits on a drawing camera
    }
  }
  return best;
}

ListenerPose AudioListener::CurrentPose() {
  if (AudioListener* l = Current()) return PoseOf(l->transform());
  if (Camera* main = Camera::main()) return PoseOf(main->transform());
  const Camera* deepest = nullptr;
  for (Camera* c : Camera::allCameras()) {
    if (!c->orthographic) deepest = c;
  }
  return deepest ? PoseOf(deepest->transform()) : ListenerPose{};
}

}  // namespace engine
