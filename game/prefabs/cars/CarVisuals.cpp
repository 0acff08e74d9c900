/*
 * Keeps one shared builder callback and runs it on a car root, doing nothing while none is set.
 */
#include "prefabs/cars/CarVisuals.h"

namespace {
CarVisuals::Builder& Slot() {
  // Constructed on first use, so a builder can be set even during static initialisation.
  static CarVisuals::Builder builder;
  return builder;
}
}  // namespace

void CarVisuals::SetBuilder(Builder builder) { Slot() = std::move(builder); }
const CarVisuals::Builder& CarVisuals::GetBuilder() { return Slot(); }
void CarVisuals::Dress(engine::GameObject& carRoot, int carModelId) {
  if (const auto& b = Slot()) b(carRoot, carModelId);
}
