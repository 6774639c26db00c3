// The human-style grader: solves with named techniques, easiest first, and rates the puzzle.
#pragma once

#include "game/logic/Grid.h"
#include "game/logic/Step.h"
#include "game/logic/Technique.h"

#include <array>
#include <vector>

namespace logic {

/// What solving a puzzle by technique took.
struct Grade {
    /// True when the techniques up to the cap solved every cell (no guessing was needed).
    bool solved = false;
    /// The hardest technique that was used.
    Technique hardest = Technique::FullHouse;
    /// How many steps used each technique, indexed by the technique.
    std::array<int, kTechniqueCount> uses{};
    /// The rating: the sum over all steps of the technique's weight.
    int score = 0;

    /// How many steps used the hardest technique.
    int HardestUses() const { return uses[static_cast<int>(hardest)]; }
};

/// Solves the puzzle with techniques no harder than `cap`, always taking the easiest step available.
/// When `trace` is given, every step is appended to it.
Grade GradePuzzle(const Values& puzzle, Technique cap = kHardestTechnique, std::vector<Step>* trace = nullptr);

} // namespace logic
