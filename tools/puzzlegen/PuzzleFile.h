// Reading and writing the puzzle file: <data> with <easy>, <normal>, <hard>, each a list of <sudoku_problem>.
#pragma once

#include "game/logic/Bands.h"
#include "game/logic/Grid.h"
#include "tools/puzzlegen/PuzzleSet.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace puzzlegen {

// The board, the techniques and the grader come from the game's logic library.
using namespace logic;

/// One stage as stored: the givens and the solution digits of every cell.
struct StoredPuzzle {
    Values puzzle{};
    Values solution{};
};

/// The `problem` attribute of a stage: 81 comma-separated entries, a given as itself, a blank as minus its digit.
std::string EncodeProblem(const Values& puzzle, const Values& solution);

/// The entries of a `problem` attribute, or a reason why it is not a valid list of 81 non-zero digits.
struct DecodedProblem {
    std::optional<StoredPuzzle> stored;
    std::string error;
};
/// Decodes a `problem` attribute; every entry must be an integer from -9 to 9 other than 0.
DecodedProblem DecodeProblem(const std::string& problem);

/// The whole file as XML text, stage 1 of each difficulty first.
std::string PuzzleFileText(const PuzzleSet& set);
/// Writes the file; false when it could not be written.
bool WritePuzzleFile(const std::string& path, const PuzzleSet& set);

/// The stages of a file, indexed by difficulty; a stage that failed to decode is missing from the list.
std::optional<std::array<std::vector<StoredPuzzle>, 3>> ReadPuzzleFile(const std::string& path);

} // namespace puzzlegen
