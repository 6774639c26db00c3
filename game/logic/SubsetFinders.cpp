// Naked and hidden subsets (pairs, triples, quads) inside one row, column or box.
#include "game/logic/Combinations.h"
#include "game/logic/Step.h"

#include <bit>

namespace logic {

// Both finders go through the units in index order and try nine-bit combinations of the wanted
// size, dropping one as soon as it contains an ineligible member. In the naked search the bits are
// positions in the unit and their union collects digits; in the hidden search the bits are digits
// and their union collects positions. The first match that removes a candidate is returned.
std::optional<Step> FindNakedSubset(const CandidateBoard& board, int size) {
    for (int unitIndex = 0; unitIndex < kUnitCount; ++unitIndex) {
        const auto& unit = Units()[unitIndex];
        unsigned eligible = 0;
        for (int i = 0; i < 9; ++i) {
            const int count = CountBits9(board.Candidates(unit[i]));
            if (board.Value(unit[i]) == 0 && count >= 2 && count <= size) eligible |= 1U << i;
        }
        if (CountBits9(eligible) < size) continue;
        for (unsigned combo : CombinationsOfNine(size)) {
            if ((combo & ~eligible) != 0) continue;
            DigitMask digits = 0;
            for (int i = 0; i < 9; ++i) {
                if (combo & (1U << i)) digits |= board.Candidates(unit[i]);
            }
            // With size 2, cells {1,4} and {1,4} give the union {1,4} and pass, while {1,4} and
            // {4,7} give three digits and fail.
            if (CountBits9(digits) != size) continue;
            Step step{Technique::NakedSingle, {}, {}, {}, {}, digits, {}};
            for (int i = 0; i < 9; ++i) {
                if (combo & (1U << i)) continue;
                for (int digit = 1; digit <= 9; ++digit) {
                    if ((digits & MaskOf(digit)) && board.Has(unit[i], digit))
                        step.eliminations.push_back({unit[i], digit});
                }
            }
            // A subset whose digits are already gone from the other cells is passed over, so the
            // search goes on instead of returning a step that changes nothing.
            if (step.eliminations.empty()) continue;
            step.units = {unitIndex};
            for (int i = 0; i < 9; ++i) {
                if (combo & (1U << i)) step.cells.push_back(unit[i]);
            }
            return step;
        }
    }
    return std::nullopt;
}

// Builds a position mask for each digit, then looks for digits whose masks together cover just as
// many positions as there are digits. Those cells must hold these digits, so their other
// candidates go.
std::optional<Step> FindHiddenSubset(const CandidateBoard& board, int size) {
    for (int unitIndex = 0; unitIndex < kUnitCount; ++unitIndex) {
        const auto& unit = Units()[unitIndex];
        std::array<unsigned, 10> places{};
        unsigned eligible = 0;
        for (int digit = 1; digit <= 9; ++digit) {
            for (int i = 0; i < 9; ++i) {
                if (board.Has(unit[i], digit)) places[digit] |= 1U << i;
            }
            const int count = CountBits9(places[digit]);
            // Bit digit - 1 matches MaskOf, which lets a combination serve directly as a digit
            // mask below.
            if (count >= 2 && count <= size) eligible |= 1U << (digit - 1);
        }
        if (CountBits9(eligible) < size) continue;
        for (unsigned combo : CombinationsOfNine(size)) {
            if ((combo & ~eligible) != 0) continue;
            unsigned cells = 0;
            for (int digit = 1; digit <= 9; ++digit) {
                if (combo & MaskOf(digit)) cells |= places[digit];
            }
            // For size 2, digits 3 and 8 that both have places 0 and 5 give 0b100001, two bits,
            // and pass.
            if (CountBits9(cells) != size) continue;
            Step step{Technique::NakedSingle, {}, {}, {}, {}, static_cast<DigitMask>(combo), {}};
            for (int i = 0; i < 9; ++i) {
                if (!(cells & (1U << i))) continue;
                for (int digit = 1; digit <= 9; ++digit) {
                    if (!(combo & MaskOf(digit)) && board.Has(unit[i], digit))
                        step.eliminations.push_back({unit[i], digit});
                }
            }
            if (step.eliminations.empty()) continue;
            step.units = {unitIndex};
            for (int i = 0; i < 9; ++i) {
                if (cells & (1U << i)) step.cells.push_back(unit[i]);
            }
            return step;
        }
    }
    return std::nullopt;
}

} // namespace logic
