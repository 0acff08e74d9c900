/*
 * Gives each new object a serial number and a registry slot, reusing the most recently freed slot
 * first, and releases the slot on destruction.
 */
#include "engine/core/Object.h"

#include "engine/core/Assert.h"

namespace engine {

namespace {
std::uint64_t g_lastSerial = 0;
}

Object::Object() : serial_(++g_lastSerial) {
  HandleRegistry& r = TheHandleRegistry();
  if (!r.free.empty()) {
    index_ = r.free.back();
    r.free.pop_back();
  } else {
    index_ = static_cast<std::uint32_t>(r.slots.size());
    r.slots.emplace_back();
  }
  VANTOR_ASSERT(r.slots[index_].object == nullptr, "a free handle slot holds no object");
  r.slots[index_].object = this;
  generation_ = r.slots[index_].generation;
}

Object::~Object() {
  HandleRegistry& r = TheHandleRegistry();
  HandleSlot& slot = r.slots[index_];
  VANTOR_ASSERT(slot.object == this, "an object's handle slot holds that object until it goes");
  slot.object = nullptr;
  // A Ref holding generation 1 stops matching once the slot moves to 2, even after a new object
  // takes the slot.
  if (++slot.generation == 0) slot.generation = 1;  // 0 means "no target" in a Ref
  r.free.push_back(index_);
}

}  // namespace engine
