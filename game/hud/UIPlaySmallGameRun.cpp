/*
 * Mirrors the current mini-game onto three labels, read anew every frame. LateUpdate decides
 * whether the panel is on, and only then does Show run, choosing the clock and the count by the
 * game's type. No values are kept between frames: a label's own text tells whether it has to be
 * set again.
 */
#include "hud/UIPlaySmallGameRun.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "minigames/SmallGameControl.h"
#include "minigames/SmallGameFlow.h"
#include "minigames/TrialPlayerPathPionts.h"

namespace {
void SetText(engine::Ref<engine::Label>& label, const std::string& text) {
  if (engine::Label* l = label.get(); l && l->text() != text) l->SetText(text);
}
}  // namespace

std::string UIPlaySmallGameRun::FormatClock(float seconds) {
  // Counting in whole tenths keeps the minutes, seconds and tenths consistent with each other.
  // 75.38 seconds gives 753 tenths, which reads "1:15.3"; the rest is cut off, not rounded, and
  // negative times show as zero.
  const int tenths = std::max(0, static_cast<int>(seconds * 10.f));
  char text[24];
  std::snprintf(text, sizeof text, "%d:%02d.%d", tenths / 600, (tenths / 10) % 60, tenths % 10);
  return text;
}

void UIPlaySmallGameRun::LateUpdate() {
  const bool on = SmallGameFlow::Phase() != SmallGamePhase::Free && SmallGameControl::GetCurrentSmallGameInfo();
  if (engine::GameObject* card = panel.get(); card && card->activeSelf() != on) card->SetActive(on);
  if (on) Show();
}

void UIPlaySmallGameRun::Show() {
  // The pointer is used unchecked, so Show may only be called once LateUpdate has found a current
  // game.
  const SmallGameInfoStruct& info = *SmallGameControl::GetCurrentSmallGameInfo();
  SetText(labName, info.smallGameName);
  switch (info.smallGameType) {
    case SmallGameType::Destruction:
      SetText(labTime, "TIME LEFT " + FormatClock(SmallGameFlow::RemainTime()));
      SetText(labCount, "SCORE " + std::to_string(SmallGameControl::GetCurrentScore()));
      break;
    case SmallGameType::Trial: {
      const TrialPlayerPathPionts* path = SmallGameControl::GetCurrentTrialPlayerPathPionts();
      // Without a path the total reads 0 and the label is still written.
      const int total = path ? path->pathPointCount : 0;
      SetText(labTime, "TIME " + FormatClock(SmallGameFlow::RunTime()));
      SetText(labCount, "CHECKPOINT " + std::to_string(SmallGameControl::currentPathPiont) + "/" + std::to_string(total));
      break;
    }
    case SmallGameType::SafeDriving:
      SetText(labTime, "TIME " + FormatClock(SmallGameFlow::RunTime()));
      SetText(labCount, "HITS LEFT " + std::to_string(SmallGameControl::GetRemainToHitTimes()));
      break;
  }
}
