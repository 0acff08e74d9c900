/*
 * Finds the scene's map picture by searching for its component type.
 */
#include "hud/MapPicture.h"

#include "engine/core/World.h"

MapPicture* MapPicture::Current() { return engine::FindObjectOfType<MapPicture>(true); }
