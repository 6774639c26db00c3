// XY-wing and XYZ-wing: a pivot cell and two bivalue pincers that it sees.
#include "game/logic/Step.h"

#include <bit>

namespace logic {

namespace {

// Looks for a pivot cell and two of its peers that together rule out one digit elsewhere, and
// returns the first such pattern that removes at least one candidate. Both finders only read the
// board: they select cells by comparing candidate masks, collect the removals through
// EliminateSeenByAll, and let Wing attach the pattern only when that list is not empty. A pattern
// that removes nothing is passed over and the search goes on. Digit d is bit d-1 of a mask, so the
// mask 0b100 stands for 3.
int DigitOf(DigitMask single) { return std::countr_zero(single) + 1; }

// Removes `digit` from every empty cell that sees all of `cells` (and is none of them).
Step EliminateSeenByAll(const CandidateBoard& board, int digit, std::initializer_list<int> cells) {
    Step step;
    step.digits = MaskOf(digit);
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (!board.Has(cell, digit)) continue;
        bool seesAll = true;
        for (int other : cells)
            seesAll = seesAll && SeesEachOther(cell, other);
        if (seesAll) step.eliminations.push_back({cell, digit});
    }
    return step;
}

// Records the wing's pattern on its step: pivot then pincers, and the units joining them.
Step Wing(Step step, int pivot, int a, int b) {
    step.cells = {pivot, a, b};
    step.units = {SharedUnit(pivot, a), SharedUnit(pivot, b)};
    return step;
}

} // namespace

std::optional<Step> FindXYWing(const CandidateBoard& board) {
    for (int pivot = 0; pivot < kCellCount; ++pivot) {
        const DigitMask pivotMask = board.Candidates(pivot);
        if (std::popcount(pivotMask) != 2) continue;
        const auto& peers = Peers()[pivot];
        for (int i = 0; i < 20; ++i) {
            const int a = peers[i];
            const DigitMask aMask = board.Candidates(a);
            // A pincer must share exactly one digit with the pivot. For pivot {1,2}, {1,5} passes,
            // while {1,2} shares two and {5,6} none.
            if (std::popcount(aMask) != 2 || std::popcount(static_cast<DigitMask>(aMask & pivotMask)) != 1) continue;
            for (int j = i + 1; j < 20; ++j) {
                const int b = peers[j];
                const DigitMask bMask = board.Candidates(b);
                if (std::popcount(bMask) != 2 || std::popcount(static_cast<DigitMask>(bMask & pivotMask)) != 1)
                    continue;
                // a = {x,z}, b = {y,z}, pivot = {x,y}.
                if ((aMask & pivotMask) == (bMask & pivotMask)) continue;
                // Each pincer has one digit outside the pivot, so this mask has one bit when the
                // two agree and none otherwise: {1,5} and {2,5} give 5, {1,5} and {2,6} give
                // nothing.
                const auto z = static_cast<DigitMask>(aMask & bMask & ~pivotMask);
                if (std::popcount(z) != 1) continue;
                // The pivot takes x or y, which forces z into one pincer, so a target need not see
                // the pivot.
                Step step = EliminateSeenByAll(board, DigitOf(z), {a, b});
                if (!step.eliminations.empty()) return Wing(std::move(step), pivot, a, b);
            }
        }
    }
    return std::nullopt;
}

std::optional<Step> FindXYZWing(const CandidateBoard& board) {
    for (int pivot = 0; pivot < kCellCount; ++pivot) {
        const DigitMask pivotMask = board.Candidates(pivot);
        if (std::popcount(pivotMask) != 3) continue;
        const auto& peers = Peers()[pivot];
        for (int i = 0; i < 20; ++i) {
            const int a = peers[i];
            const DigitMask aMask = board.Candidates(a);
            if (std::popcount(aMask) != 2 || (aMask & ~pivotMask) != 0) continue;
            for (int j = i + 1; j < 20; ++j) {
                const int b = peers[j];
                const DigitMask bMask = board.Candidates(b);
                if (std::popcount(bMask) != 2 || (bMask & ~pivotMask) != 0 || bMask == aMask) continue;
                // Two different pairs taken from the pivot's three digits overlap in exactly one,
                // as DigitOf needs: {1,5} and {2,5} within {1,2,5} give 5.
                const auto z = static_cast<DigitMask>(aMask & bMask);
                // The pivot may itself hold z here, so a target has to see all three cells.
                Step step = EliminateSeenByAll(board, DigitOf(z), {pivot, a, b});
                if (!step.eliminations.empty()) return Wing(std::move(step), pivot, a, b);
            }
        }
    }
    return std::nullopt;
}

} // namespace logic
