#include "engine/core/Object.h"

namespace engine {

Object::Object() {
  HandleRegistry& r = TheHandleRegistry();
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
  HandleRegistry& r = TheHandleRegistry();
  HandleSlot& slot = r.slots[index_];
  slot.object = nullptr;
  if (++slot.generation == 0) slot.generation = 1;  // 0 means "no target" in a Ref
  r.free.push_back(index_);
}

}  // namespace engine
