// Fast exact solver: bitmask constraint propagation with backtracking, used to prove uniqueness.
#pragma once

#include "game/logic/Grid.h"
#include "tools/puzzlegen/Random.h"

#include <optional>

namespace puzzlegen {

// The board, the techniques and the grader come from the game's logic library.
using namespace logic;

/// Counts the solutions of a puzzle, stopping once `limit` are found (so 2 answers "more than one").
int CountSolutions(const Grid& puzzle, int limit = 2);

/// The solution when the puzzle has exactly one, otherwise nothing.
std::optional<Grid> SolveUnique(const Grid& puzzle);

/// A random complete grid: the search fills an empty grid trying digits in shuffled order.
Grid RandomSolution(Random& random);

} // namespace puzzlegen
