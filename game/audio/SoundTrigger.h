#pragma once
// What the trigger sounds (check points, the sea, box pick-ups) share: whether an entering
// collider belongs to the player's car, and a short hold-off so that the several colliders
// of one car entering one after another are heard as one arrival.
namespace engine {
class Collider;
}

namespace SoundTrigger {
inline constexpr float kHoldOffSeconds = 0.5f;  // a second arrival within this is the same car
// True when the collider's object is on the "PlayerCar" layer.
bool IsPlayerCar(const engine::Collider& other);
// True when now (unscaled seconds) is far enough from the last sound; updates last then.
bool TakeTurn(float& lastSoundTime);
}  // namespace SoundTrigger
