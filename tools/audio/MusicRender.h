#pragma once
// Renders a "music" recipe: a tempo, a number of bars, instruments, a chord per bar and
// tracks of steps. A looping piece is rendered twice over and its second pass kept, so
// its reverb, echoes and ringing notes run from its end into its start.
#include "Recipes.h"

namespace synth {

RenderedClip RenderMusic(const ClipRecipe& recipe, Errors& errors);

// The semitones of a chord symbol above its root ("Am7" -> root 9, {0, 3, 7, 10});
// false when it is not a chord this format knows.
bool ParseChord(const std::string& symbol, int& rootClass, std::vector<int>& intervals);

}  // namespace synth
