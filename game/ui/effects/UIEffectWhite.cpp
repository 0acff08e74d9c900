/*
 * Replaces the hide step by switching the whole object off.
 */
#include "ui/effects/UIEffectWhite.h"

#include "engine/core/GameObject.h"

void UIEffectWhite::HelpShowBack() { gameObject().SetActive(false); }
