/*
 * Keeps one list of the enabled lights, in the order they were enabled. registered_ prevents
 * double entries and makes repeated removal harmless.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
std::vector<Light*>& Registry() {
  static std::vector<Light*> all;
  return all;
}
}  // namespace

const std::vector<Light*>& Light::All() { return Registry(); }

vec3 Light::direction() const { return transform().forward(); }

void Light::OnEnable() {
  if (!registered_) {
    Registry().push_back(this);
    registered_ = true;
  }
}
void Light::OnDisable() { Unregister(); }
// A light destroyed while still enabled would otherwise leave a dangling pointer in the list.
Light::~Light() { Unregister(); }

void Light::Unregister() {
  if (!registered_) return;
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  registered_ = false;
}

}  // namespace engine
