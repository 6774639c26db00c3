// Fuzz target: pasted text read as the player's own puzzle, then checked and graded as the game does; and the same
// bytes as a stored free-play puzzle (a damaged record).
#include "game/freeplay/OwnPuzzle.h"
#include "game/freeplay/StoredPuzzle.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto givens = freeplay::ParsePastedPuzzle(text)) {
        freeplay::OwnPuzzle puzzle;
        if (freeplay::CheckOwnPuzzle(*givens, puzzle) == freeplay::OwnProblem::None) {
            // A sound puzzle stores and reads back as the same puzzle.
            auto stored = freeplay::ParseStoredPuzzle(freeplay::StoredPuzzleText(puzzle.givens, puzzle.solution));
            if (!stored.Ok() || freeplay::GivensOf(stored.Value()) != puzzle.givens) __builtin_trap();
        }
        if (freeplay::PuzzleLine(*givens).size() != 81) __builtin_trap();
    }
    (void)freeplay::ParseStoredPuzzle(text);
    return 0;
}
