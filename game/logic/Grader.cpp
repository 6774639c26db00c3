// Step loop of the grader.
#include "game/logic/Grader.h"

namespace logic {

// Solves on a candidate board by looping: the first technique that yields a step has it applied
// and counted. A dead cell or no step up to the cap returns early, with solved false but the
// counts so far kept.
Grade GradePuzzle(const Values& puzzle, Technique cap, std::vector<Step>* trace) {
    Grade grade;
    CandidateBoard board = CandidateBoard::FromPuzzle(puzzle);
    while (!board.IsSolved()) {
        if (board.HasDeadCell()) return grade;
        std::optional<Step> step;
        for (Technique technique : AllTechniques()) {
            if (technique > cap) break;
            step = FindStep(board, technique);
            if (step) break;
        }
        if (!step) return grade;
        ApplyStep(board, *step);
        ++grade.uses[static_cast<int>(step->technique)];
        grade.score += TechniqueWeight(step->technique);
        if (step->technique > grade.hardest) grade.hardest = step->technique;
        // The step is moved away here, so this stays the last use of it.
        if (trace != nullptr) trace->push_back(std::move(*step));
    }
    grade.solved = IsValidSolution(board.Digits());
    return grade;
}

} // namespace logic
