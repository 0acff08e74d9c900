/*
 * Turns key presses into steps of SmallGameFlow, chosen by the phase found at the start of the
 * frame. A step that does not fit comes back as false with its reason, which is logged once at the
 * end.
 */
#include "minigames/SmallGameKeys.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "minigames/SmallGameCarTrigger.h"
#include "minigames/SmallGameFlow.h"

using engine::Input;
using engine::KeyCode;

void SmallGameKeys::Trailer() {
  if (SmallGameCarTrigger* car = engine::FindObjectOfType<SmallGameCarTrigger>()) car->UseTrailer();
}

void SmallGameKeys::Update() {
  std::string error;
  bool ok = true;
  switch (SmallGameFlow::Phase()) {
    case SmallGamePhase::Free:
      if (!Input::GetKeyDown(KeyCode::Return)) return;
      if (SmallGameIndivid* prompted = SmallGameFlow::PromptedSmallGame()) ok = SmallGameFlow::Enter(*prompted, error);
      break;
    case SmallGamePhase::StartScreen:
      if (Input::GetKeyDown(KeyCode::Return)) ok = SmallGameFlow::Begin(error);
      break;
    case SmallGamePhase::Running:
      if (Input::GetKeyDown(KeyCode::T)) Trailer();
      break;
    case SmallGamePhase::Ended:
      if (Input::GetKeyDown(KeyCode::R)) ok = SmallGameFlow::Retry(error);
      if (Input::GetKeyDown(KeyCode::Return)) ok = SmallGameFlow::Leave(error);
      break;
  }
  // The phase is read again because the switch may have changed it: once Return has left an ended
  // run the phase is Free, and Q must not leave twice. A refused step skips Q too, which keeps its
  // reason for the log.
  if (ok && SmallGameFlow::Phase() != SmallGamePhase::Free && Input::GetKeyDown(KeyCode::Q)) {
    ok = SmallGameFlow::Leave(error);
  }
  if (!ok) engine::Debug::LogWarning("SmallGameKeys: " + error);
}
