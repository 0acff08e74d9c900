#pragma once
// One mini-game placed in a driving scene: its record, its entrance on the road and the
// template its course is made from while it is played. The course is made as a child of
// this object at local position and angles zero.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "minigames/SmallGameInfoStruct.h"

class SmallGameEntrance;
class SmallGameEntity;

class SmallGameIndivid : public engine::Behaviour {
 public:
  SmallGameInfoStruct smallGameInfoStruct;
  engine::Ref<SmallGameEntrance> m_entrance;
  engine::Ref<SmallGameEntity> m_entity;  // the course while it is played
  engine::Prefab templateEntity;          // builds the course (its root carries the entity)

  // Shows or hides the entrance, when there is one.
  void setActiveEntrance(bool state);
  // Makes the course from the template when there is none yet, then shows it.
  void InstallEntity();
  // Destroys the course, if any.
  void UninstallEntity();
};
