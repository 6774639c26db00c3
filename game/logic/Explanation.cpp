// Finding the steps to explain: a wrong digit first, then wrong notes, then the grader's steps from the digits on
// the board, walked through when the player's notes do not show what they remove.
#include "game/logic/Explanation.h"

#include "game/logic/Step.h"

#include <algorithm>
#include <optional>

namespace logic {

namespace {

// The easiest step on the board, if the techniques find one. BUG+1 reads every cell's candidates, so it is taken
// first only when the player's notes, where there are any, are those candidates; otherwise only when nothing
// else is found.
std::optional<Step> EasiestStep(const CandidateBoard& board, const PlayerBoard& player) {
    bool skippedBug = false;
    for (Technique technique : AllTechniques()) {
        if (technique == Technique::BugPlusOne) {
            bool same = true;
            for (int cell = 0; cell < kCellCount && same; ++cell)
                same =
                    player.notes[cell] == 0 || board.Value(cell) != 0 || player.notes[cell] == board.Candidates(cell);
            skippedBug = !same;
            if (!same) continue;
        }
        if (auto step = FindStep(board, technique)) return step;
    }
    if (skippedBug) return FindStep(board, Technique::BugPlusOne);
    return std::nullopt;
}

// Stage one of a step: for a naked single only the box (its row and column would point at the cell);
// otherwise the units the reasoning reads.
std::vector<int> LookUnits(const Step& step) {
    if (step.technique == Technique::NakedSingle) return {BoxUnitOf(step.cells.front())};
    if (step.units.empty()) return {BoxUnitOf(step.cells.front())};
    return step.units;
}

// An explanation with nothing in it but its kind.
Explanation OfKind(ExplanationKind kind) {
    Explanation explanation;
    explanation.kind = kind;
    return explanation;
}

// True when the single's reasoning needs candidates that the digits alone still allow: a naked single whose cell
// sees more than one free digit, or a hidden single whose digit has other places by the digits alone.
bool SingleReadsNotes(const Step& step, const Values& digits) {
    if (step.placements.empty()) return false;
    const CellDigit& placed = step.placements.front();
    if (step.technique == Technique::NakedSingle || step.technique == Technique::BugPlusOne)
        return FreeDigits(digits, placed.cell) != MaskOf(placed.digit);
    if (step.technique == Technique::HiddenSingle) {
        for (int cell : Units()[step.units.front()]) {
            if (cell != placed.cell && digits[cell] == 0 && (FreeDigits(digits, cell) & MaskOf(placed.digit)))
                return true;
        }
    }
    return false;
}

// The explanation of a found step, with the notes it removes.
Explanation FromStep(Step step, const CandidateBoard& candidates, std::vector<CellDigit> removals,
                     const Values& digits) {
    Explanation explanation;
    explanation.kind = ExplanationKind::Step;
    explanation.technique = step.technique;
    explanation.lookUnits = LookUnits(step);
    explanation.readsNotes = SingleReadsNotes(step, digits);
    explanation.units = std::move(step.units);
    explanation.cells = std::move(step.cells);
    explanation.otherCells = std::move(step.otherCells);
    for (int cell : explanation.cells)
        explanation.cellCandidates.push_back(candidates.Candidates(cell));
    explanation.digits = step.digits;
    explanation.placements = std::move(step.placements);
    if (explanation.placements.size() > 1) explanation.placements.resize(1);
    explanation.removals = std::move(removals);
    return explanation;
}

// The removals of a step that fall on notes the player has.
std::vector<CellDigit> ShownRemovals(const Step& step, const std::array<DigitMask, kCellCount>& notes) {
    std::vector<CellDigit> removals;
    for (const CellDigit& elimination : step.eliminations) {
        if (notes[elimination.cell] & MaskOf(elimination.digit)) removals.push_back(elimination);
    }
    return removals;
}

// True when one of the step's removals falls in an empty cell without notes: the player cannot see it.
bool NeedsNotes(const Step& step, const PlayerBoard& board) {
    for (const CellDigit& elimination : step.eliminations) {
        if (board.digits[elimination.cell] == 0 && board.notes[elimination.cell] == 0) return true;
    }
    return false;
}

// Every cell a step reads or changes.
void AddCellsOf(const Step& step, std::vector<int>& cells) {
    auto add = [&cells](int cell) {
        if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
    };
    for (int cell : step.cells)
        add(cell);
    for (int cell : step.otherCells)
        add(cell);
    for (const CellDigit& elimination : step.eliminations)
        add(elimination.cell);
    for (const CellDigit& placement : step.placements)
        add(placement.cell);
}

} // namespace

int FirstWrongCell(const PlayerBoard& board) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int digit = board.digits[cell];
        if (digit != 0 && board.solution[cell] != 0 && digit != board.solution[cell]) return cell;
    }
    return -1;
}

WrongNotes FindWrongNotes(const PlayerBoard& board) {
    WrongNotes wrong;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const DigitMask notes = board.notes[cell];
        if (board.digits[cell] != 0 || notes == 0) continue;
        const DigitMask ruledOut = static_cast<DigitMask>(notes & ~FreeDigits(board.digits, cell));
        for (int digit = 1; digit <= 9; ++digit) {
            if (ruledOut & MaskOf(digit)) wrong.ruledOut.push_back({cell, digit});
        }
        const int truth = board.solution[cell];
        if (truth != 0 && !(notes & MaskOf(truth))) wrong.missing.push_back({cell, truth});
    }
    return wrong;
}

Explanation ExplainNextStep(const PlayerBoard& board) { return ExplainWalk(board).front(); }

std::vector<Explanation> ExplainWalk(const PlayerBoard& board) {
    if (const int wrong = FirstWrongCell(board); wrong >= 0) {
        Explanation explanation;
        explanation.kind = ExplanationKind::Mistake;
        explanation.lookUnits = {BoxUnitOf(wrong)};
        explanation.units = {BoxUnitOf(wrong)};
        explanation.cells = {wrong};
        explanation.digits = MaskOf(board.digits[wrong]);
        explanation.placements = {{wrong, board.digits[wrong]}};
        return {explanation};
    }
    if (WrongNotes notes = FindWrongNotes(board); !notes.ruledOut.empty() || !notes.missing.empty()) {
        Explanation explanation;
        explanation.kind = ExplanationKind::WrongNotes;
        for (const auto* list : {&notes.ruledOut, &notes.missing}) {
            for (const CellDigit& note : *list) {
                if (std::find(explanation.cells.begin(), explanation.cells.end(), note.cell) == explanation.cells.end())
                    explanation.cells.push_back(note.cell);
            }
        }
        std::sort(explanation.cells.begin(), explanation.cells.end());
        explanation.lookUnits = {BoxUnitOf(explanation.cells.front())};
        explanation.units = explanation.lookUnits;
        explanation.removals = std::move(notes.ruledOut);
        explanation.additions = std::move(notes.missing);
        return {explanation};
    }
    std::vector<Explanation> walk = WalkFromCandidates(CandidateBoard::FromPuzzle(board.digits), board);
    if (walk.front().kind != ExplanationKind::NoStep) return walk;
    // Stuck from the digits alone: an earlier step's pattern may be gone while its removals stay in the notes
    // (none of them wrong by now), so the notes narrow the candidates and the search runs again.
    CandidateBoard narrowed = CandidateBoard::FromPuzzle(board.digits);
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (board.digits[cell] == 0 && board.notes[cell] != 0) narrowed.Restrict(cell, board.notes[cell]);
    }
    return WalkFromCandidates(narrowed, board);
}

Explanation ExplainFromCandidates(CandidateBoard candidates, const PlayerBoard& board) {
    return WalkFromCandidates(std::move(candidates), board).front();
}

std::vector<Explanation> WalkFromCandidates(CandidateBoard candidates, const PlayerBoard& board) {
    if (candidates.IsSolved()) return {OfKind(ExplanationKind::Solved)};
    const CandidateBoard start = candidates;
    std::vector<Technique> silent;
    // The steps before the one shown whose removals the player cannot see, with the position each reads.
    std::vector<std::pair<Step, CandidateBoard>> hidden;
    std::optional<std::pair<Step, CandidateBoard>> last;
    // Each step removes at least one candidate or places a digit, so the loop ends.
    while (!candidates.IsSolved() && !candidates.HasDeadCell()) {
        std::optional<Step> step = EasiestStep(candidates, board);
        if (!step) break;
        if (!step->placements.empty() || !ShownRemovals(*step, board.notes).empty()) {
            last.emplace(std::move(*step), candidates);
            break;
        }
        if (NeedsNotes(*step, board)) {
            hidden.emplace_back(*step, candidates);
        } else if (std::find(silent.begin(), silent.end(), step->technique) == silent.end()) {
            silent.push_back(step->technique);
        }
        ApplyStep(candidates, *step);
    }
    if (!last) return {OfKind(ExplanationKind::NoStep)};
    std::vector<Explanation> walk;
    if (!hidden.empty()) {
        // Fill the notes of every cell the walk reads or changes that has none, with its candidates from the
        // digits; the steps then remove on those notes.
        std::vector<int> involved;
        for (const auto& [step, position] : hidden)
            AddCellsOf(step, involved);
        AddCellsOf(last->first, involved);
        // BUG+1 reads every empty cell: all of them need their notes.
        const bool global = last->first.technique == Technique::BugPlusOne ||
                            std::any_of(hidden.begin(), hidden.end(), [](const auto& entry) {
                                return entry.first.technique == Technique::BugPlusOne;
                            });
        if (global) {
            for (int cell = 0; cell < kCellCount; ++cell) {
                if (board.digits[cell] == 0 && std::find(involved.begin(), involved.end(), cell) == involved.end())
                    involved.push_back(cell);
            }
        }
        std::sort(involved.begin(), involved.end());
        Explanation fill = OfKind(ExplanationKind::FillNotes);
        for (int cell : involved) {
            if (board.digits[cell] != 0 || board.notes[cell] != 0) continue;
            fill.cells.push_back(cell);
            for (int digit = 1; digit <= 9; ++digit) {
                if (start.Has(cell, digit)) fill.additions.push_back({cell, digit});
            }
        }
        std::array<DigitMask, kCellCount> notes = board.notes;
        for (const CellDigit& note : fill.additions)
            notes[note.cell] |= MaskOf(note.digit);
        if (!fill.cells.empty()) {
            fill.lookUnits = {BoxUnitOf(fill.cells.front())};
            walk.push_back(std::move(fill));
        }
        for (auto& [step, position] : hidden) {
            std::vector<CellDigit> removals = ShownRemovals(step, notes);
            for (const CellDigit& removal : removals)
                notes[removal.cell] &= static_cast<DigitMask>(~MaskOf(removal.digit));
            walk.push_back(FromStep(std::move(step), position, std::move(removals), board.digits));
        }
        std::vector<CellDigit> removals = ShownRemovals(last->first, notes);
        walk.push_back(FromStep(std::move(last->first), last->second, std::move(removals), board.digits));
    } else {
        std::vector<CellDigit> removals = ShownRemovals(last->first, board.notes);
        walk.push_back(FromStep(std::move(last->first), last->second, std::move(removals), board.digits));
    }
    walk.back().silentTechniques = std::move(silent);
    if (walk.size() > 1) {
        for (std::size_t i = 0; i < walk.size(); ++i) {
            walk[i].walkStep = static_cast<int>(i) + 1;
            walk[i].walkSteps = static_cast<int>(walk.size());
        }
    }
    return walk;
}

} // namespace logic
