/*
 * Holds the part of duplicate handling that does not depend on the controller's type, outside the
 * templates.
 */
#include "frame/Singleton.h"

#include "engine/core/Debug.h"

namespace singleton_detail {

void RejectDuplicate(engine::Behaviour& newcomer, const std::string& registeredName) {
  engine::Debug::LogWarning("one instance already created :" + registeredName + " destroy this new one!");
  engine::Destroy(&newcomer.gameObject());
}

}  // namespace singleton_detail
