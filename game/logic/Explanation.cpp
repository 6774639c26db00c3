// Finding the step to explain: a wrong digit first, then the grader's steps from the digits on the board.
#include "game/logic/Explanation.h"

#include "game/logic/Step.h"

#include <algorithm>
#include <optional>

namespace logic {

namespace {

// The easiest step on the board, if the techniques find one.
std::optional<Step> EasiestStep(const CandidateBoard& board) {
    for (Technique technique : AllTechniques()) {
        if (auto step = FindStep(board, technique)) return step;
    }
    return std::nullopt;
}

// Stage one of a step: for a naked single only the box (its row and column would point at the cell);
// otherwise the units the reasoning reads.
std::vector<int> LookUnits(const Step& step) {
    if (step.technique == Technique::NakedSingle) return {BoxUnitOf(step.cells.front())};
    return step.units;
}

// An explanation with nothing in it but its kind.
Explanation OfKind(ExplanationKind kind) {
    Explanation explanation;
    explanation.kind = kind;
    return explanation;
}

// The explanation of a found step, with the notes it removes and the steps taken silently before it.
Explanation FromStep(Step step, std::vector<CellDigit> removals, std::vector<Technique> silent) {
    Explanation explanation;
    explanation.kind = ExplanationKind::Step;
    explanation.technique = step.technique;
    explanation.lookUnits = LookUnits(step);
    explanation.units = std::move(step.units);
    explanation.cells = std::move(step.cells);
    explanation.digits = step.digits;
    explanation.placements = std::move(step.placements);
    explanation.removals = std::move(removals);
    explanation.silentTechniques = std::move(silent);
    return explanation;
}

} // namespace

int FirstWrongCell(const PlayerBoard& board) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int digit = board.digits[cell];
        if (digit != 0 && board.solution[cell] != 0 && digit != board.solution[cell]) return cell;
    }
    return -1;
}

Explanation ExplainNextStep(const PlayerBoard& board) {
    if (const int wrong = FirstWrongCell(board); wrong >= 0) {
        Explanation explanation;
        explanation.kind = ExplanationKind::Mistake;
        explanation.lookUnits = {BoxUnitOf(wrong)};
        explanation.units = {BoxUnitOf(wrong)};
        explanation.cells = {wrong};
        explanation.digits = MaskOf(board.digits[wrong]);
        explanation.placements = {{wrong, board.digits[wrong]}};
        return explanation;
    }
    return ExplainFromCandidates(CandidateBoard::FromPuzzle(board.digits), board);
}

Explanation ExplainFromCandidates(CandidateBoard candidates, const PlayerBoard& board) {
    if (candidates.IsSolved()) return OfKind(ExplanationKind::Solved);
    std::vector<Technique> silent;
    // Each silent step removes at least one candidate, so the loop ends.
    while (!candidates.IsSolved() && !candidates.HasDeadCell()) {
        std::optional<Step> step = EasiestStep(candidates);
        if (!step) break;
        if (!step->placements.empty()) {
            step->placements.resize(1);
            return FromStep(std::move(*step), {}, std::move(silent));
        }
        std::vector<CellDigit> removals;
        for (const CellDigit& elimination : step->eliminations) {
            if (board.notes[elimination.cell] & MaskOf(elimination.digit)) removals.push_back(elimination);
        }
        if (!removals.empty()) return FromStep(std::move(*step), std::move(removals), std::move(silent));
        if (std::find(silent.begin(), silent.end(), step->technique) == silent.end()) silent.push_back(step->technique);
        ApplyStep(candidates, *step);
    }
    return OfKind(ExplanationKind::NoStep);
}

} // namespace logic
