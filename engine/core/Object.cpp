#include "engine/core/Object.h"

namespace engine {
namespace {
struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};
struct Registry {
  std::vector<Slot> slots;
  std::vector<std::uint32_t> free;
};
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}
}  // namespace

Object::Object() {
  Registry& r = TheRegistry();
  if (!r.free.empty()) {
    index_ = r.free.back();
    r.free.pop_back();
  } else {
    index_ = static_cast<std::uint32_t>(r.slots.size());
    r.slots.emplace_back();
  }
  r.slots[index_].object = this;
  generation_ = r.slots[index_].generation;
}

Object::~Object() {
  Registry& r = TheRegistry();
  Slot& slot = r.slots[index_];
  slot.object = nullptr;
  if (++slot.generation == 0) slot.generation = 1;  // 0 means "no target" in a Ref
  r.free.push_back(index_);
}

Object* ResolveHandle(std::uint32_t index, std::uint32_t generation) {
  const Registry& r = TheRegistry();
  if (index >= r.slots.size()) return nullptr;
  const Slot& slot = r.slots[index];
  return slot.generation == generation ? slot.object : nullptr;
}

}  // namespace engine
