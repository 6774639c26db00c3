// Making one puzzle of a difficulty from a seed: a random solution dug out symmetrically.
#pragma once

#include "game/logic/Grader.h"
#include "game/logic/Grid.h"
#include "tools/puzzlegen/Bands.h"

#include <cstdint>
#include <optional>

namespace puzzlegen {

// The board, the techniques and the grader come from the game's logic library.
using namespace logic;

/// A puzzle with its solution and grade.
struct GeneratedPuzzle {
    Grid puzzle{};
    Grid solution{};
    Grade grade;
};

/// One attempt at a puzzle of the difficulty; nothing when this seed's attempt missed the band.
/// The same seed always gives the same result.
std::optional<GeneratedPuzzle> GenerateCandidate(std::uint64_t seed, Difficulty difficulty);

/// A minimal (no given can be removed) puzzle with a unique solution and no symmetry, whatever its grade.
GeneratedPuzzle GenerateMinimal(std::uint64_t seed);

} // namespace puzzlegen
