// One puzzle: the 81 entries of a stage (given digit, blank with its solution, or blank with none) and their parsing.
#pragma once

#include <array>
#include <cassert>
#include <optional>
#include <string_view>

#include "game/board/CellIndex.h"
#include "game/board/Outcome.h"
#include "game/logic/Difficulty.h"

namespace board {

// The difficulties and their stored `gamelevel` numbers are the logic library's.
using logic::Difficulty;
using logic::DifficultyFromLevel;
using logic::DifficultyName;

/// The entries of one puzzle, row-major. A positive entry d is a given d; -d is a blank whose solution is d;
/// 0 is a blank with no known solution.
struct Puzzle {
    /// The 81 parsed entries, each in -9..9.
    std::array<int, kCellCount> boardValue{};

    /// True when cell `cellNum` is a given.
    bool IsGiven(int cellNum) const {
        assert(IsCellIndex(cellNum));
        return boardValue[cellNum] > 0;
    }
    /// The cell's solution digit, or 0 when the puzzle does not know it.
    int SolutionOf(int cellNum) const {
        assert(IsCellIndex(cellNum));
        return boardValue[cellNum] < 0 ? -boardValue[cellNum] : boardValue[cellNum];
    }
};

/// Parses a `problem` attribute: comma-separated integers, at least 81; only the first 81 are read.
/// Each entry may have white space around it and a leading sign, and must lie in -9..9.
Outcome<Puzzle> ParseProblem(std::string_view problem);

} // namespace board
