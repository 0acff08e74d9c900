/*
 * Writes the flow's run time to the Trial panel's label, if one is set.
 */
#include "minigameui/UIPlayTrial.h"

#include "engine/ui/Label.h"
#include "minigameui/SmallGameTexts.h"
#include "minigames/SmallGameFlow.h"

void UIPlayTrial::Redraw() {
  if (engine::Label* time = labTime.get()) time->SetText(SmallGameTexts::RunTime(SmallGameFlow::RunTime()));
}
