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
    /// A second group of pattern cells: a finned fish's fins (also at the end of `cells`), or the other colour of
    /// a colouring (not in `cells`).
    std::vector<int> otherCells;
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
/// Two strong links of a digit on parallel lines whose near ends share a cross line: cells seeing both far ends
/// lose the digit. Cells: far end, near end, near end, far end.
std::optional<Step> FindSkyscraper(const CandidateBoard& board);
/// A strong link in a row and one in a column with an end of each in one box: cells seeing both other ends lose
/// the digit. Cells as for the skyscraper.
std::optional<Step> FindTwoStringKite(const CandidateBoard& board);
/// A box whose places of a digit lie on one row and one column of it, and a strong link meeting that row (or
/// column) outside the box: the cell where the link's other end meets the box's column (or row) loses the digit.
/// Cells: the box's places, then the link's near and far ends.
std::optional<Step> FindEmptyRectangle(const CandidateBoard& board);
/// Two cells holding the same pair {x,y} that do not see each other, joined by a strong link on x whose ends see
/// one each: y leaves cells seeing both. Cells: pair cell, link end, link end, pair cell.
std::optional<Step> FindWWing(const CandidateBoard& board);
/// Three corners of a rectangle on two boxes hold the same pair; the fourth (last in `cells`) loses the pair.
std::optional<Step> FindUniqueRectangle1(const CandidateBoard& board);
/// Two corners of a side hold the pair; the two across hold the pair plus one same digit, which leaves every
/// cell seeing both. Cells: the pair side, then the other side.
std::optional<Step> FindUniqueRectangle2(const CandidateBoard& board);
/// Every empty cell holds two candidates but one with three: it takes the digit it holds three times in its units.
std::optional<Step> FindBugPlusOne(const CandidateBoard& board);
/// An X-wing (size 2) or swordfish (3) with extra places (fins) in one box: only cover-line cells in that box lose
/// the digit.
std::optional<Step> FindFinnedFish(const CandidateBoard& board, int size);
/// Two colours along a digit's chain of strong links: a colour seeing itself is false; a cell seeing both colours
/// loses the digit. Cells: one colour (the false one when there is one); `otherCells`: the other.
std::optional<Step> FindSimpleColouring(const CandidateBoard& board);
/// A short alternating chain of strong and weak links on one digit: cells seeing both ends lose it. Cells: the
/// chain in order.
std::optional<Step> FindXChain(const CandidateBoard& board);
/// A short chain of bivalue cells, each seeing the next and sharing a digit with it, whose ends both hold x:
/// cells seeing both ends lose x. Cells: the chain in order.
std::optional<Step> FindXYChain(const CandidateBoard& board);

} // namespace logic
