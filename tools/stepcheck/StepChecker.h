// An independent check of solving steps: each step must agree with the solution, and each removal or placement
// must follow from the step's own units and cells alone (a small search over them finds no counter-example).
// It shares only the grid geometry with the finders, never their code.
#pragma once

#include "game/logic/Grid.h"
#include "game/logic/Step.h"

#include <array>
#include <string>
#include <vector>

namespace stepcheck {

/// The checker's own position: digits and candidates, kept apart from the grader's board.
struct Position {
    logic::Values digits{};
    std::array<logic::DigitMask, logic::kCellCount> candidates{};

    /// The position of a puzzle's givens: candidates from the digits alone.
    static Position Of(const logic::Values& digits);
    /// Places the step's digits and removes its candidates.
    void Apply(const logic::Step& step);
};

/// What the check of one step found.
struct Verdict {
    bool valid = true;
    std::string reason;
};

/// Checks one step on a position, knowing the puzzle's givens (uniqueness steps may not lean on a given) and its
/// solution.
Verdict CheckStep(const Position& position, const logic::Step& step, const logic::Values& givens,
                  const logic::Values& solution);

/// Steps checked and found invalid, by technique, and the first faults found.
struct Tally {
    std::array<long, logic::kTechniqueCount> checked{};
    std::array<long, logic::kTechniqueCount> invalid{};
    std::vector<std::string> faults;

    /// Adds another tally's counts.
    void Add(const Tally& other);
    /// Every invalid step.
    long Invalid() const;
    /// Checked and invalid per technique, one technique a line.
    std::string Report() const;
};

/// Checks every step the grader takes on the puzzle, in order, into `tally`.
void CheckGraderPath(const logic::Values& puzzle, const logic::Values& solution, Tally& tally);

/// Follows Explain from the puzzle's start, as a player doing what it says (without notes, so that steps are
/// walked through), checking every step it shows, into `tally`.
void CheckExplainPath(const logic::Values& puzzle, const logic::Values& solution, Tally& tally);

} // namespace stepcheck
