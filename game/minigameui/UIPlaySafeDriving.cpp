/*
 * Draws the SafeDriving clock and hit count from the current flow and control state, skipping a
 * label that is not set.
 */
#include "minigameui/UIPlaySafeDriving.h"

#include <string>

#include "engine/ui/Label.h"
#include "minigameui/SmallGameTexts.h"
#include "minigames/SmallGameControl.h"
#include "minigames/SmallGameFlow.h"

void UIPlaySafeDriving::Redraw() {
  if (engine::Label* time = labTime.get()) time->SetText(SmallGameTexts::RunTime(SmallGameFlow::RunTime()));
  const int left = SmallGameControl::GetRemainToHitTimes();
  // One colour serves both labels, so number and caption change together: 4 left is white, 3 is
  // red.
  const engine::vec4& color = HitsLeftColor(left);
  if (engine::Label* hits = labHitsLeft.get()) {
    hits->SetText(std::to_string(left));
    hits->SetColor(color);
  }
  if (engine::Label* caption = labHitsCaption.get()) caption->SetColor(color);
}
