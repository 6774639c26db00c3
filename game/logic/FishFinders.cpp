// Fish on one digit: X-wing (2 lines), swordfish (3), jellyfish (4), and finned X-wings and swordfish.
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
                Step step{Technique::NakedSingle, {}, {}, {}, {}, MaskOf(digit), {}};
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

namespace logic {

std::optional<Step> FindFinnedFish(const CandidateBoard& board, int size) {
    for (int digit = 1; digit <= 9; ++digit) {
        for (int byColumns = 0; byColumns < 2; ++byColumns) {
            auto cellOf = [byColumns](int line, int cross) {
                return byColumns ? CellAt(cross, line) : CellAt(line, cross);
            };
            std::array<unsigned, 9> crosses{};
            for (int line = 0; line < 9; ++line) {
                for (int cross = 0; cross < 9; ++cross) {
                    if (board.Has(cellOf(line, cross), digit)) crosses[line] |= 1U << cross;
                }
            }
            for (unsigned base : CombinationsOfNine(size)) {
                bool usable = true;
                unsigned all = 0;
                for (int line = 0; line < 9; ++line) {
                    if (!(base & (1U << line))) continue;
                    usable = usable && crosses[line] != 0;
                    all |= crosses[line];
                }
                // A basic fish is not finned; more than size + 2 cross lines leaves no room for one fin box.
                if (!usable || std::popcount(all) <= size || std::popcount(all) > size + 3) continue;
                for (unsigned cover : CombinationsOfNine(size)) {
                    if ((cover & ~all) != 0) continue;
                    // Fins: the base lines' places outside the cover lines; all in one box.
                    int finBox = -1;
                    bool oneBox = true;
                    bool coversEveryBase = true;
                    std::vector<int> fins;
                    for (int line = 0; line < 9 && oneBox; ++line) {
                        if (!(base & (1U << line))) continue;
                        coversEveryBase = coversEveryBase && (crosses[line] & cover) != 0;
                        for (int cross = 0; cross < 9; ++cross) {
                            if (!(crosses[line] & ~cover & (1U << cross))) continue;
                            const int cell = cellOf(line, cross);
                            if (finBox >= 0 && BoxOf(cell) != finBox) oneBox = false;
                            finBox = BoxOf(cell);
                            fins.push_back(cell);
                        }
                    }
                    if (!oneBox || fins.empty() || !coversEveryBase) continue;
                    Step step{Technique::FinnedXWing, {}, {}, {}, {}, MaskOf(digit), {}};
                    // Only cover-line cells in the fins' box, outside the base lines, see every fin.
                    for (int cross = 0; cross < 9; ++cross) {
                        if (!(cover & (1U << cross))) continue;
                        for (int line = 0; line < 9; ++line) {
                            const int cell = cellOf(line, cross);
                            if (!(base & (1U << line)) && BoxOf(cell) == finBox && board.Has(cell, digit))
                                step.eliminations.push_back({cell, digit});
                        }
                    }
                    if (step.eliminations.empty()) continue;
                    const int baseOffset = byColumns ? 9 : 0;
                    const int coverOffset = byColumns ? 0 : 9;
                    for (int line = 0; line < 9; ++line) {
                        if (base & (1U << line)) step.units.push_back(baseOffset + line);
                    }
                    for (int cross = 0; cross < 9; ++cross) {
                        if (cover & (1U << cross)) step.units.push_back(coverOffset + cross);
                    }
                    for (int line = 0; line < 9; ++line) {
                        for (int cross = 0; cross < 9; ++cross) {
                            if ((base & (1U << line)) && (crosses[line] & cover & (1U << cross)))
                                step.cells.push_back(cellOf(line, cross));
                        }
                    }
                    // The fins come last, after the corners.
                    step.cells.insert(step.cells.end(), fins.begin(), fins.end());
                    step.otherCells = std::move(fins);
                    return step;
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace logic
