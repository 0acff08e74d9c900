#pragma once
// The engine's axis-aligned box, shared with physics.
#include "engine/math/Bounds.h"
