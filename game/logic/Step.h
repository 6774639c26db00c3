// One deduction of the grader: the technique used and the digits it places or the candidates it removes.
#pragma once

#include "game/logic/CandidateBoard.h"
#include "game/logic/Technique.h"

#include <optional>
#include <vector>

namespace logic {

/// A deduction found on a board; applying it never removes the true digit of a cell.
struct Step {
    Technique technique = Technique::NakedSingle;
    std::vector<CellDigit> placements;
    std::vector<CellDigit> eliminations;
    /// The units the deduction reads (0-8 rows, 9-17 columns, 18-26 boxes): the unit of a single or a subset;
    /// the source then the target of an intersection; the base lines then the cover lines of a fish; for a
    /// wing, the units joining the pivot to each pincer.
    std::vector<int> units;
    /// The cells that make the pattern: the single's cell, the digit's places in the source of an
    /// intersection, the subset's cells, the fish's corners, or the pivot followed by the two pincers.
    std::vector<int> cells;
    /// The digits of the pattern (the placed digit, the locked digit, the subset, the fish's or wing's digit).
    DigitMask digits = 0;
};

/// The first instance of the technique on the board that changes something, if any.
std::optional<Step> FindStep(const CandidateBoard& board, Technique technique);

/// Applies a step's placements and eliminations to the board.
void ApplyStep(CandidateBoard& board, const Step& step);

// One finder per family of techniques; FindStep dispatches to them.
/// The last empty cell of a row, column or box.
std::optional<Step> FindFullHouse(const CandidateBoard& board);
/// A cell with one candidate left.
std::optional<Step> FindNakedSingle(const CandidateBoard& board);
/// A digit with one place left in a row, column or box.
std::optional<Step> FindHiddenSingle(const CandidateBoard& board);
/// A digit confined to one line within a box: removed from the rest of the line.
std::optional<Step> FindPointing(const CandidateBoard& board);
/// A digit confined to one box within a line: removed from the rest of the box.
std::optional<Step> FindClaiming(const CandidateBoard& board);
/// `size` cells of a unit holding only `size` digits: those digits leave the rest of the unit.
std::optional<Step> FindNakedSubset(const CandidateBoard& board, int size);
/// `size` digits of a unit confined to `size` cells: other digits leave those cells.
std::optional<Step> FindHiddenSubset(const CandidateBoard& board, int size);
/// A digit confined to `size` columns in `size` rows (or the reverse): removed from the rest of the cover lines.
std::optional<Step> FindFish(const CandidateBoard& board, int size);
/// Pivot {x,y} with pincers {x,z} and {y,z}: z leaves cells seeing both pincers.
std::optional<Step> FindXYWing(const CandidateBoard& board);
/// Pivot {x,y,z} with pincers {x,z} and {y,z}: z leaves cells seeing all three.
std::optional<Step> FindXYZWing(const CandidateBoard& board);

} // namespace logic
