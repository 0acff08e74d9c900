#pragma once
// The engine's axis-aligned box, shared with the renderer.
#include "engine/math/Bounds.h"
