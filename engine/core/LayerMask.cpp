/*
 * Keeps one table of 32 layer names and turns names into indices and bit masks.
 */
#include "engine/core/LayerMask.h"

#include <array>

#include "engine/core/Debug.h"

namespace engine {
namespace {
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i) {
    if (Names()[i] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) { return layer >= 0 && layer < 32 ? Names()[layer] : std::string(); }

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (auto name : names) {
    int layer = NameToLayer(name);
    // Layers 0 and 5 give 1 | 32 = 33; unknown names add no bit.
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

bool LayerMask::Define(int layer, std::string name) {
  if (layer < 0 || layer > 31) {
    Debug::LogError("LayerMask: layer index " + std::to_string(layer) + " for \"" + name + "\" is outside 0..31");
    return false;
  }
  // Overwrites any earlier name; if two layers share one, NameToLayer returns the lower index.
  Names()[layer] = std::move(name);
  return true;
}

}  // namespace engine
