// Basic fish on one digit: X-wing (2 lines), swordfish (3), jellyfish (4).
#include "game/logic/Combinations.h"
#include "game/logic/Step.h"

#include <bit>

namespace logic {

// Searches digit by digit, with rows as base lines before columns, for `size` lines whose places
// for the digit fall in exactly `size` crossing lines. Each base line then takes one of those
// crossings for itself, so the digit can leave the rest of the crossing lines. The first pattern
// that removes a candidate is returned; one that removes nothing is passed over.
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
                // A line with a single place is a hidden single and a line with none has nothing
                // to offer, so both stay out; more than `size` places could not fit the cover.
                if (count >= 2 && count <= size) eligible |= 1U << line;
            }
            if (std::popcount(eligible) < size) continue;
            for (unsigned combo : CombinationsOfNine(size)) {
                if ((combo & ~eligible) != 0) continue;
                unsigned cover = 0;
                for (int line = 0; line < 9; ++line) {
                    if (combo & (1U << line)) cover |= crosses[line];
                }
                // For size 2, two rows with crosses 0b000010010 cover columns 1 and 4 and pass; if
                // the second were 0b000100010, the cover would be columns 1, 4 and 5 and fail.
                if (std::popcount(cover) != size) continue;
                Step step{Technique::NakedSingle, {}, {}, {}, {}, MaskOf(digit)};
                for (int line = 0; line < 9; ++line) {
                    if (combo & (1U << line)) continue;
                    for (int cross = 0; cross < 9; ++cross) {
                        const int cell = cellOf(line, cross);
                        if ((cover & (1U << cross)) && board.Has(cell, digit))
                            step.eliminations.push_back({cell, digit});
                    }
                }
                if (step.eliminations.empty()) continue;
                // Base lines are rows (units 0-8) and cover lines columns (9-17), or the other way round.
                const int baseOffset = byColumns ? 9 : 0;
                const int coverOffset = byColumns ? 0 : 9;
                for (int line = 0; line < 9; ++line) {
                    if (combo & (1U << line)) step.units.push_back(baseOffset + line);
                }
                for (int cross = 0; cross < 9; ++cross) {
                    if (cover & (1U << cross)) step.units.push_back(coverOffset + cross);
                }
                for (int line = 0; line < 9; ++line) {
                    for (int cross = 0; cross < 9; ++cross) {
                        // Checks the candidate as well as the crossing, because a base line of a
                        // larger fish may use only some of the cover lines.
                        if ((combo & (1U << line)) && (crosses[line] & (1U << cross)))
                            step.cells.push_back(cellOf(line, cross));
                    }
                }
                return step;
            }
        }
    }
    return std::nullopt;
}

} // namespace logic
