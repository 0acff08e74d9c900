#pragma once
// Marks the root object of a scene's menus (the object the menu screens hang under).
#include "engine/core/Component.h"

class UIMenuRoot final : public engine::Behaviour {};
