/*
 * Switches the burst's own object off through SpecialEffectControl when HelpShowBack is called.
 */
#include "ui/effects/UIEffectMoneyShow.h"

#include "engine/core/GameObject.h"
#include "ui/effects/transitions/TransitionControl.h"

void UIEffectMoneyShow::HelpShowBack() { SpecialEffectControl::SetActive(&gameObject(), false); }
