// XY-wing and XYZ-wing (a pivot cell and two bivalue pincers that it sees) and W-wing (two equal pairs joined
// by a strong link).
#include "game/logic/StrongLinks.h"

#include <bit>

namespace logic {

namespace {

// Searches for patterns that guarantee a digit to at least one of a few cells, so that a cell
// seeing all of them can lose it. Each finder matches candidate masks, then passes the digit and
// those cells to a shared helper that collects the eliminations. The pattern's cells and units are
// filled in only when something is removed; otherwise the search goes on.
int DigitOf(DigitMask single) { return std::countr_zero(single) + 1; }

// Removes `digit` from every empty cell that sees all of `cells` (and is none of them).
Step EliminateSeenByAll(const CandidateBoard& board, int digit, std::initializer_list<int> cells) {
    // Only the digit and the eliminations are set here; the callers test for an empty list and add
    // the cells and units.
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

// Whichever digit the pivot takes, one pincer is left with z. With pivot {1,2}, a {1,3} and b
// {2,3}, a pivot of 1 makes a 3 and a pivot of 2 makes b 3, so cells seeing both a and b lose 3.
std::optional<Step> FindXYWing(const CandidateBoard& board) {
    for (int pivot = 0; pivot < kCellCount; ++pivot) {
        const DigitMask pivotMask = board.Candidates(pivot);
        if (CountBits9(pivotMask) != 2) continue;
        const auto& peers = Peers()[pivot];
        // A cell has twenty peers: eight in its row, eight in its column and four more in its box.
        // Starting j after i tries each pair of pincers once, as their roles are interchangeable.
        for (int i = 0; i < 20; ++i) {
            const int a = peers[i];
            const DigitMask aMask = board.Candidates(a);
            if (CountBits9(aMask) != 2 || CountBits9(static_cast<DigitMask>(aMask & pivotMask)) != 1) continue;
            for (int j = i + 1; j < 20; ++j) {
                const int b = peers[j];
                const DigitMask bMask = board.Candidates(b);
                if (CountBits9(bMask) != 2 || CountBits9(static_cast<DigitMask>(bMask & pivotMask)) != 1) continue;
                // a = {x,z}, b = {y,z}, pivot = {x,y}.
                if ((aMask & pivotMask) == (bMask & pivotMask)) continue;
                const auto z = static_cast<DigitMask>(aMask & bMask & ~pivotMask);
                // Pincers {1,3} and {2,4} around pivot {1,2} share no digit; z is then zero and
                // must not reach DigitOf.
                if (CountBits9(z) != 1) continue;
                Step step = EliminateSeenByAll(board, DigitOf(z), {a, b});
                if (!step.eliminations.empty()) return Wing(std::move(step), pivot, a, b);
            }
        }
    }
    return std::nullopt;
}

// Here the pivot can itself be z, so an eliminated cell has to see the pivot as well as both
// pincers.
std::optional<Step> FindXYZWing(const CandidateBoard& board) {
    for (int pivot = 0; pivot < kCellCount; ++pivot) {
        const DigitMask pivotMask = board.Candidates(pivot);
        if (CountBits9(pivotMask) != 3) continue;
        const auto& peers = Peers()[pivot];
        for (int i = 0; i < 20; ++i) {
            const int a = peers[i];
            const DigitMask aMask = board.Candidates(a);
            if (CountBits9(aMask) != 2 || (aMask & ~pivotMask) != 0) continue;
            for (int j = i + 1; j < 20; ++j) {
                const int b = peers[j];
                const DigitMask bMask = board.Candidates(b);
                if (CountBits9(bMask) != 2 || (bMask & ~pivotMask) != 0 || bMask == aMask) continue;
                // Two different pairs taken from the same three digits share exactly one, so z is
                // a single bit without a further test: {1,3} and {2,3} give 3.
                const auto z = static_cast<DigitMask>(aMask & bMask);
                Step step = EliminateSeenByAll(board, DigitOf(z), {pivot, a, b});
                if (!step.eliminations.empty()) return Wing(std::move(step), pivot, a, b);
            }
        }
    }
    return std::nullopt;
}

} // namespace logic

namespace logic {

// If both pair cells were x, both ends of the link would lose x, although one of them must hold
// it. So at least one pair cell is y.
std::optional<Step> FindWWing(const CandidateBoard& board) {
    std::array<std::vector<StrongLink>, 10> linksOf;
    bool found = false;
    // This first pass looks only for two equal pairs that do not see each other, so the link lists
    // of the nine digits are not built when no such pairs exist.
    for (int a = 0; a < kCellCount && !found; ++a) {
        if (CountBits9(board.Candidates(a)) != 2) continue;
        for (int b = a + 1; b < kCellCount && !found; ++b)
            found = board.Candidates(b) == board.Candidates(a) && !SeesEachOther(a, b);
    }
    if (!found) return std::nullopt;
    for (int digit = 1; digit <= 9; ++digit)
        linksOf[digit] = StrongLinksOf(board, digit);
    for (int a = 0; a < kCellCount; ++a) {
        const DigitMask pair = board.Candidates(a);
        if (CountBits9(pair) != 2) continue;
        for (int b = a + 1; b < kCellCount; ++b) {
            if (board.Candidates(b) != pair || SeesEachOther(a, b)) continue;
            // One digit of the pair (x) joined by a strong link whose ends see a and b: the other (y) leaves
            // every cell seeing both.
            for (int x = 1; x <= 9; ++x) {
                if (!(pair & MaskOf(x))) continue;
                const int y = DigitOf(static_cast<DigitMask>(pair & ~MaskOf(x)));
                for (const StrongLink& link : linksOf[x]) {
                    // The link is tried both ways round, since either end may be the one that a
                    // sees.
                    for (int end = 0; end < 2; ++end) {
                        const int nearA = link.cells[end];
                        const int nearB = link.cells[1 - end];
                        // The chain needs four different cells, so a link ending on a pair cell is
                        // skipped.
                        if (nearA == a || nearA == b || nearB == a || nearB == b) continue;
                        if (!SeesEachOther(nearA, a) || !SeesEachOther(nearB, b)) continue;
                        Step step = EliminateSeenByAll(board, y, {a, b});
                        if (step.eliminations.empty()) continue;
                        // The helper recorded only y, but the pattern consists of both digits.
                        step.digits = pair;
                        step.cells = {a, nearA, nearB, b};
                        step.units = {SharedUnit(a, nearA), link.unit, SharedUnit(nearB, b)};
                        return step;
                    }
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace logic
