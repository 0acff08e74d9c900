/*
 * Forwards the calls of components to their game object, and those of behaviours to World, which
 * keeps the routines and delayed calls. The behaviour passes itself along, so names are looked up
 * per behaviour.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

// gameObject_ is null until the component has joined its object, so these three cannot be used in
// a constructor.
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before World is told, so that World sees the new state.
  enabled_ = enabled;
  World::OnEnabledChanged(*this);
}


void Behaviour::StartCoroutine(std::string name, Coroutine routine) {
  World::StartRoutine(*this, std::move(name), std::move(routine));
}
void Behaviour::StopCoroutine(std::string_view name) { World::StopRoutines(*this, name, false); }
// The flag asks for all of them, since an empty name alone means the routines started without a
// name.
void Behaviour::StopAllCoroutines() { World::StopRoutines(*this, "", true); }
bool Behaviour::IsCoroutineRunning(std::string_view name) const { return World::HasRoutine(*this, name); }

void Behaviour::Invoke(std::string name, float delaySeconds, std::function<void()> call) {
  // Delays become absolute game time: 3 seconds asked for at 12 are due at 15. The 0 is the repeat
  // interval.
  World::AddInvoke(*this, std::move(name), Time::timeAsDouble() + delaySeconds, 0.f, std::move(call));
}
void Behaviour::InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds, std::function<void()> call) {
  World::AddInvoke(*this, std::move(name), Time::timeAsDouble() + delaySeconds, repeatSeconds, std::move(call));
}
void Behaviour::CancelInvoke(std::string_view name) { World::CancelInvokes(*this, name, false); }
void Behaviour::CancelInvoke() { World::CancelInvokes(*this, "", true); }
bool Behaviour::IsInvoking(std::string_view name) const { return World::HasInvoke(*this, name, false); }
bool Behaviour::IsInvoking() const { return World::HasInvoke(*this, "", true); }

}  // namespace engine
