// The two looping music tracks: "Main" (title and main screen) and "Ingame" (while solving).
#pragma once

#include "tools/soundgen/Mixer.h"

namespace soundgen {

/// The main-screen lullaby: F major, 3/4 at 84 beats a minute, 32 bars; music box, celesta, bells, warm pad, bass.
Arrangement MainTheme();

/// The in-game track: C major, 4/4 at 60 beats a minute, 16 bars; soft pad, slow celesta, quiet music box.
Arrangement IngameTheme();

/// The pitch classes (0 = C) of the key each theme is written in, for checking the scores.
std::vector<int> MajorScale(int tonic);

} // namespace soundgen
