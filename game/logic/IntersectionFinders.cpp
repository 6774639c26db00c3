// Locked candidates: pointing (box to line) and claiming (line to box).
#include "game/logic/Step.h"

namespace logic {

namespace {

// Removes the digit from every cell of `target` outside `source`; the step when something was removed.
std::optional<Step> Lock(const CandidateBoard& board, Technique technique, int digit, int sourceUnit, int targetUnit) {
    const std::array<int, 9>& source = Units()[sourceUnit];
    const std::array<int, 9>& target = Units()[targetUnit];
    Step step{technique, {}, {}, {}, {}, MaskOf(digit), {}};
    for (int cell : target) {
        bool inSource = false;
        for (int other : source)
            inSource = inSource || other == cell;
        if (!inSource && board.Has(cell, digit)) step.eliminations.push_back({cell, digit});
    }
    if (step.eliminations.empty()) return std::nullopt;
    step.units = {sourceUnit, targetUnit};
    for (int cell : source) {
        if (board.Has(cell, digit)) step.cells.push_back(cell);
    }
    return step;
}

// The single unit (from `kind`: 0 rows, 1 columns, 2 boxes) holding all the digit's places in `unit`, or -1.
int CommonUnit(const CandidateBoard& board, const std::array<int, 9>& unit, int digit, int kind) {
    int common = -1;
    for (int cell : unit) {
        if (!board.Has(cell, digit)) continue;
        const int index = kind == 0 ? RowOf(cell) : kind == 1 ? 9 + ColumnOf(cell) : 18 + BoxOf(cell);
        if (common == -1) {
            common = index;
        } else if (common != index) {
            return -1;
        }
    }
    return common;
}

} // namespace

std::optional<Step> FindPointing(const CandidateBoard& board) {
    for (int box = 18; box < kUnitCount; ++box) {
        for (int digit = 1; digit <= 9; ++digit) {
            for (int kind = 0; kind < 2; ++kind) {
                const int line = CommonUnit(board, Units()[box], digit, kind);
                if (line < 0) continue;
                if (auto step = Lock(board, Technique::Pointing, digit, box, line)) return step;
            }
        }
    }
    return std::nullopt;
}

std::optional<Step> FindClaiming(const CandidateBoard& board) {
    for (int line = 0; line < 18; ++line) {
        for (int digit = 1; digit <= 9; ++digit) {
            const int box = CommonUnit(board, Units()[line], digit, 2);
            if (box < 0) continue;
            if (auto step = Lock(board, Technique::Claiming, digit, line, box)) return step;
        }
    }
    return std::nullopt;
}

} // namespace logic
