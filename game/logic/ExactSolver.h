// Fast exact solver: bitmask constraint propagation with backtracking, used to prove uniqueness.
#pragma once

#include "game/logic/Grid.h"
#include "game/logic/Random.h"

#include <optional>

namespace logic {

/// Counts the solutions of a puzzle, stopping once `limit` are found (so 2 answers "more than one").
int CountSolutions(const Values& puzzle, int limit = 2);

/// The solution when the puzzle has exactly one, otherwise nothing.
std::optional<Values> SolveUnique(const Values& puzzle);

/// A random complete grid: the search fills an empty grid trying digits in shuffled order.
Values RandomSolution(Random& random);

} // namespace logic
