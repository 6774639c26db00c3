// Helpers of the in-game driver tests: node paths, the shipped puzzles, and reading a dump.
#pragma once

#include "DriverSession.h"

#include "game/board/PuzzleBook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ingame_driver {

using testing_support::DriverSession;

inline std::string Cell(int cellNum) { return "Canvas/Board/Cell" + std::to_string(cellNum); }
inline std::string Pad(int digit) { return "Canvas/NumberPad/Number" + std::to_string(digit); }

/// The puzzle of a stage as the game ships it.
inline board::Puzzle ShippedPuzzle(int level, int stage) {
    auto book = board::PuzzleBook::FromFile(INGAME_PUZZLES);
    EXPECT_TRUE(book.Ok()) << (book.Ok() ? "" : book.Reason());
    // Level comes first and both count from zero, while the --stage argument counts from one:
    // Stage(0, 0) is --stage 1 --level 0.
    auto puzzle = book.Value().Stage(level, stage);
    EXPECT_TRUE(puzzle.Ok());
    return puzzle.Value();
}

// Gives an empty string for a node whose text is not a string, and also, after a recorded failure,
// for a missing node.
inline std::string Text(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* node = DriverSession::FindNode(dump, path);
    EXPECT_NE(node, nullptr) << path;
    return node && (*node)["text"].is_string() ? (*node)["text"].get<std::string>() : "";
}

inline double Alpha(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* node = DriverSession::FindNode(dump, path);
    EXPECT_NE(node, nullptr) << path;
    // -1 lies outside the alpha range, so comparisons with a real alpha fail as well.
    return node ? (*node)["alpha"].get<double>() : -1;
}

inline bool Active(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* node = DriverSession::FindNode(dump, path);
    EXPECT_NE(node, nullptr) << path;
    return node && (*node)["active"].get<bool>();
}

// Strings come back bare and other values as JSON text, so a stored number 1 compares equal to
// "1".
inline std::string Pref(const nlohmann::json& dump, const std::string& key) {
    if (!dump["prefs"].contains(key)) return "<none>";
    auto& value = dump["prefs"][key];
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// The first few open cells of a puzzle.
inline std::vector<int> OpenCells(const board::Puzzle& puzzle, size_t count) {
    // Cells come in ascending order. A puzzle with fewer open cells gives a shorter list, so check
    // the size before indexing.
    std::vector<int> cells;
    for (int i = 0; i < 81 && cells.size() < count; ++i)
        if (!puzzle.IsGiven(i)) cells.push_back(i);
    return cells;
}

} // namespace ingame_driver
