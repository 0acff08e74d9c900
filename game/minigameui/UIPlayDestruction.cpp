/*
 * Refreshes the Destruction panel by reading the remaining time, score and requirement afresh at
 * each redraw, so the panel keeps no copy that could go stale.
 */
#include "minigameui/UIPlayDestruction.h"

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "minigameui/SmallGameTexts.h"
#include "minigames/SmallGameControl.h"
#include "minigames/SmallGameFlow.h"

void UIPlayDestruction::LateUpdate() {
  if (engine::Time::frameCount() % 2 == 0) Redraw();
}

void UIPlayDestruction::Redraw() {
  // Each label is optional; a missing one is skipped.
  if (engine::Label* time = labTime.get()) time->SetText(SmallGameTexts::CountdownTime(SmallGameFlow::RemainTime()));
  if (engine::Label* score = labScore.get()) {
    score->SetText(SmallGameTexts::DestructionTotal(SmallGameControl::GetCurrentScore(),
                                                    SmallGameControl::currentSmallGameInfo.requirementCount));
  }
}
