// Basic fish on one digit: X-wing (2 lines), swordfish (3), jellyfish (4).
#include "game/logic/Combinations.h"
#include "game/logic/Step.h"

#include <bit>

namespace logic {

std::optional<Step> FindFish(const CandidateBoard& board, int size) {
    for (int digit = 1; digit <= 9; ++digit) {
        // Rows as base lines (columns cover) and then the other way round.
        for (int byColumns = 0; byColumns < 2; ++byColumns) {
            auto cellOf = [byColumns](int line, int cross) {
                return byColumns ? CellAt(cross, line) : CellAt(line, cross);
            };
            std::array<unsigned, 9> crosses{};
            unsigned eligible = 0;
            for (int line = 0; line < 9; ++line) {
                for (int cross = 0; cross < 9; ++cross) {
                    if (board.Has(cellOf(line, cross), digit)) crosses[line] |= 1U << cross;
                }
                const int count = std::popcount(crosses[line]);
                if (count >= 2 && count <= size) eligible |= 1U << line;
            }
            if (std::popcount(eligible) < size) continue;
            for (unsigned combo : CombinationsOfNine(size)) {
                if ((combo & ~eligible) != 0) continue;
                unsigned cover = 0;
                for (int line = 0; line < 9; ++line) {
                    if (combo & (1U << line)) cover |= crosses[line];
                }
                if (std::popcount(cover) != size) continue;
                Step step;
                for (int line = 0; line < 9; ++line) {
                    if (combo & (1U << line)) continue;
                    for (int cross = 0; cross < 9; ++cross) {
                        const int cell = cellOf(line, cross);
                        if ((cover & (1U << cross)) && board.Has(cell, digit))
                            step.eliminations.push_back({cell, digit});
                    }
                }
                if (!step.eliminations.empty()) return step;
            }
        }
    }
    return std::nullopt;
}

} // namespace logic
