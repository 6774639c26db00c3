// Fish on one digit: X-wing (2 lines), swordfish (3), jellyfish (4), and finned X-wings and swordfish.
#include "game/logic/Combinations.h"
#include "game/logic/Step.h"

#include <bit>

namespace logic {

// Tries digits from 1 to 9, rows before columns, and returns the first fish that removes a
// candidate, so the result depends on this order. For each direction it reduces the digit's places
// to one 9-bit mask per line and then tests sets of `size` lines with mask operations.
std::optional<Step> FindFish(const CandidateBoard& board, int size) {
    for (int digit = 1; digit <= 9; ++digit) {
        // Rows as base lines (columns cover) and then the other way round.
        for (int byColumns = 0; byColumns < 2; ++byColumns) {
            // A line is a row and a cross a column, or the reverse with byColumns; everything
            // below works on (line, cross), so one body serves both directions.
            auto cellOf = [byColumns](int line, int cross) {
                return byColumns ? CellAt(cross, line) : CellAt(line, cross);
            };
            std::array<unsigned, 9> crosses{};
            unsigned eligible = 0;
            for (int line = 0; line < 9; ++line) {
                for (int cross = 0; cross < 9; ++cross) {
                    if (board.Has(cellOf(line, cross), digit)) crosses[line] |= 1U << cross;
                }
                const int count = CountBits9(crosses[line]);
                // More than `size` places could never fit under `size` cover lines, and a line
                // with a single place is left out. For a swordfish, lines with two or three places
                // remain.
                if (count >= 2 && count <= size) eligible |= 1U << line;
            }
            if (CountBits9(eligible) < size) continue;
            for (unsigned combo : CombinationsOfNine(size)) {
                if ((combo & ~eligible) != 0) continue;
                unsigned cover = 0;
                for (int line = 0; line < 9; ++line) {
                    if (combo & (1U << line)) cover |= crosses[line];
                }
                // The base lines need the digit once each, in different cross lines, so exactly
                // `size` cross lines are used up by them. Example: rows 1 and 4 with places only
                // in columns 2 and 6 give a cover of two bits, so both columns get their digit
                // from these rows and their other cells lose it.
                if (CountBits9(cover) != size) continue;
                // The technique is the same for every size, so the step alone does not tell an
                // X-wing from a jellyfish.
                Step step{Technique::NakedSingle, {}, {}, {}, {}, MaskOf(digit), {}};
                for (int line = 0; line < 9; ++line) {
                    if (combo & (1U << line)) continue;
                    for (int cross = 0; cross < 9; ++cross) {
                        const int cell = cellOf(line, cross);
                        if ((cover & (1U << cross)) && board.Has(cell, digit))
                            step.eliminations.push_back({cell, digit});
                    }
                }
                // A pattern that removes nothing is no progress, and returning it would hide a
                // useful fish further on.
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
                        // Only real places are listed: a swordfish may have as few as six cells,
                        // not nine.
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

namespace {

// The finned fish with these base and cover lines, when its fins (the base lines' places outside the cover) lie
// in one box and it removes something.
std::optional<Step> FinnedStep(const CandidateBoard& board, int digit, bool byColumns,
                               const std::array<unsigned, 9>& crosses, unsigned base, unsigned cover, int size) {
    auto cellOf = [byColumns](int line, int cross) { return byColumns ? CellAt(cross, line) : CellAt(line, cross); };
    if (CountBits9(cover) != size) return std::nullopt;
    int finBox = -1;
    std::vector<int> fins;
    for (int line = 0; line < 9; ++line) {
        if (!(base & (1U << line))) continue;
        // Each base line needs a corner within the cover; one whose places are all fins is
        // rejected.
        if ((crosses[line] & cover) == 0) return std::nullopt;
        for (int cross = 0; cross < 9; ++cross) {
            if (!(crosses[line] & ~cover & (1U << cross))) continue;
            const int cell = cellOf(line, cross);
            if (finBox >= 0 && BoxOf(cell) != finBox) return std::nullopt;
            finBox = BoxOf(cell);
            fins.push_back(cell);
        }
    }
    // Without fins this is a basic fish, which FindFish handles.
    if (fins.empty()) return std::nullopt;
    Step step{Technique::FinnedXWing, {}, {}, {}, {}, MaskOf(digit), {}};
    // Only cover-line cells in the fins' box, outside the base lines, see every fin.
    for (int cross = 0; cross < 9; ++cross) {
        if (!(cover & (1U << cross))) continue;
        for (int line = 0; line < 9; ++line) {
            const int cell = cellOf(line, cross);
            // Either no fin holds the digit and the base lines fill the cover lines, or a fin does
            // and clears its box; these cells lose it both ways. With base rows 0 and 4, cover
            // columns 1 and 7 and a fin at row 0, column 8, only rows 1 and 2 of column 7 qualify.
            if (!(base & (1U << line)) && BoxOf(cell) == finBox && board.Has(cell, digit))
                step.eliminations.push_back({cell, digit});
        }
    }
    if (step.eliminations.empty()) return std::nullopt;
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
    // The move empties the local list, so it has to follow the insert above.
    step.otherCells = std::move(fins);
    return step;
}

} // namespace

// Chooses base lines as FindFish does, then tries each box that could hold the fins and builds the
// covers that leave none outside it. FinnedStep makes the final check and collects the removals.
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
            unsigned nonEmpty = 0;
            for (int line = 0; line < 9; ++line) {
                // At most `size` places can be covered and at most three more can be fins, since a
                // line crosses a box in three cells.
                if (crosses[line] != 0 && CountBits9(crosses[line]) <= size + 3) nonEmpty |= 1U << line;
            }
            if (CountBits9(nonEmpty) < size) continue;
            for (unsigned base : CombinationsOfNine(size)) {
                if ((base & ~nonEmpty) != 0) continue;
                bool usable = true;
                unsigned all = 0;
                for (int line = 0; line < 9; ++line) {
                    if (!(base & (1U << line))) continue;
                    usable = usable && crosses[line] != 0;
                    all |= crosses[line];
                }
                // A basic fish is not finned; more than size + 3 cross lines leaves no room for one fin box.
                if (!usable || CountBits9(all) <= size || CountBits9(all) > size + 3) continue;
                // The fins lie in one box: base lines of one band and cross lines of one stack. Everything outside
                // that box must be covered; the cover is filled up from the box's own cross lines.
                std::array<unsigned, 3> perBand{};
                for (int line = 0; line < 9; ++line) {
                    // Joins the places of base lines in the same band, because those lines pass
                    // through the same boxes.
                    if (base & (1U << line)) perBand[line / 3] |= crosses[line];
                }
                for (int band = 0; band < 3; ++band) {
                    if (perBand[band] == 0) continue;
                    const unsigned outside = perBand[(band + 1) % 3] | perBand[(band + 2) % 3];
                    for (int stack = 0; stack < 3; ++stack) {
                        const unsigned stackMask = 7U << (3 * stack);
                        if ((perBand[band] & stackMask) == 0) continue;
                        // Example for size 2: row 0 has columns 1, 7 and 8, row 4 has columns 1
                        // and 7. For band 0 and stack 2 this gives columns 1 and 7, nothing is
                        // missing, and column 8 is left as the fin.
                        const unsigned mustCover = outside | (perBand[band] & ~stackMask);
                        const int missing = size - CountBits9(mustCover);
                        // More than `size` lines already have to be covered, so the fins cannot be
                        // confined to this box.
                        if (missing < 0) continue;
                        const unsigned pool = all & stackMask & ~mustCover;
                        // Walks every subset of the pool downwards: 101 gives 101, 100, 001, 000.
                        // Cross lines of the pool that are not chosen become fins.
                        for (unsigned extra = pool;; extra = (extra - 1) & pool) {
                            if (CountBits9(extra) == missing) {
                                const unsigned cover = mustCover | extra;
                                if (auto step = FinnedStep(board, digit, byColumns != 0, crosses, base, cover, size))
                                    return step;
                            }
                            // The test sits after the body because the empty subset must be tried
                            // too; going on from 0 would wrap around and start again at the full
                            // pool.
                            if (extra == 0) break;
                        }
                    }
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace logic
