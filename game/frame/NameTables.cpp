/*
 * Answers each layer accessor by looking its name up in the engine's table, defining the game's
 * layers if the name is not found, so callers need no set-up call.
 */
#include "frame/NameTables.h"

#include "engine/core/LayerMask.h"

using engine::LayerMask;

// Layer indexes of the game; 0..7 are the engine's own.
void LayerManage::DefineLayers() {
  LayerMask::Define(8, "GUI");
  LayerMask::Define(9, "Ground");
  LayerMask::Define(10, "PlayerCar");
  LayerMask::Define(11, "AICar");
  LayerMask::Define(12, "Wall");
  LayerMask::Define(13, "SmallObject");
  LayerMask::Define(14, "Box");
  LayerMask::Define(15, "Tree");
}

namespace {
int Lookup(const char* name) {
  int layer = LayerMask::NameToLayer(name);
  // A negative index means the name is unknown. With nothing defined yet, GUI() gets here, defines
  // layers 8 to 15, looks again and returns 8.
  if (layer < 0) {
    LayerManage::DefineLayers();
    layer = LayerMask::NameToLayer(name);
  }
  return layer;
}
}  // namespace

int LayerManage::GUI() { return Lookup("GUI"); }
int LayerManage::Ground() { return Lookup("Ground"); }
int LayerManage::PlayerCar() { return Lookup("PlayerCar"); }
int LayerManage::AICar() { return Lookup("AICar"); }
int LayerManage::Wall() { return Lookup("Wall"); }
int LayerManage::SmallObject() { return Lookup("SmallObject"); }
int LayerManage::Box() { return Lookup("Box"); }
int LayerManage::Tree() { return Lookup("Tree"); }
