/*
 * Gives courses without their own setup a setActiveEntity that does nothing.
 */
#include "minigames/SmallGameEntity.h"

void SmallGameEntity::setActiveEntity(bool) {}
