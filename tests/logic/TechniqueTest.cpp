// Each technique on a small position built by hand: it finds exactly the expected deduction, and no easier
// technique finds anything there (so the grader would name this technique).
#include "game/logic/Step.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace logic;

namespace {

// One cell's narrowing, with row and column counted from 0. The digits are the ones that stay
// possible in the cell, not the ones taken away.
struct Restriction {
    int row = 0;
    int column = 0;
    std::vector<int> digits;
};

// A position: start from an empty board where every cell may hold every digit and narrow some cells.
struct TechniqueCase {
    std::string name;
    Technique technique = Technique::NakedSingle;
    std::vector<Restriction> restrictions;
    // Each case fills one of these two lists and leaves the other empty, since a step here either
    // places a digit or removes candidates. Their order is free because the test sorts both sides.
    std::vector<CellDigit> placements;
    std::vector<CellDigit> eliminations;
};

// Turns a digit list into the bit set the board works with. A repeated digit changes nothing, and
// an empty list gives 0.
DigitMask Mask(const std::vector<int>& digits) {
    DigitMask mask = 0;
    for (int digit : digits)
        mask |= MaskOf(digit);
    return mask;
}

// Every digit but `digit` stays in the cells of `row` at the given columns... and `digit` leaves every other column.
std::vector<Restriction> OnlyInColumns(int row, int digit, const std::vector<int>& columns) {
    std::vector<Restriction> list;
    std::vector<int> others;
    for (int d = 1; d <= 9; ++d) {
        if (d != digit) others.push_back(d);
    }
    // Listed columns get no restriction and so keep all nine digits. For row 0, digit 3 and
    // columns 0 to 2, the list holds six entries, columns 3 to 8, each keeping every digit but 3.
    for (int column = 0; column < 9; ++column) {
        if (std::find(columns.begin(), columns.end(), column) == columns.end()) list.push_back({row, column, others});
    }
    return list;
}

// The digits leave the given cells.
std::vector<Restriction> Without(const std::vector<std::pair<int, int>>& cells, const std::vector<int>& digits) {
    // A restriction names what stays, so the digits to remove are turned into their complement
    // first: removing {1, 2} keeps 3 to 9.
    std::vector<int> kept;
    for (int d = 1; d <= 9; ++d) {
        if (std::find(digits.begin(), digits.end(), d) == digits.end()) kept.push_back(d);
    }
    std::vector<Restriction> list;
    for (const auto& [row, column] : cells)
        list.push_back({row, column, kept});
    return list;
}

// Pairs one row with several columns, in the form Without expects.
std::vector<std::pair<int, int>> RowCells(int row, const std::vector<int>& columns) {
    std::vector<std::pair<int, int>> cells;
    for (int column : columns)
        cells.emplace_back(row, column);
    return cells;
}

// Strings the parts together without merging them. The cases join parts about different rows, so
// no cell is restricted twice.
std::vector<Restriction> Join(std::vector<std::vector<Restriction>> parts) {
    std::vector<Restriction> all;
    for (auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Eliminations of `digits` from the cells at the crossings of `rows` and `columns`.
std::vector<CellDigit> Crossings(const std::vector<int>& rows, const std::vector<int>& columns,
                                 const std::vector<int>& digits) {
    std::vector<CellDigit> list;
    for (int row : rows) {
        for (int column : columns) {
            for (int digit : digits)
                list.push_back({CellAt(row, column), digit});
        }
    }
    return list;
}

// Works on row and column indexes 0 to 8, not on digits: Except({0, 4}) gives 1, 2, 3, 5, 6, 7, 8.
std::vector<int> Except(const std::vector<int>& excluded) {
    std::vector<int> list;
    for (int i = 0; i < 9; ++i) {
        if (std::find(excluded.begin(), excluded.end(), i) == excluded.end()) list.push_back(i);
    }
    return list;
}

// Works on digits, so it ends at 9: DigitsFrom(4) gives 4 to 9, what a hidden triple of 1, 2, 3
// clears from its own cells.
std::vector<int> DigitsFrom(int first) {
    std::vector<int> list;
    for (int d = first; d <= 9; ++d)
        list.push_back(d);
    return list;
}

// Each position must hold its own pattern and nothing simpler, or NoEasierTechniqueApplies fails.
// The jellyfish rows use columns {0,3}, {3,6}, {4,6} and {0,4}: any three of them already span
// four columns, so no swordfish hides inside. The naked quad pairs {1,2}, {2,3}, {3,4}, {1,4} work
// the same way. In the xy_wing, cell (0,0) is 1 or 2, which forces a 3 into (0,4) or (4,0), so
// (4,4), which sees both, loses its 3.
std::vector<TechniqueCase> Cases() {
    return {
        {"naked_single", Technique::NakedSingle, {{4, 4, {6}}}, {{CellAt(4, 4), 6}}, {}},
        {"hidden_single",
         Technique::HiddenSingle,
         Without({{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}, {7}),
         {{CellAt(1, 1), 7}},
         {}},
        {"pointing",
         Technique::Pointing,
         Without({{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}, {3}),
         {},
         Crossings({0}, {3, 4, 5, 6, 7, 8}, {3})},
        {"claiming", Technique::Claiming, OnlyInColumns(0, 3, {0, 1, 2}), {}, Crossings({1, 2}, {0, 1, 2}, {3})},
        {"naked_pair",
         Technique::NakedPair,
         {{0, 0, {1, 2}}, {0, 1, {1, 2}}},
         {},
         Crossings({0}, {2, 3, 4, 5, 6, 7, 8}, {1, 2})},
        {"hidden_pair",
         Technique::HiddenPair,
         Without(RowCells(0, Except({0, 4})), {1, 2}),
         {},
         Crossings({0}, {0, 4}, DigitsFrom(3))},
        {"naked_triple",
         Technique::NakedTriple,
         {{0, 0, {1, 2}}, {0, 3, {2, 3}}, {0, 6, {1, 3}}},
         {},
         Crossings({0}, Except({0, 3, 6}), {1, 2, 3})},
        {"hidden_triple",
         Technique::HiddenTriple,
         Without(RowCells(0, Except({0, 3, 6})), {1, 2, 3}),
         {},
         Crossings({0}, {0, 3, 6}, DigitsFrom(4))},
        {"x_wing",
         Technique::XWing,
         Join({OnlyInColumns(1, 5, {2, 7}), OnlyInColumns(4, 5, {2, 7})}),
         {},
         Crossings(Except({1, 4}), {2, 7}, {5})},
        {"swordfish",
         Technique::Swordfish,
         Join({OnlyInColumns(0, 5, {0, 4}), OnlyInColumns(4, 5, {4, 8}), OnlyInColumns(8, 5, {0, 8})}),
         {},
         Crossings(Except({0, 4, 8}), {0, 4, 8}, {5})},
        {"xy_wing", Technique::XYWing, {{0, 0, {1, 2}}, {0, 4, {1, 3}}, {4, 0, {2, 3}}}, {}, {{CellAt(4, 4), 3}}},
        {"xyz_wing",
         Technique::XYZWing,
         {{0, 0, {1, 2, 3}}, {1, 1, {1, 3}}, {0, 4, {2, 3}}},
         {},
         {{CellAt(0, 1), 3}, {CellAt(0, 2), 3}}},
        {"naked_quad",
         Technique::NakedQuad,
         {{0, 0, {1, 2}}, {0, 2, {2, 3}}, {0, 4, {3, 4}}, {0, 6, {1, 4}}},
         {},
         Crossings({0}, Except({0, 2, 4, 6}), {1, 2, 3, 4})},
        {"hidden_quad",
         Technique::HiddenQuad,
         Without(RowCells(0, Except({0, 2, 4, 6})), {1, 2, 3, 4}),
         {},
         Crossings({0}, {0, 2, 4, 6}, DigitsFrom(5))},
        {"jellyfish",
         Technique::Jellyfish,
         Join({OnlyInColumns(0, 5, {0, 3}), OnlyInColumns(2, 5, {3, 6}), OnlyInColumns(4, 5, {4, 6}),
               OnlyInColumns(6, 5, {0, 4})}),
         {},
         Crossings({1, 3, 5, 7, 8}, {0, 3, 4, 6}, {5})},
    };
}

// Only narrows candidates and never places a digit, so even the naked single is a cell with one
// candidate left. Every call starts from a fresh board, and the tests share no state.
CandidateBoard Build(const TechniqueCase& c) {
    CandidateBoard board;
    for (const Restriction& r : c.restrictions)
        board.Restrict(CellAt(r.row, r.column), Mask(r.digits));
    return board;
}

std::vector<CellDigit> Sorted(std::vector<CellDigit> list) {
    // Orders by cell, then digit, so the comparison ignores the order in which a finder lists its
    // results. Duplicates stay in, so an elimination reported twice still fails the test.
    std::sort(list.begin(), list.end(), [](const CellDigit& a, const CellDigit& b) {
        return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
    });
    return list;
}

// Test names show the case name instead of the bytes of the case.
void PrintTo(const TechniqueCase& c, std::ostream* out) { *out << c.name; }

class TechniqueTest : public testing::TestWithParam<TechniqueCase> {};

TEST_P(TechniqueTest, FindsExactlyTheExpectedDeduction) {
    const TechniqueCase& c = GetParam();
    const auto step = FindStep(Build(c), c.technique);
    // Stops here when nothing was found, because the lines below dereference the step.
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, c.technique);
    EXPECT_EQ(Sorted(step->placements), Sorted(c.placements));
    EXPECT_EQ(Sorted(step->eliminations), Sorted(c.eliminations));
}

TEST_P(TechniqueTest, NoEasierTechniqueApplies) {
    const TechniqueCase& c = GetParam();
    const CandidateBoard board = Build(c);
    for (Technique easier : AllTechniques()) {
        // Leaving at the first technique that is not easier relies on AllTechniques listing them
        // in the order of the enum. For the first one, the loop checks nothing.
        if (easier >= c.technique) break;
        EXPECT_FALSE(FindStep(board, easier).has_value()) << TechniqueName(easier);
    }
}

// With every candidate still open there is no pattern to find, so a result here would mean the
// finder reports a deduction without grounds.
TEST_P(TechniqueTest, FindsNothingOnAnEmptyBoard) {
    EXPECT_FALSE(FindStep(CandidateBoard(), GetParam().technique).has_value());
}

INSTANTIATE_TEST_SUITE_P(Positions, TechniqueTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<TechniqueCase>& info) { return info.param.name; });

// A plain test that runs once, outside the parameterised suite, whose names carry the Positions
// prefix.
TEST(TechniqueTest, EveryTechniqueHasANameThatMapsBack) {
    for (Technique technique : AllTechniques()) {
        EXPECT_EQ(TechniqueFromName(TechniqueName(technique)), technique);
        EXPECT_GT(TechniqueWeight(technique), 0);
    }
}

} // namespace
