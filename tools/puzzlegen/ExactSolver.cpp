// Bitmask search: always branches on the empty cell with the fewest candidates.
#include "tools/puzzlegen/ExactSolver.h"

#include <bit>

namespace puzzlegen {

namespace {

// Holds the state of one search and is used once: Load, then Run(0), then `found` and `first` are
// read. The row, column and box masks always hold exactly the digits placed in `grid`.
class Search {
public:
    Search(int limitIn, Random* randomIn) : limit(limitIn), random(randomIn) {}

    // Loads the givens; false when two givens already clash.
    bool Load(const Grid& puzzle) {
        for (int cell = 0; cell < kCellCount; ++cell) {
            const int digit = puzzle[cell];
            if (digit == 0) {
                empties[emptyCount++] = cell;
                continue;
            }
            // The range test must come before MaskOf, which maps digit d to bit d - 1 and has no
            // bit for other values.
            if (digit < 1 || digit > 9) return false;
            const DigitMask bit = MaskOf(digit);
            if ((rows[RowOf(cell)] | columns[ColumnOf(cell)] | boxes[BoxOf(cell)]) & bit) return false;
            Set(cell, bit);
            grid[cell] = digit;
        }
        return true;
    }

    // On entry, empties[0..depth) are the cells already filled and the rest are still open. Masks,
    // grid and cell order are back as they were when the call returns.
    void Run(int depth) {
        if (depth == emptyCount) {
            if (++found == 1) first = grid;
            return;
        }
        // Pick the most constrained remaining cell and move it to position `depth`.
        int best = depth;
        // Ten is above the largest possible count of nine, so the first cell examined always
        // replaces it.
        int bestCount = 10;
        DigitMask bestMask = 0;
        for (int i = depth; i < emptyCount; ++i) {
            const int cell = empties[i];
            const DigitMask mask = Free(cell);
            const int count = std::popcount(mask);
            if (count < bestCount) {
                best = i;
                bestCount = count;
                bestMask = mask;
                // Zero is a dead end and one is a forced move, so scanning further would not pay.
                if (count <= 1) break;
            }
        }
        if (bestCount == 0) return;
        std::swap(empties[depth], empties[best]);
        const int cell = empties[depth];
        int order[9];
        int digits = 0;
        // Takes the lowest set bit each time, then clears it: a mask of binary 10010 yields digits
        // 2 and 5.
        for (DigitMask mask = bestMask; mask != 0; mask &= mask - 1)
            order[digits++] = std::countr_zero(mask) + 1;
        if (random != nullptr) {
            for (int i = digits - 1; i > 0; --i)
                std::swap(order[i], order[random->Below(i + 1)]);
        }
        // Testing `found` here ends the remaining branches at every level once the limit is
        // reached.
        for (int i = 0; i < digits && found < limit; ++i) {
            const DigitMask bit = MaskOf(order[i]);
            Set(cell, bit);
            grid[cell] = order[i];
            Run(depth + 1);
            // Clearing is exact because the digit was free in all three units before Set.
            Clear(cell, bit);
            grid[cell] = 0;
        }
        std::swap(empties[depth], empties[best]);
    }

    int found = 0;
    Grid first{};

private:
    DigitMask Free(int cell) const {
        // The complement is computed as an int and sets the high bits, so kAllDigits trims it to
        // the nine digit bits.
        return static_cast<DigitMask>(~(rows[RowOf(cell)] | columns[ColumnOf(cell)] | boxes[BoxOf(cell)]) & kAllDigits);
    }
    void Set(int cell, DigitMask bit) {
        rows[RowOf(cell)] |= bit;
        columns[ColumnOf(cell)] |= bit;
        boxes[BoxOf(cell)] |= bit;
    }
    void Clear(int cell, DigitMask bit) {
        rows[RowOf(cell)] &= static_cast<DigitMask>(~bit);
        columns[ColumnOf(cell)] &= static_cast<DigitMask>(~bit);
        boxes[BoxOf(cell)] &= static_cast<DigitMask>(~bit);
    }

    int limit = 2;
    Random* random = nullptr;
    Grid grid{};
    DigitMask rows[9] = {};
    DigitMask columns[9] = {};
    DigitMask boxes[9] = {};
    int empties[kCellCount] = {};
    int emptyCount = 0;
};

} // namespace

// Clashing or out-of-range givens count as no solution.
int CountSolutions(const Grid& puzzle, int limit) {
    Search search(limit, nullptr);
    if (!search.Load(puzzle)) return 0;
    search.Run(0);
    return search.found;
}

// The search must go on to a second solution, because stopping at the first would not prove
// uniqueness.
std::optional<Grid> SolveUnique(const Grid& puzzle) {
    Search search(2, nullptr);
    if (!search.Load(puzzle)) return std::nullopt;
    search.Run(0);
    if (search.found != 1) return std::nullopt;
    return search.first;
}

// An empty grid has no clashes and can be completed, so Load's result is not needed and `first` is
// always filled.
Grid RandomSolution(Random& random) {
    Search search(1, &random);
    search.Load(Grid{});
    search.Run(0);
    return search.first;
}

} // namespace puzzlegen
