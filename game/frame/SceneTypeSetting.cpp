#include "frame/SceneTypeSetting.h"
// SceneTypeSetting is header-only; this unit keeps the class-per-file layout.
