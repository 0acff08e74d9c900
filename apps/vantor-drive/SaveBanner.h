#pragma once
// A banner along the top of the window while the game's progress is not being saved (the
// save is read-only or could not be made): the player sees it, not only the log. It
// survives scene loads and stays for the whole run.
#include <string>

namespace vantor_app {

class SaveBanner {
 public:
  // Shows the banner when SaveDatabase says progress is not saved, else watches for the
  // save to stop taking writes during the run and shows it then.
  static void ShowIfNotSaving();
  // The banner's text ("" when none is shown).
  static std::string Text();
};

}  // namespace vantor_app
