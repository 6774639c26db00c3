// Bitmask search: fills forced cells (naked and hidden singles) before each guess, then branches on the empty
// cell with the fewest candidates. The whole state is a few hundred bytes, so a guess simply copies it.
#include "game/logic/ExactSolver.h"

#include <bit>

namespace logic {

namespace {

struct SearchState {
    Values grid{};
    DigitMask rows[9] = {};
    DigitMask columns[9] = {};
    DigitMask boxes[9] = {};
    int filled = 0;

    DigitMask Free(int cell) const {
        return static_cast<DigitMask>(~(rows[RowOf(cell)] | columns[ColumnOf(cell)] | boxes[BoxOf(cell)]) & kAllDigits);
    }
    // Places a digit; false when it clashes with one already placed in the cell's row, column or box.
    bool Place(int cell, int digit) {
        const DigitMask bit = MaskOf(digit);
        if ((rows[RowOf(cell)] | columns[ColumnOf(cell)] | boxes[BoxOf(cell)]) & bit) return false;
        rows[RowOf(cell)] |= bit;
        columns[ColumnOf(cell)] |= bit;
        boxes[BoxOf(cell)] |= bit;
        grid[cell] = digit;
        ++filled;
        return true;
    }
};

class Search {
public:
    Search(int limitIn, Random* randomIn) : limit(limitIn), random(randomIn) {}

    void Run(SearchState state) {
        if (!Propagate(state)) return;
        if (state.filled == kCellCount) {
            if (++found == 1) first = state.grid;
            return;
        }
        int best = -1;
        int bestCount = 10;
        for (int cell = 0; cell < kCellCount && bestCount > 2; ++cell) {
            if (state.grid[cell] != 0) continue;
            const int count = CountBits9(state.Free(cell));
            if (count < bestCount) {
                best = cell;
                bestCount = count;
            }
        }
        int order[9];
        int digits = 0;
        for (DigitMask mask = state.Free(best); mask != 0; mask &= mask - 1)
            order[digits++] = std::countr_zero(mask) + 1;
        if (random != nullptr) {
            for (int i = digits - 1; i > 0; --i)
                std::swap(order[i], order[random->Below(i + 1)]);
        }
        for (int i = 0; i < digits && found < limit; ++i) {
            SearchState guess = state;
            guess.Place(best, order[i]);
            Run(guess);
        }
    }

    int found = 0;
    Values first{};

private:
    // Fills every cell that has one candidate or holds the only place of a digit in a unit, until none is left.
    // False on a contradiction: a cell without candidates, or a digit without a place in some unit.
    bool Propagate(SearchState& state) const {
        bool changed = true;
        while (changed && state.filled < kCellCount) {
            changed = false;
            for (int cell = 0; cell < kCellCount; ++cell) {
                if (state.grid[cell] != 0) continue;
                const DigitMask mask = state.Free(cell);
                if (mask == 0) return false;
                if ((mask & (mask - 1)) == 0) {
                    state.Place(cell, std::countr_zero(mask) + 1);
                    changed = true;
                }
            }
            if (changed) continue;
            for (const auto& unit : Units()) {
                DigitMask once = 0;
                DigitMask twice = 0;
                DigitMask placed = 0;
                for (int cell : unit) {
                    if (state.grid[cell] != 0) {
                        placed |= MaskOf(state.grid[cell]);
                        continue;
                    }
                    const DigitMask mask = state.Free(cell);
                    twice |= once & mask;
                    once |= mask;
                }
                if ((once | placed) != kAllDigits) return false;
                const auto single = static_cast<DigitMask>(once & ~twice);
                if (single == 0) continue;
                for (int cell : unit) {
                    if (state.grid[cell] != 0) continue;
                    const auto mask = static_cast<DigitMask>(state.Free(cell) & single);
                    if (mask == 0) continue;
                    // Two different digits forced into one cell is a contradiction.
                    if ((mask & (mask - 1)) != 0) return false;
                    if (!state.Place(cell, std::countr_zero(mask) + 1)) return false;
                }
                changed = true;
            }
        }
        return true;
    }

    int limit = 2;
    Random* random = nullptr;
};

// The state holding the givens, or nothing when two givens clash or a value is not a digit.
std::optional<SearchState> Load(const Values& puzzle) {
    SearchState state;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int digit = puzzle[cell];
        if (digit == 0) continue;
        if (digit < 1 || digit > 9 || !state.Place(cell, digit)) return std::nullopt;
    }
    return state;
}

} // namespace

int CountSolutions(const Values& puzzle, int limit) {
    const auto state = Load(puzzle);
    if (!state) return 0;
    Search search(limit, nullptr);
    search.Run(*state);
    return search.found;
}

std::optional<Values> SolveUnique(const Values& puzzle) {
    const auto state = Load(puzzle);
    if (!state) return std::nullopt;
    Search search(2, nullptr);
    search.Run(*state);
    if (search.found != 1) return std::nullopt;
    return search.first;
}

Values RandomSolution(Random& random) {
    Search search(1, &random);
    search.Run(SearchState{});
    return search.first;
}

} // namespace logic
