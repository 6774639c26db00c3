// The next logical step for a board as the player has it, found from its digits, with what to show in two stages.
#pragma once

#include "game/logic/CandidateBoard.h"
#include "game/logic/Grid.h"
#include "game/logic/Technique.h"

#include <array>
#include <vector>

namespace logic {

/// The board as the player has it: every digit shown (givens, hints and entries), the player's notes, and the
/// solution (0 where it is not known).
struct PlayerBoard {
    Values digits{};
    std::array<DigitMask, kCellCount> notes{};
    Values solution{};
};

/// What an explanation is about.
enum class ExplanationKind {
    Solved,  ///< every cell holds a digit: nothing to explain
    Mistake, ///< an entered digit contradicts the solution; the step is to take it out
    Step,    ///< a logical step: a digit to place or notes to remove
    NoStep,  ///< the known techniques find nothing on this board
};

/// The next step, in two stages: where to look (`lookUnits`, free) and the full reveal (the rest).
struct Explanation {
    ExplanationKind kind = ExplanationKind::NoStep;
    Technique technique = Technique::NakedSingle;
    /// Stage one: the units to look at (0-8 rows, 9-17 columns, 18-26 boxes); no cell and no digit given away.
    std::vector<int> lookUnits;
    /// The reveal: the units the reasoning reads, and the cells of the pattern (for a mistake, the wrong cell).
    std::vector<int> units;
    std::vector<int> cells;
    /// The digits of the pattern.
    DigitMask digits = 0;
    /// The digit to enter (at most one), or for a mistake the wrong digit to take out.
    std::vector<CellDigit> placements;
    /// The notes to remove: only notes the player has.
    std::vector<CellDigit> removals;
    /// Earlier deductions that changed no note of the player's and were taken silently before this one.
    std::vector<Technique> silentTechniques;
};

/// Explains the next step of `board`. A wrong digit comes first; otherwise the candidates are computed from
/// the digits alone (the notes are not trusted) and the grader's steps are taken easiest first. A step that
/// removes no note the player has is taken silently; the first step that places a digit or removes one of the
/// player's notes is the explanation.
Explanation ExplainNextStep(const PlayerBoard& board);

/// Explains the next step from a candidate position instead of the board's digits (the same search, without the
/// wrong-digit check; for positions built by hand, whose candidates are not those of their digits).
Explanation ExplainFromCandidates(CandidateBoard candidates, const PlayerBoard& board);

/// The first cell (reading order) whose digit differs from a known solution digit, or -1.
int FirstWrongCell(const PlayerBoard& board);

} // namespace logic
