// Uniqueness techniques: unique rectangles (types 1 and 2) and BUG+1. They rely on the puzzle having exactly
// one solution, which every puzzle of the game has: a pattern that would allow two must be broken.
#include "game/logic/Step.h"

#include <bit>

namespace logic {

namespace {

// Calls `visit(corners)` for every rectangle of four empty cells on two rows, two columns and two boxes, corners
// in reading order; stops at the first step `visit` returns.
template <typename Visit> std::optional<Step> EachRectangle(const CandidateBoard& board, Visit visit) {
    for (int r1 = 0; r1 < 9; ++r1) {
        for (int r2 = r1 + 1; r2 < 9; ++r2) {
            for (int c1 = 0; c1 < 9; ++c1) {
                for (int c2 = c1 + 1; c2 < 9; ++c2) {
                    // Two boxes exactly: the rows share a band or the columns share a stack, not both.
                    const bool sameBand = r1 / 3 == r2 / 3;
                    const bool sameStack = c1 / 3 == c2 / 3;
                    if (sameBand == sameStack) continue;
                    const std::array<int, 4> corners = {CellAt(r1, c1), CellAt(r1, c2), CellAt(r2, c1), CellAt(r2, c2)};
                    bool empty = true;
                    for (int cell : corners)
                        empty = empty && board.Value(cell) == 0;
                    if (!empty) continue;
                    if (auto step = visit(corners)) return step;
                }
            }
        }
    }
    return std::nullopt;
}

std::vector<int> RectangleUnits(const std::array<int, 4>& corners) {
    return {RowUnitOf(corners[0]), RowUnitOf(corners[3]), ColumnUnitOf(corners[0]), ColumnUnitOf(corners[3])};
}

} // namespace

std::optional<Step> FindUniqueRectangle1(const CandidateBoard& board) {
    return EachRectangle(board, [&](const std::array<int, 4>& corners) -> std::optional<Step> {
        // Three corners hold the same pair; the fourth holds it and more: the pair leaves the fourth.
        for (int odd = 0; odd < 4; ++odd) {
            const DigitMask pair = board.Candidates(corners[(odd + 1) % 4]);
            if (CountBits9(pair) != 2) continue;
            bool three = true;
            for (int i = 0; i < 4; ++i) {
                if (i != odd) three = three && board.Candidates(corners[i]) == pair;
            }
            const DigitMask fourth = board.Candidates(corners[odd]);
            if (!three || (fourth & pair) != pair || fourth == pair) continue;
            Step step{Technique::UniqueRectangle1, {}, {}, RectangleUnits(corners), {}, pair, {}};
            for (int digit = 1; digit <= 9; ++digit) {
                if (pair & MaskOf(digit)) step.eliminations.push_back({corners[odd], digit});
            }
            for (int i = 0; i < 4; ++i) {
                if (i != odd) step.cells.push_back(corners[i]);
            }
            step.cells.push_back(corners[odd]);
            return step;
        }
        return std::nullopt;
    });
}

std::optional<Step> FindUniqueRectangle2(const CandidateBoard& board) {
    return EachRectangle(board, [&](const std::array<int, 4>& corners) -> std::optional<Step> {
        // Two corners on one side (a row or a column) hold the pair; the two across hold the pair and the same
        // one extra digit: that digit is in one of them, so it leaves every cell seeing both.
        static constexpr int kSides[4][4] = {{0, 1, 2, 3}, {2, 3, 0, 1}, {0, 2, 1, 3}, {1, 3, 0, 2}};
        for (const auto& side : kSides) {
            const int floorA = corners[side[0]];
            const int floorB = corners[side[1]];
            const int roofA = corners[side[2]];
            const int roofB = corners[side[3]];
            const DigitMask pair = board.Candidates(floorA);
            if (CountBits9(pair) != 2 || board.Candidates(floorB) != pair) continue;
            const DigitMask roof = board.Candidates(roofA);
            if (board.Candidates(roofB) != roof || CountBits9(roof) != 3 || (roof & pair) != pair) continue;
            const int extra = std::countr_zero(static_cast<unsigned>(roof & ~pair)) + 1;
            Step step{Technique::UniqueRectangle2,    {},   {}, RectangleUnits(corners),
                      {floorA, floorB, roofA, roofB}, pair, {}};
            for (int cell = 0; cell < kCellCount; ++cell) {
                if (cell != roofA && cell != roofB && board.Has(cell, extra) && SeesEachOther(cell, roofA) &&
                    SeesEachOther(cell, roofB))
                    step.eliminations.push_back({cell, extra});
            }
            if (!step.eliminations.empty()) return step;
        }
        return std::nullopt;
    });
}

std::optional<Step> FindBugPlusOne(const CandidateBoard& board) {
    // Every empty cell holds two candidates but one, which holds three: without it the board would be a
    // "bivalue universal grave" with two solutions, so that cell takes the digit it holds three times in its units.
    int odd = -1;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (board.Value(cell) != 0) continue;
        const int count = CountBits9(board.Candidates(cell));
        if (count == 2) continue;
        if (count != 3 || odd >= 0) return std::nullopt;
        odd = cell;
    }
    if (odd < 0) return std::nullopt;
    for (int digit = 1; digit <= 9; ++digit) {
        if (!board.Has(odd, digit)) continue;
        // Without `digit` in the odd cell every digit must have zero or two places in every unit.
        bool grave = true;
        for (int unit = 0; unit < kUnitCount && grave; ++unit) {
            for (int other = 1; other <= 9 && grave; ++other) {
                int count = 0;
                for (int cell : Units()[unit])
                    count += board.Has(cell, other) && !(cell == odd && other == digit) ? 1 : 0;
                grave = count == 0 || count == 2;
            }
        }
        if (!grave) continue;
        const int units[3] = {RowUnitOf(odd), ColumnUnitOf(odd), BoxUnitOf(odd)};
        return Step{
            Technique::BugPlusOne, {{odd, digit}}, {}, {units[0], units[1], units[2]}, {odd}, MaskOf(digit), {}};
    }
    return std::nullopt;
}

} // namespace logic
