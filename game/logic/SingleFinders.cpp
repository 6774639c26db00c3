// Full houses, naked and hidden singles.
#include "game/logic/Step.h"

#include <bit>

namespace logic {

// Finds steps that place one digit, each search returning the first match in its scan order and
// leaving the board unchanged. The first two start from a cell whose candidate mask has a single
// bit and turn that bit into a digit, while the hidden single starts from a digit and counts its
// places in a unit. A returned step carries the placement along with the unit, cell and digit mask
// behind it.
std::optional<Step> FindFullHouse(const CandidateBoard& board) {
    for (int unitIndex = 0; unitIndex < kUnitCount; ++unitIndex) {
        int empty = -1;
        int emptyCount = 0;
        for (int cell : Units()[unitIndex]) {
            if (board.Value(cell) == 0) {
                empty = cell;
                ++emptyCount;
            }
        }
        if (emptyCount != 1) continue;
        const DigitMask mask = board.Candidates(empty);
        if (CountBits9(mask) != 1) continue;
        // The number of trailing zeros is the bit index, one less than the digit: mask 0x010 has
        // four, giving 5.
        return Step{Technique::FullHouse, {{empty, std::countr_zero(mask) + 1}}, {}, {unitIndex}, {empty}, mask, {}};
    }
    return std::nullopt;
}

std::optional<Step> FindNakedSingle(const CandidateBoard& board) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const DigitMask mask = board.Candidates(cell);
        if (board.Value(cell) == 0 && CountBits9(mask) == 1) {
            return Step{Technique::NakedSingle,
                        {{cell, std::countr_zero(mask) + 1}},
                        {},
                        {RowUnitOf(cell), ColumnUnitOf(cell), BoxUnitOf(cell)},
                        {cell},
                        mask,
                        {}};
        }
    }
    return std::nullopt;
}

std::optional<Step> FindHiddenSingle(const CandidateBoard& board) {
    // Boxes first: people scan a box for a missing digit before they scan lines.
    for (int u = 0; u < kUnitCount; ++u) {
        // Maps u 0-8 to the boxes 18-26, then u 9-26 to the rows and columns 0-17.
        const int unitIndex = (u + 18) % kUnitCount;
        const auto& unit = Units()[unitIndex];
        for (int digit = 1; digit <= 9; ++digit) {
            int count = 0;
            int where = -1;
            for (int cell : unit) {
                if (board.Has(cell, digit)) {
                    ++count;
                    where = cell;
                }
            }
            // The cell may still have other candidates; what counts is that the digit has no
            // second place in this unit. A count of 0 is passed over as well.
            if (count == 1)
                return Step{Technique::HiddenSingle, {{where, digit}}, {}, {unitIndex}, {where}, MaskOf(digit), {}};
        }
    }
    return std::nullopt;
}

} // namespace logic
