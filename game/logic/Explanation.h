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
    Solved,     ///< every cell holds a digit: nothing to explain
    Mistake,    ///< an entered digit contradicts the solution; the step is to take it out
    WrongNotes, ///< notes that cannot be right: a cell's notes lack its digit, or a note a placed peer rules out
    FillNotes,  ///< the first step of a walk-through: notes the next steps reason with, in cells that have none
    Step,       ///< a logical step: a digit to place or notes to remove
    NoStep,     ///< the known techniques find nothing on this board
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
    /// The notes to remove: only notes the player has (in a walk-through, has once the earlier steps are applied).
    std::vector<CellDigit> removals;
    /// The notes to add: those a walk-through fills in, or the missing digits of wrong notes.
    std::vector<CellDigit> additions;
    /// A second group of pattern cells: a finned fish's fins, or the other colour of a colouring.
    std::vector<int> otherCells;
    /// The candidates each cell of `cells` holds as the step reads them (same order).
    std::vector<DigitMask> cellCandidates;
    /// Earlier deductions that changed no note of the player's (the player had already taken those notes out)
    /// and were taken silently before this one.
    std::vector<Technique> silentTechniques;
    /// In a walk-through, this step's place (1-based) and the number of steps; 0 and 0 otherwise.
    int walkStep = 0;
    int walkSteps = 0;
    /// True when the candidates the step reads differ from those of the board's digits alone (earlier steps
    /// removed some): a single is then told from the notes, not from the digits.
    bool readsNotes = false;
};

/// Explains the next step of `board`: the first step of `ExplainWalk`.
Explanation ExplainNextStep(const PlayerBoard& board);

/// The steps to show, in order. A wrong digit comes first, then wrong notes; otherwise the candidates are
/// computed from the digits alone (the notes are not trusted) and the grader's steps are taken easiest first,
/// up to the first that places a digit or removes one of the player's notes. Steps before it whose removals fall
/// in cells without notes are walked through ("Step 1 of 3"), after a first step that fills the notes of the cells
/// they need; steps whose removals the player's notes already lack are taken silently.
std::vector<Explanation> ExplainWalk(const PlayerBoard& board);

/// Explains the next step from a candidate position instead of the board's digits (the same search, without the
/// wrong-digit and wrong-note checks; for positions built by hand, whose candidates are not those of their digits).
Explanation ExplainFromCandidates(CandidateBoard candidates, const PlayerBoard& board);

/// The same, as the whole walk.
std::vector<Explanation> WalkFromCandidates(CandidateBoard candidates, const PlayerBoard& board);

/// The wrong notes of a board: notes a placed digit in the same row, column or box rules out (to remove), and
/// cells with notes lacking their known solution digit (to add).
struct WrongNotes {
    std::vector<CellDigit> ruledOut;
    std::vector<CellDigit> missing;
};
WrongNotes FindWrongNotes(const PlayerBoard& board);

/// The first cell (reading order) whose digit differs from a known solution digit, or -1.
int FirstWrongCell(const PlayerBoard& board);

} // namespace logic
