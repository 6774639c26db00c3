// Shared helpers of the logic tests: shipped puzzles with solutions, positions along the grader's path, and
// carrying an explanation out on a player's board the way the game does.
#pragma once

#include "game/logic/Explanation.h"
#include "game/logic/Grader.h"
#include "game/logic/Step.h"
#include "tools/puzzlegen/PuzzleFile.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace logictest {

using namespace logic;

/// The shipped puzzles with their solutions, Easy then Normal then Hard.
inline const std::vector<puzzlegen::StoredPuzzle>& ShippedPuzzles() {
    static const std::vector<puzzlegen::StoredPuzzle> all = [] {
        std::vector<puzzlegen::StoredPuzzle> list;
        if (auto stages = puzzlegen::ReadPuzzleFile(SUDOKU_PUZZLE_FILE)) {
            for (const auto& level : *stages)
                list.insert(list.end(), level.begin(), level.end());
        }
        return list;
    }();
    return all;
}

/// "r1c3=4 r2c5-7": placements then removals, as the grader tool prints them.
inline std::string Effect(const std::vector<CellDigit>& placements, const std::vector<CellDigit>& removals) {
    std::string text;
    auto add = [&text](const CellDigit& cd, char sign) {
        if (!text.empty()) text += ' ';
        text += "r" + std::to_string(RowOf(cd.cell) + 1) + "c" + std::to_string(ColumnOf(cd.cell) + 1) + sign +
                std::to_string(cd.digit);
    };
    for (const CellDigit& p : placements)
        add(p, '=');
    for (const CellDigit& r : removals)
        add(r, '-');
    return text;
}

/// A position on the grader's path through a puzzle, as a player with complete notes would have it.
struct PathPosition {
    PlayerBoard board;
    Step step;
};

/// The position just before the grader first uses `technique` on `puzzle`: the digits placed so far and
/// notes holding exactly the grader's candidates.
inline std::optional<PathPosition> BeforeFirstUse(const Values& puzzle, Technique technique) {
    std::vector<Step> trace;
    if (!GradePuzzle(puzzle, kHardestTechnique, &trace).solved) return std::nullopt;
    CandidateBoard solved = CandidateBoard::FromPuzzle(puzzle);
    for (const Step& step : trace)
        ApplyStep(solved, step);
    CandidateBoard board = CandidateBoard::FromPuzzle(puzzle);
    for (const Step& step : trace) {
        if (step.technique == technique) {
            PathPosition position{{board.Digits(), {}, solved.Digits()}, step};
            for (int cell = 0; cell < kCellCount; ++cell)
                position.board.notes[cell] = board.Candidates(cell);
            return position;
        }
        ApplyStep(board, step);
    }
    return std::nullopt;
}

/// Carries an explanation out as the game's Apply does: a placement enters the digit (the cell's notes go,
/// and the digit's notes leave its peers); a removal hides the notes; notes to add are shown; a mistake takes
/// the wrong digit out.
inline void Carry(PlayerBoard& board, const Explanation& explanation) {
    if (explanation.kind == ExplanationKind::Mistake) {
        board.digits[explanation.placements.at(0).cell] = 0;
        return;
    }
    for (const CellDigit& a : explanation.additions)
        board.notes[a.cell] |= MaskOf(a.digit);
    for (const CellDigit& p : explanation.placements) {
        board.digits[p.cell] = p.digit;
        board.notes[p.cell] = 0;
        for (int peer : Peers()[p.cell])
            board.notes[peer] &= static_cast<DigitMask>(~MaskOf(p.digit));
    }
    for (const CellDigit& r : explanation.removals)
        board.notes[r.cell] &= static_cast<DigitMask>(~MaskOf(r.digit));
}

/// Checks that an explanation is true to the solution and touches only what it may: wrong notes are notes the
/// digits rule out (to remove) or a missing true digit (to add); filled notes go into empty cells without notes
/// and hold the true digit; a step places one true digit or removes notes the player has, none of them true.
inline void ExpectSound(const PlayerBoard& board, const Explanation& e) {
    if (e.kind == ExplanationKind::WrongNotes) {
        ASSERT_FALSE(e.removals.empty() && e.additions.empty());
        for (const CellDigit& r : e.removals) {
            EXPECT_TRUE(board.notes[r.cell] & MaskOf(r.digit));
            EXPECT_FALSE(FreeDigits(board.digits, r.cell) & MaskOf(r.digit)) << "a note the digits allow";
        }
        for (const CellDigit& a : e.additions) {
            EXPECT_EQ(board.solution[a.cell], a.digit);
            EXPECT_FALSE(board.notes[a.cell] & MaskOf(a.digit));
        }
        return;
    }
    if (e.kind == ExplanationKind::FillNotes) {
        ASSERT_FALSE(e.additions.empty());
        ASSERT_GT(e.walkSteps, 1) << "notes are filled only to walk through the steps after";
        for (const CellDigit& a : e.additions) {
            EXPECT_EQ(board.digits[a.cell], 0);
            EXPECT_EQ(board.notes[a.cell], 0);
            EXPECT_TRUE(FreeDigits(board.digits, a.cell) & MaskOf(a.digit));
        }
        for (int cell : e.cells) {
            bool hasTruth = false;
            for (const CellDigit& a : e.additions)
                hasTruth = hasTruth || (a.cell == cell && a.digit == board.solution[cell]);
            EXPECT_TRUE(hasTruth) << "filled notes lack the true digit";
        }
        return;
    }
    ASSERT_EQ(e.kind, ExplanationKind::Step);
    ASSERT_EQ(e.placements.size() + (e.removals.empty() ? 0 : 1), 1U) << "a step places one digit or removes notes";
    for (const CellDigit& p : e.placements) {
        EXPECT_EQ(board.digits[p.cell], 0);
        EXPECT_EQ(board.solution[p.cell], p.digit);
    }
    for (const CellDigit& r : e.removals) {
        EXPECT_NE(board.solution[r.cell], r.digit) << "removes the true digit";
        EXPECT_TRUE(board.notes[r.cell] & MaskOf(r.digit)) << "removes a note the player does not have";
    }
    EXPECT_FALSE(e.lookUnits.empty());
}

} // namespace logictest
