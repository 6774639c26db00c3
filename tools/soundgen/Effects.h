// The game's five sound effects, each rendered from a seed into a short stereo one-shot.
#pragma once

#include "tools/soundgen/AudioBuffer.h"

#include <cstdint>

namespace soundgen {

/// "ButtonClick": a soft, round pop for ordinary buttons (about 20 ms); "ButtonClick2" a tone higher,
/// "ButtonClick3" a tone lower.
AudioBuffer ButtonClick(std::uint64_t seed);
AudioBuffer ButtonClick2(std::uint64_t seed);
AudioBuffer ButtonClick3(std::uint64_t seed);
/// "CellClick": a small wooden tick for the board, the number pad and the play controls (about 20 ms), with
/// "CellClick2" and "CellClick3" a tone higher and lower.
AudioBuffer CellClick(std::uint64_t seed);
AudioBuffer CellClick2(std::uint64_t seed);
AudioBuffer CellClick3(std::uint64_t seed);
/// "HintClick": a quick sparkling rise of bell notes (about 1.4 s).
AudioBuffer HintClick(std::uint64_t seed);
/// "GameClear": a short happy fanfare, a rising arpeggio into a bright C major chord (about 3.2 s).
AudioBuffer GameClear(std::uint64_t seed);
/// "IllustUnlock": a magical shimmer, a pentatonic glissando over a glowing chord and a rising breath (about 3.4 s).
AudioBuffer IllustUnlock(std::uint64_t seed);

} // namespace soundgen
