/*
 * Makes a mini-game's course on demand, destroys it again and switches the road entrance. The
 * course reference doubles as the state: while it is live, another install only shows the same
 * course, and once it is cleared the next install builds a fresh one.
 */
#include "minigames/SmallGameIndivid.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "minigames/SmallGameEntity.h"
#include "minigames/SmallGameEntrance.h"

void SmallGameIndivid::setActiveEntrance(bool state) {
  if (SmallGameEntrance* entrance = m_entrance.get()) entrance->gameObject().SetActive(state);
}

void SmallGameIndivid::InstallEntity() {
  if (!m_entity) {
    if (!templateEntity.build) {
      engine::Debug::LogError("SmallGameIndivid: " + smallGameInfoStruct.smallGameName +
                              " has no course template; it is played without a course");
      return;
    }
    engine::GameObject* course = engine::Instantiate(templateEntity, transform().position(), transform().rotation(),
                                                     &transform());
    if (!course) return;
    // Instantiate was given this object's world pose; zeroing the local pose afterwards puts the
    // course root exactly on this object.
    course->transform().SetLocalPosition(engine::vec3(0.f));
    course->transform().SetLocalEulerAngles(engine::vec3(0.f));
    m_entity = engine::Ref<SmallGameEntity>(course->GetComponent<SmallGameEntity>());
    if (!m_entity) {
      engine::Debug::LogError("SmallGameIndivid: the course of " + smallGameInfoStruct.smallGameName +
                              " has no SmallGameEntity on its root; it is removed");
      engine::Destroy(course);
      return;
    }
  }
  m_entity->setActiveEntity(true);
}

void SmallGameIndivid::UninstallEntity() {
  SmallGameEntity* entity = m_entity.get();
  // Cleared before the destroy, so nothing that follows can reach the dying course through this
  // reference.
  m_entity.reset();
  if (entity) engine::Destroy(&entity->gameObject());
}
