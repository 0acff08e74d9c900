#pragma once
// Layer names (0..31) and masks. The engine names the first few layers; the game names
// its own at start-up with Define.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  static constexpr int kEverything = ~0;
  // -1 for a name no layer carries.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  static int GetMask(std::initializer_list<std::string_view> names);
  // Names a layer; returns false (and logs) for an index outside 0..31.
  static bool Define(int layer, std::string name);
  static bool Contains(int mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }
};

}  // namespace engine
